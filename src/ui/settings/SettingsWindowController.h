#pragma once

#include "ui/settings/SettingsView.h"

#include <QObject>
#include <QPointer>

class AddressBook;
class DesktopShortcutOffer;
class Desktop;
class LoginItem;
class Scheduler;
class SettingsModel;

// The one settings window: made on its first showing and kept for the rest of the run. Once it
// has stayed closed for a pause, its native window and the image it was drawn in are given back
// (a window on a large screen holds megabytes of them); the next showing makes them again, in
// the same place, with every widget as the user left it.
class SettingsWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr int width = 640;
    static constexpr int height = 520;
    static constexpr int minWidth = 600;
    static constexpr int minHeight = 480;

    SettingsWindowController(SettingsModel &model, LoginItem &loginItem, Desktop &desktop,
                             AddressBook &addressBook, QString website, QObject *parent = nullptr);
    ~SettingsWindowController() override;

    // Reads the settings file again (and writes it straight back, normalised), asks again
    // whether keys may be pressed, and brings the window to the front with the keyboard; on
    // the given tab when one is named.
    void show();
    void show(SettingsView::Tab tab);

    // A line under the shortcut in the General tab (where the desktop decides the final key).
    void setShortcutNote(const QString &note);
    // The offer to add the shortcut to the desktop's own keyboard shortcuts, which the General
    // tab makes where it is needed; it outlives the window.
    void setShortcutOffer(DesktopShortcutOffer *offer);

    // Gives back the native window once the window has been closed for `pauseMs`.
    void releaseWhenClosed(Scheduler &scheduler, qint64 pauseMs);

    // The window, once it has been made.
    SettingsView *view() const { return m_view; }
    bool isVisible() const { return m_view && m_view->isVisible(); }

Q_SIGNALS:
    void websiteRequested();
    // The window was closed (or hidden by the window manager).
    void hidden();
    // The closed window's native window has been given back.
    void released();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void create();
    void releaseIfStillClosed(quint64 hiding);

    SettingsModel &m_model;
    LoginItem &m_loginItem;
    Desktop &m_desktop;
    AddressBook &m_addressBook;
    QString m_website;
    QString m_shortcutNote;
    DesktopShortcutOffer *m_shortcutOffer = nullptr;
    QPointer<SettingsView> m_view;
    Scheduler *m_scheduler = nullptr;
    qint64 m_releasePauseMs = 0;
    quint64 m_hidings = 0;
};
