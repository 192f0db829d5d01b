#pragma once

#include "core/config/ConfigStore.h"
#include "core/notes/NotesStore.h"
#include "core/pager/PagerModel.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsWriter.h"
#include "core/storage/UserDefaults.h"
#include "core/teams/Teams.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/ManualScheduler.h"
#include "platform/fake/RecordingDesktop.h"

#include <QTemporaryDir>
#include <memory>

// A pager model and a settings model on a private program folder, with a pinned clock, a
// hand-driven scheduler and a recording desktop.
struct PagerFixture {
    QTemporaryDir tmp;
    FixedClock clock{QDateTime(QDate(2025, 3, 4), QTime(9, 0))};
    ManualScheduler scheduler{&clock};
    RecordingDesktop desktop{&clock};
    UserDefaults defaults{tmp.path() + QStringLiteral("/Hailstand.conf")};
    ProgramFolder folder{tmp.path() + QStringLiteral("/Hailstand")};
    ConfigStore store{folder, clock};
    NotesStore notes{folder, clock};
    Teams teams{desktop, defaults, clock, scheduler, Teams::linuxAppIds()};
    PagerModel model{AppConfig(), store, notes, teams, clock, scheduler};
    SettingsWriter writer{store};
    SettingsModel settings{store, writer, desktop};

    // Stores the configuration and opens the pager on it.
    void use(const AppConfig &config) {
        store.save(config);
        model.reset();
    }

    // Stores the configuration and opens the settings on it, with no history yet.
    void edit(const AppConfig &config) {
        store.save(config);
        settings.reload();
    }

    // A configuration with `count` people named "Person 1" … and addresses p1@example.org ….
    static AppConfig people(int count);
};
