#pragma once

#include "core/hotkey/Shortcut.h"
#include "core/ports/HotkeyBackend.h"

#include <QString>
#include <QStringList>

// The shortcut as one of GNOME's own custom keyboard shortcuts (Settings › Keyboard › Custom
// Shortcuts), for GNOME sessions whose desktop portal offers no global shortcuts: GNOME runs
// the program's toggle command when the keys are pressed, and the running program opens or
// closes its pager. The entry is the program's own (a path of its own in the list of custom
// shortcuts); no other entry is ever changed. It stays when the program quits, so the keys
// also start the program. It is written only once the user has agreed (DesktopShortcutOffer).
class GnomeCustomShortcut final : public HotkeyBackend {
    Q_OBJECT
public:
    static constexpr const char *listSchema = "org.gnome.settings-daemon.plugins.media-keys";
    static constexpr const char *entrySchema =
        "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
    static constexpr const char *entryPath =
        "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/hailstand/";

    // `program` is the absolute path of the program to run with --toggle.
    explicit GnomeCustomShortcut(QString program, QObject *parent = nullptr);

    // Whether GNOME's settings schemas for custom shortcuts are installed.
    static bool isAvailable();
    // The combination as GNOME writes accelerators ("<Control><Alt>space").
    static QString accelerator(const KeyCombination &combination);
    // The command GNOME runs: the program's path, quoted for the shell-like parsing GNOME
    // does, and --toggle.
    QString command() const;

    // Adds or updates the program's entry. Taken when another custom shortcut already has the
    // same keys.
    HotkeyResult grab(quint32 keyCode, quint32 modifiers) override;
    // Removes the program's entry, and only it.
    void ungrab() override;
    bool writesDesktopSettings() const override { return true; }

private:
    QString m_program;
};
