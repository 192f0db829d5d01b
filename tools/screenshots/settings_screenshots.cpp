// Shows the settings window in one language and one Qt style and writes each tab as
// settings-<language>-<n>.png (settings-<language>-<style>-<n>.png for a style other than
// Fusion) in the folder given: tools/screenshots/take runs it for German, and for English under
// GNOME's dark style.
//
//   settings_screenshots FOLDER [LANGUAGE_COUNTRY [STYLE]]     (default: de_DE Fusion)

#include "app/Translations.h"
#include "core/config/ConfigStore.h"
#include "core/settings/SettingsModel.h"
#include "core/settings/SettingsWriter.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FixedClock.h"
#include "platform/fake/RecordingDesktop.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SettingsWindowController.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// German sample data. The texts are fixed and don't follow the language given on the command line.
AppConfig sample() {
    AppConfig cfg;
    cfg.setupComplete = true;
    cfg.myName = QStringLiteral("Sam Rivera");
    const char *people[][4] = {
        {"Anna Becker", "anna@example.org", "Teamleitung", "Plattform"},
        {"Jonas Wolf", "jonas@example.org", "Vertrieb", "Vertrieb"},
        {"Chloé Martin", "chloe@example.org", "Design", "Produkt"},
        {"Deniz Yılmaz", "deniz@example.org", "Betrieb", "Plattform"},
    };
    for (const auto &p : people)
        cfg.contacts.append(Contact(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]),
                                    QString::fromUtf8(p[2]), QString::fromUtf8(p[3])));
    ContactGroup oncall;
    oncall.name = QStringLiteral("Bereitschaft");
    // These addresses must match entries in the table above, since the group names its members by
    // address.
    oncall.members = {"anna@example.org", "deniz@example.org"};
    cfg.groups = {oncall};
    return cfg;
}

} // namespace

// The order matters: style and palette first, then locale and translations, then the stored
// sample, and the window last, so that it is built with all of them in place.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    const QString styleName = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Fusion");
    // Returns null for a name with no matching style plugin or built-in style, which is why this
    // is checked before use.
    QStyle *style = QStyleFactory::create(styleName);
    if (!style) {
        std::fprintf(stderr, "settings_screenshots: no style %s here\n", qPrintable(styleName));
        return 1;
    }
    // The application takes ownership of the style, so it isn't deleted here and the pointer stays
    // valid for the next line.
    QApplication::setStyle(style);
    // Takes the style's own colours, so the desktop's colour scheme doesn't show in the pictures.
    QApplication::setPalette(style->standardPalette());
    // The comparison ignores case, so "fusion" adds nothing either, while "Adwaita-Dark" gives
    // "-adwaita-dark".
    const QString suffix = styleName.compare(QStringLiteral("Fusion"), Qt::CaseInsensitive) == 0
                               ? QString()
                               : QLatin1Char('-') + styleName.toLower();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QLocale locale(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("de_DE"));
    QLocale::setDefault(locale);
    // Lives until main() returns, so the translations outlast the window that shows them.
    Translations translations;
    // The returned language becomes part of the file names below.
    const QString language = translations.install(locale);

    QTemporaryDir tmp;
    FixedClock clock{QDateTime(QDate(2026, 3, 3), QTime(10, 20))};
    RecordingDesktop desktop{&clock};
    ProgramFolder folder{tmp.filePath(QStringLiteral("Hailstand"))};
    ConfigStore store{folder, clock};
    // The built-in messages as a first run in this language stores them.
    if (!store.save(sample())) {
        std::fprintf(stderr, "settings_screenshots: cannot write the sample settings\n");
        return 1;
    }
    SettingsWriter writer{store};
    // Model and writer work on the same store, which already holds the sample when the model is
    // built.
    SettingsModel model{store, writer, desktop};
    RecordingLoginItem login;
    FakeAddressBook addressBook;
    // The login item and address book come from platform/fake, so the pictures don't depend on the
    // user's own.
    SettingsWindowController window{model, login, desktop, addressBook, QString()};
    window.show();
    if (!QTest::qWaitForWindowExposed(window.view())) {
        std::fprintf(stderr, "settings_screenshots: the window did not show\n");
        return 1;
    }
    auto *tabs = window.view()->findChild<QTabWidget *>(QStringLiteral("settingsTabs"));
    // findChild returns null when no child has that name and type, hence the test of tabs in the
    // condition.
    for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // The first person and the first group chosen, so that their forms show.
        for (const char *list : {"peopleList", "groupList"})
            if (auto *view =
                    window.view()->findChild<QAbstractItemView *>(QString::fromLatin1(list)))
                view->setCurrentIndex(view->model()->index(0, 0));
        // Layout changes arrive as posted events; without handling them the grab could catch the
        // tab before its widgets have their places.
        QCoreApplication::processEvents(); // the tab lays itself out
        // The first arg() fills %1 and %2 together and the second fills %3. With language "de",
        // the Fusion style and tab 0 this gives settings-de-1.png; the numbers in the names start
        // at 1.
        const QString path = QDir(out).filePath(
            QStringLiteral("settings-%1%2-%3.png").arg(language, suffix).arg(tab + 1));
        // Grabs the whole view and not just the page, so the tab bar is in each picture.
        if (!window.view()->grab().save(path)) {
            std::fprintf(stderr, "settings_screenshots: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
