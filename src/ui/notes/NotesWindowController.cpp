/*
 * Keeps a table from notes key to open window, so that asking for a key twice brings the first
 * window forward. Windows have no parent and delete themselves on closing; their destroyed signal
 * then takes them out of the table. Those still open are deleted with the controller.
 */
#include "ui/notes/NotesWindowController.h"

#include "ui/notes/NotesView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

NotesWindowController::NotesWindowController(NotesStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store) {}

// The table is emptied before the windows are deleted, because each deletion runs the destroyed
// handler set up in show(). That handler then finds no entry and changes nothing.
NotesWindowController::~NotesWindowController() {
    const QList<QObject *> windows = m_open.values();
    m_open.clear();
    qDeleteAll(windows);
}

// Null when the key has no window: value() gives a null pointer for an absent key, and the cast
// passes it on.
NotesView *NotesWindowController::window(const QString &key) const {
    return qobject_cast<NotesView *>(m_open.value(key));
}

void NotesWindowController::show(const QString &key, const QString &title,
                                 const QString &subtitle) {
    if (NotesView *open = window(key)) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *view = new NotesView(m_store, key, title, subtitle);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(QCoreApplication::translate("NotesWindowController", "Notes \u00B7 %1",
                                                     "window title; %1 is a person or group")
                             .arg(title));
    view->resize(460, 520);
    // Closed from the keyboard as other small windows are; what was typed is already saved.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, view), &QShortcut::activated, view, &QWidget::close);
    // By the time this signal comes only the QObject part of the window is left, so its address is
    // compared and nothing is called on it. The entry goes only if it still refers to this very
    // window.
    connect(view, &QObject::destroyed, this, [this, key](QObject *window) {
        if (m_open.value(key) == window)
            m_open.remove(key);
    });
    m_open.insert(key, view);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = view->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        view->move(frame.topLeft());
    }
    view->show();
    view->raise();
    view->activateWindow();
}
