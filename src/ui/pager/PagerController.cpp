#include "ui/pager/PagerController.h"

#include "core/pager/PagerModel.h"
#include "ui/pager/KeyMapping.h"
#include "ui/pager/KeyPanel.h"
#include "ui/pager/PagerView.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

PagerController::PagerController(PagerModel &model, Desktop &desktop, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_desktop(desktop) {
    connect(&m_model, &PagerModel::closeRequested, this, &PagerController::hide);
}

PagerController::~PagerController() {
    removeKeys();
    delete m_panel;
}

QSize PagerController::panelSize(const QRect &available) {
    return QSize(qMin(panelWidth, available.width()), qMin(panelHeight, available.height()));
}

QPoint PagerController::placement(const QRect &available) {
    const QSize size = panelSize(available);
    const int top = available.top() + qRound(0.22 * available.height());
    const int bottom = available.top() + available.height();
    return QPoint(available.left() + available.width() / 2 - size.width() / 2,
                  qMax(available.top(), qMin(top, bottom - size.height())));
}

void PagerController::prepare() {
    if (m_panel)
        return;
    m_panel = new KeyPanel;
    auto *layout = new QVBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new PagerView(m_model, m_panel);
    layout->addWidget(m_view);
    m_panel->setFixedSize(panelWidth, panelHeight);
    connect(m_view, &PagerView::settingsRequested, this, [this] {
        Q_EMIT settingsRequested();
        handOver();
    });
    connect(m_view, &PagerView::addPeopleRequested, this, [this] {
        Q_EMIT addPeopleRequested();
        handOver();
    });
    connect(m_panel, &KeyPanel::keyboardLost, this, &PagerController::keyboardLost);
    m_panel->winId(); // the native window too
}

bool PagerController::isOpen() const {
    return m_panel && m_panel->isVisible();
}

void PagerController::toggle() {
    if (isOpen())
        hide();
    else
        show();
}

void PagerController::show() {
    const Desktop::WindowToken active = m_desktop.activeWindow();
    // The panel itself is not a window to give the keyboard back to.
    if (!m_panel || active != Desktop::WindowToken(m_panel->winId()))
        m_previousWindow = active;
    m_model.reset();
    prepare();
    m_keyboardRetakes = 0;

    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        m_panel->setFixedSize(panelSize(available));
        m_panel->move(placement(available));
    }

    // Asked at each opening: a compositor may have started or stopped since the last one.
    const bool rounded = m_desktop.composites();
    m_panel->setRounded(rounded);
    m_view->setRounded(rounded);

    m_releaseAfterPaint = true;
    m_panel->show();
    m_panel->raise();
    m_panel->activateWindow();
    m_view->focusField();
    installKeys();
    Q_EMIT opened();
}

void PagerController::keyboardLost() {
    // When the application that had the keyboard exits just as the panel opens, the window
    // manager may hand the keyboard to no window at all, leaving the panel open and deaf. The
    // user chose nothing else then: the panel takes the keyboard back (a few times at most).
    // Another window in front, this program's or another's, means the user went there: the
    // pager closes.
    if (m_hiding || !isOpen()) {
        hide();
        return;
    }
    const Desktop::WindowToken active = m_desktop.activeWindow();
    const QWidget *ours = QApplication::activeWindow();
    const bool nobodyHasIt = (!ours || ours == m_panel) &&
                             (active == 0 || active == Desktop::WindowToken(m_panel->winId()));
    if (nobodyHasIt && m_keyboardRetakes < kKeyboardRetakes) {
        ++m_keyboardRetakes;
        m_panel->raise();
        m_panel->activateWindow();
        return;
    }
    hide();
}

void PagerController::hide() {
    // Hiding the panel takes its keyboard away, which asks for a hide again: once is enough.
    if (m_hiding || ((!m_panel || !m_panel->isVisible()) && !m_keysInstalled))
        return;
    const QScopedValueRollback<bool> hiding(m_hiding, true);
    removeKeys();
    // Only when the pager still had the keyboard does it hand it back; when the user clicked
    // into another window, that window keeps it.
    const bool hadKeyboard = m_panel && m_panel->isActiveWindow();
    if (m_panel)
        m_panel->hide();
    if (hadKeyboard && !QApplication::activeWindow() && m_previousWindow != 0)
        m_desktop.activate(m_previousWindow);
    m_releaseAfterPaint = false;
    m_model.releaseRetired();
    Q_EMIT closed();
}

void PagerController::handOver() {
    removeKeys();
    if (m_panel)
        m_panel->hide();
}

void PagerController::installKeys() {
    removeKeys();
    qApp->installEventFilter(this);
    m_keysInstalled = true;
}

void PagerController::removeKeys() {
    if (!m_keysInstalled)
        return;
    qApp->removeEventFilter(this);
    m_keysInstalled = false;
}

bool PagerController::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint && m_releaseAfterPaint && m_panel &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_panel) {
        // This paint and the rest of the panel's are done before the queue is looked at again.
        m_releaseAfterPaint = false;
        QTimer::singleShot(0, &m_model, [this] {
            m_model.releaseRetired();
            m_model.prepareSearch();
        });
        return false;
    }
    if (event->type() != QEvent::KeyPress || !m_panel)
        return false;
    // Keys of the program's other windows (settings, notes) never reach the pager; and a key
    // that travels up from the focused widget to its parents is looked at once, where it starts.
    QWidget *focus = QApplication::focusWidget();
    QWidget *first = focus ? focus : m_panel;
    if (watched != first || first->window() != m_panel)
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (m_view->takeKey(key))
        return true;
    return m_model.handleKey(KeyMapping::toKeyPress(key));
}
