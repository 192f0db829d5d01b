#pragma once

#include "FaultyFiles.h"
#include "PseudoTranslator.h"
#include "ShownTexts.h"
#include "TestFiles.h"
#include "app/AppDelegate.h"
#include "platform/fake/FakeAddressBook.h"
#include "platform/fake/FakeHotkeyBackend.h"
#include "platform/fake/FakeHttpSession.h"
#include "platform/fake/RecordingDesktop.h"
#include "platform/fake/RecordingLoginItem.h"
#include "ui/pager/PagerController.h"
#include "ui/pager/PagerView.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The whole program under the pseudo-translation, with fake desktop services, and a walk of what
// it shows: any text a user sees or hears that is neither wrapped in ⟦ ⟧ nor the fixture's own
// data was never marked for translation.
class PseudoProgram {
public:
    FaultyFiles files;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<AppDelegate> delegate;
    // The fakes the program runs on, while it runs.
    RecordingDesktop *desktop = nullptr;
    FakeAddressBook *addressBook = nullptr;
    FakeHttpSession *network = nullptr;

    QStringList found;  // "where: text" of every unwrapped text seen
    QSet<QString> seen; // every text seen, to show the walk reached each state

    static QByteArray settings() {
        return R"({"SetupComplete": true, "MyName": "Quinn",
            "Contacts": [{"Name": "Ann Lee", "Email": "ann@x.org"},
                         {"Name": "Bo Chen", "Email": "bo@x.org", "External": true}],
            "Groups": [{"Name": "Blue Team", "Members": ["ann@x.org", "bo@x.org"]}]})";
    }

    // Starts the program on `settingsFile`, or on a first run without one. The shortcut is taken
    // by another application, so that its alert shows first.
    void launch(bool firstRun, const QByteArray &settingsFile = settings()) {
        folder = std::make_unique<QTemporaryDir>();
        if (!firstRun)
            TestFiles::write(folder->filePath("Hailstand/settings.json"), settingsFile);
        auto hotkey = std::make_unique<FakeHotkeyBackend>();
        hotkey->setTaken({KeyCombination{49, Shortcut::Control | Shortcut::Option}});
        auto fakeDesktop = std::make_unique<RecordingDesktop>();
        auto book = std::make_unique<FakeAddressBook>();
        auto http = std::make_unique<FakeHttpSession>();
        desktop = fakeDesktop.get();
        addressBook = book.get();
        network = http.get();
        delegate = std::make_unique<AppDelegate>(
            AppDelegate::Services{std::move(fakeDesktop), std::move(hotkey),
                                  std::make_unique<RecordingLoginItem>(), std::move(book),
                                  std::move(http)},
            ProgramFolder(folder->filePath("Hailstand"), files));
        begin();
        addData(folder->path());
        delegate->launch();
    }

    // Forgets what was seen; what the fixture's settings hold is data again.
    void begin() {
        found.clear();
        seen.clear();
        m_data.clear();
        addData(QStringLiteral("Ann Lee ann x org Bo Chen bo Blue Team Quinn Hailstand"));
        addData(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation));
        addData(QStringLiteral("settings.json notes.json Hailstand.conf"));
    }

    void stop() {
        closeAlerts();
        delegate.reset();
        folder.reset();
        files = FaultyFiles();
        desktop = nullptr;
        addressBook = nullptr;
        network = nullptr;
    }

    // Words that are data in what follows: typed, named or read from a file.
    void addData(const QString &text) {
        for (const QString &word : words(text))
            m_data.insert(word);
    }

    void look(const QList<ShownTexts::Text> &texts) {
        for (const ShownTexts::Text &t : texts)
            look(t.where, t.text);
    }
    void look(const QString &where, const QString &text) {
        seen.insert(text);
        const QString entry = where + QStringLiteral(": ") + text;
        if (!translatedOrData(text) && !found.contains(entry))
            found << entry;
    }
    // Every window of the program as it is now, shown or not.
    void lookEverywhere() {
        for (QWidget *window : QApplication::topLevelWidgets())
            look(ShownTexts::of(window));
    }

    static bool alertShown() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [](QWidget *w) {
            return qobject_cast<QMessageBox *>(w) && w->isVisible();
        });
    }
    static void closeAlerts() {
        const auto closeAll = [] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                    box->close();
            return !alertShown();
        };
        QTRY_VERIFY(closeAll());
    }

    template <typename T> static T *find(const char *name) {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *found = window->findChild<T *>(QString::fromLatin1(name)))
                return found;
        return nullptr;
    }
    // The same, in a window on screen: a closed one may not be gone yet.
    template <typename T> static T *findShown(const char *name) {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                if (auto *found = window->findChild<T *>(QString::fromLatin1(name)))
                    return found;
        return nullptr;
    }

    // A key of the pager, which reads keys only while its panel has the keyboard.
    void press(Qt::Key key) {
        QWidget *panel = delegate->pager().view()->window();
        if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != panel) {
            QApplication::setActiveWindow(panel);
            delegate->pager().view()->focusField();
        }
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == panel);
        QTest::keyClick(QApplication::focusWidget(), key);
        lookEverywhere();
    }

    static QString wrapped(const char *text) {
        return QChar(PseudoTranslator::open) + QString::fromUtf8(text) +
               QChar(PseudoTranslator::close);
    }

private:
    static QStringList words(const QString &text) {
        static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
        return text.split(nonLetters, Qt::SkipEmptyParts);
    }

    // A text is fine when what is left of it outside ⟦ ⟧ is the fixture's data or no words.
    bool translatedOrData(const QString &text) const {
        // A single letter is a key's name ("Ctrl+Alt+P").
        for (const QString &word : words(PseudoTranslator::withoutWrapped(text)))
            if (word.size() > 1 && !m_data.contains(word))
                return false;
        return true;
    }

    QSet<QString> m_data;
};
