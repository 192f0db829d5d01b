/*
 * Keeps one notes window per key: show() brings an open one forward or creates it, and a closed
 * window deletes itself and leaves the map.
 */
#include "NotesWindowController.h"

#include "NotesView.h"

#include <QGuiApplication>
#include <QScreen>

NotesWindowController::NotesWindowController(NotesStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store) {}

NotesWindowController::~NotesWindowController() {
    for (const QPointer<NotesView> &view : std::as_const(m_open))
        delete view.data();
}

// Null for a key without a window.
NotesView *NotesWindowController::window(const QString &key) const {
    return m_open.value(key).data();
}

void NotesWindowController::show(const QString &key, const QString &title,
                                 const QString &subtitle) {
    if (NotesView *open = window(key)) {
        // Also brings back a minimised window, which raising alone would not.
        open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *view = new NotesView(m_store, key, title, subtitle);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(QStringLiteral("Notes \u00B7 ") + title);
    view->resize(460, 520);
    // The view is already being destroyed here, so its address is only compared. The check spares
    // a newer window stored under the same key.
    connect(view, &QObject::destroyed, this, [this, key, view] {
        const QPointer<NotesView> current = m_open.value(key);
        if (current.isNull() || current.data() == view)
            m_open.remove(key);
    });
    m_open.insert(key, view);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centring needs the final size, so it follows resize().
        QRect frame = view->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        view->move(frame.topLeft());
    }
    view->show();
    view->raise();
    view->activateWindow();
}
