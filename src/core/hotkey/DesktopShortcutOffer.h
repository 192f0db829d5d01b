#pragma once

#include "core/ports/HotkeyResult.h"

#include <QObject>
#include <QString>

class GlobalHotkey;
class UserDefaults;

// Where the program's shortcut can only be one of the desktop's own keyboard shortcuts (GNOME
// without a shortcut portal), it goes there only once the user has said so: the program offers
// it, and writes nothing to the desktop's settings before. The yes is remembered; from then on
// the entry follows the chosen shortcut, and it goes when the user takes the yes back.
// Elsewhere the shortcut is registered as chosen, with nothing to offer.
class DesktopShortcutOffer : public QObject {
    Q_OBJECT
public:
    enum class State {
        NotNeeded, // the shortcut is the program's own, not an entry of the desktop's
        Offered,   // nothing written; the chosen keys do nothing until the user says yes
        Added,     // the entry is the user's choice, and follows the chosen shortcut
    };

    // The user-defaults key that remembers the yes.
    static constexpr const char *addedKey = "gnomeShortcutAdded";

    DesktopShortcutOffer(GlobalHotkey &hotkey, UserDefaults &defaults, QObject *parent = nullptr);

    State state() const;
    // The user's shortcut: registered now, or kept until the offer is taken.
    void use(const QString &shortcut);
    // The user takes the offer: the shortcut chosen goes into the desktop's settings.
    void add();
    // The user takes it back: the entry goes, and the offer stands again.
    void remove();

Q_SIGNALS:
    void stateChanged();
    // A registration made here failed: `shortcut` (the text asked for) is not active.
    void refused(HotkeyFailure reason, const QString &shortcut);

private:
    void registerChosen();

    GlobalHotkey &m_hotkey;
    UserDefaults &m_defaults;
    QString m_shortcut;
};
