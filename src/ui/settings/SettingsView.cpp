#include "ui/settings/SettingsView.h"

#include "core/settings/SettingsModel.h"
#include "ui/Glyphs.h"
#include "ui/ReadablePalette.h"
#include "ui/settings/GeneralTab.h"
#include "ui/settings/GroupsTab.h"
#include "ui/settings/MessagesTab.h"
#include "ui/settings/PeopleTab.h"
#include "ui/settings/SettingsTabsAccessible.h"
#include "ui/settings/UndoBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The desktop theme's icon where the theme names one that means the tab (settings, people),
// the program's own drawing otherwise: themes have no icon for "groups" or "messages", and
// the near names ("contact-new", "mail-message-new") mean adding a contact, writing a mail.
QIcon tabIcon(const char *themeName, Glyphs::Symbol symbol, const QColor &colour) {
    const QIcon drawn = Glyphs::icon(symbol, colour, 32);
    return themeName ? QIcon::fromTheme(QString::fromLatin1(themeName), drawn) : drawn;
}

} // namespace

SettingsView::SettingsView(SettingsModel &model, LoginItem &loginItem, AddressBook &addressBook,
                           const QString &website, QWidget *parent)
    : QWidget(parent) {
    ReadablePalette::keep(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("settingsTabs"));
    m_tabs->setAccessibleName(QCoreApplication::translate("SettingsView", "Settings"));
    // The keyboard goes to the row of tabs, not to the tab widget around it, which a screen
    // reader would find as a focusable blank; the row has a name of its own.
    m_tabs->setFocusPolicy(Qt::NoFocus);            // the row follows...
    m_tabs->tabBar()->setFocusPolicy(Qt::TabFocus); // ...and takes Tab again
    SettingsTabsAccessible::install();
    m_tabs->tabBar()->setAccessibleName(
        QCoreApplication::translate("SettingsView", "Settings sections"));
    layout->addWidget(m_tabs);
    layout->addWidget(new UndoBar(model, this));

    // A change the settings file did not take is said where the user edits; the edits stay and
    // the next change tries again.
    auto *saveProblem = new QLabel;
    saveProblem->setObjectName(QStringLiteral("saveProblem"));
    saveProblem->setTextFormat(Qt::PlainText);
    saveProblem->setWordWrap(true);
    ReadablePalette::tint(saveProblem, QColor(0xc2, 0x6a, 0x00));
    const auto showSaveProblem = [saveProblem](const QString &problem) {
        saveProblem->setText(
            QCoreApplication::translate("SettingsView", "Not saved: %1").arg(problem));
        saveProblem->setAccessibleName(saveProblem->text());
        saveProblem->setVisible(!problem.isEmpty());
    };
    showSaveProblem(model.saveProblem());
    connect(&model, &SettingsModel::saveProblemChanged, saveProblem, showSaveProblem);
    layout->addWidget(saveProblem);

    // A copy of the file kept beside it by a save (someone else had changed the file, or it
    // held what Hailstand could not make sense of) is named, so that the user can look.
    auto *keptCopy = new QLabel;
    keptCopy->setObjectName(QStringLiteral("keptCopy"));
    keptCopy->setTextFormat(Qt::PlainText);
    keptCopy->setWordWrap(true);
    keptCopy->hide();
    connect(&model, &SettingsModel::copyKept, keptCopy, [keptCopy](const QString &name) {
        keptCopy->setText(QCoreApplication::translate("SettingsView",
                                                      "The settings file as it was before this "
                                                      "change is kept beside it as \u201C%1\u201D.")
                              .arg(name));
        keptCopy->setAccessibleName(keptCopy->text());
        keptCopy->show();
    });
    layout->addWidget(keptCopy);

    // Settings that could not be read are not shown as if they were the defaults: the tabs stay
    // shut, and the reason is said, until the file can be read.
    auto *readProblem = new QLabel;
    readProblem->setObjectName(QStringLiteral("readProblem"));
    readProblem->setTextFormat(Qt::PlainText);
    readProblem->setWordWrap(true);
    auto *tryAgain = new QPushButton(QCoreApplication::translate("SettingsView", "Try Again"));
    tryAgain->setObjectName(QStringLiteral("tryAgain"));
    auto *readRow = new QHBoxLayout;
    readRow->addWidget(readProblem, 1);
    readRow->addWidget(tryAgain);
    layout->insertLayout(0, readRow);
    const auto showReadProblem = [this, readProblem, tryAgain](const QString &problem) {
        readProblem->setText(problem.isEmpty()
                                 ? QString()
                                 : QCoreApplication::translate(
                                       "SettingsView",
                                       "Your settings could not be read: %1. Hailstand leaves the "
                                       "file as it is. Put its permissions right, then try again.")
                                       .arg(problem));
        readProblem->setAccessibleName(readProblem->text());
        readProblem->setVisible(!problem.isEmpty());
        tryAgain->setVisible(!problem.isEmpty());
        m_tabs->setEnabled(problem.isEmpty());
    };
    connect(tryAgain, &QPushButton::clicked, &model, &SettingsModel::reload);
    connect(&model, &SettingsModel::readProblemChanged, this, showReadProblem);

    const QColor ink = palette().color(QPalette::WindowText);
    m_general = new GeneralTab(model, loginItem, website);
    m_tabs->addTab(m_general, tabIcon("preferences-system", Glyphs::Symbol::Gear, ink),
                   QCoreApplication::translate("SettingsView", "General"));
    m_people = new PeopleTab(model, addressBook);
    m_people->setObjectName(QStringLiteral("peopleTab"));
    m_tabs->addTab(m_people, tabIcon("system-users", Glyphs::Symbol::TwoPeople, ink),
                   QCoreApplication::translate("SettingsView", "People"));
    m_groups = new GroupsTab(model);
    m_tabs->addTab(m_groups, tabIcon(nullptr, Glyphs::Symbol::ThreePeople, ink),
                   QCoreApplication::translate("SettingsView", "Groups"));
    m_messages = new MessagesTab(model);
    m_tabs->addTab(m_messages, tabIcon(nullptr, Glyphs::Symbol::Message, ink),
                   QCoreApplication::translate("SettingsView", "Messages"));

    connect(m_general, &GeneralTab::websiteRequested, this, &SettingsView::websiteRequested);
    showReadProblem(model.readProblem());

    // The usual keys to move between tabs, wherever the keyboard is in the window; the
    // keyboard moves into the tab shown.
    const auto step = [this](int by) {
        showTab(Tab((m_tabs->currentIndex() + by + m_tabs->count()) % m_tabs->count()));
        m_tabs->currentWidget()->setFocus(Qt::TabFocusReason);
    };
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(1); });
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [step] { step(-1); });
    // Closed from the keyboard as the notes windows are; every change is saved already.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
}

void SettingsView::showTab(Tab tab) {
    m_tabs->setCurrentIndex(int(tab));
}

SettingsView::Tab SettingsView::currentTab() const {
    return Tab(m_tabs->currentIndex());
}

void SettingsView::releaseNativeWindow() {
    if (isVisible() || !windowHandle())
        return;
    const QPoint at = pos(); // where the window manager had put the frame
    destroy();
    move(at);
}
