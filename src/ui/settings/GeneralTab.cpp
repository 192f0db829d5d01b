/*
 * Builds the settings form and ties it to the SettingsModel in both directions. What the user does
 * calls a setter on the model, and `cfgChanged` brings the configuration back through `refresh`,
 * which writes to the widgets with their signals blocked or through setters that do not count as
 * user input. Two things live outside the configuration: starting at login is asked of the
 * LoginItem, and the keyboard permission has a signal of its own. The desktop shortcut offer
 * arrives after construction through `setShortcutOffer`, and the tab copes with having none.
 */
#include "ui/settings/GeneralTab.h"

#include "core/hotkey/DesktopShortcutOffer.h"
#include "core/hotkey/Shortcut.h"
#include "core/ports/LoginItem.h"
#include "core/settings/SettingsModel.h"
#include "ui/Glyphs.h"
#include "ui/LongTextField.h"
#include "ui/PlatformWords.h"
#include "ui/ReadablePalette.h"
#include "ui/settings/MeetingStepper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Starting points, not final colours: `showPermission` passes them through ReadablePalette with
// the current palette before drawing with them.
const QColor kGreen(52, 168, 83);
const QColor kOrange(230, 126, 34);

// The link styles: what the user reads, and what the settings file stores.
const std::pair<const char *, const char *> kLinkSchemes[] = {
    {QT_TRANSLATE_NOOP("GeneralTab", "The Teams app"), "msteams"},
    {QT_TRANSLATE_NOOP("GeneralTab", "Teams on the web"), "https"},
};

// Takes its colour from a palette role, so it follows a change between light and dark without
// help, and its size from the label's font: 10 points become 9.
QLabel *caption(const QString &text) {
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    return label;
}

// Puts a value into a widget without its signals, so showing a setting is not mistaken for the
// user changing it. The blocker lasts until the function returns. The type test is exact: a
// LongTextField, though it is a QLineEdit, takes the last branch and gets `setValue`.
template <typename Widget, typename Value> void setQuietly(Widget *widget, Value value) {
    const QSignalBlocker blocker(widget);
    if constexpr (std::is_same_v<Widget, QLineEdit>) {
        if (widget->text() != value) // keeps the cursor where the user is typing
            widget->setText(value);
    } else if constexpr (std::is_same_v<Widget, QCheckBox>) {
        widget->setChecked(value);
    } else {
        widget->setValue(value);
    }
}

} // namespace

// Both references are kept, so the model and the login item must outlive the tab. The widgets are
// made first, then connected, and filled last, when everything `refresh` touches exists.
GeneralTab::GeneralTab(SettingsModel &model, LoginItem &loginItem, const QString &website,
                       QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_loginItem(loginItem) {
    auto *layout = new QVBoxLayout(this);

    auto *first = new QGroupBox;
    auto *firstForm = new QFormLayout(first);
    m_shortcut = new QComboBox;
    m_shortcut->setObjectName(QStringLiteral("shortcut"));
    // Where the shortcut can only be one of the desktop's own (GNOME without a shortcut
    // portal): the button that adds it there or takes it away, beside the keys, and what that
    // means below them.
    m_offerButton = new QPushButton;
    m_offerButton->setObjectName(QStringLiteral("shortcutOfferButton"));
    // Hidden explicitly, so that showing the tab does not show it too; `showOffer` brings it out
    // once an offer says it is needed.
    m_offerButton->hide();
    auto *shortcutRow = new QWidget;
    auto *shortcutLayout = new QHBoxLayout(shortcutRow);
    shortcutLayout->setContentsMargins(0, 0, 0, 0);
    shortcutLayout->addWidget(m_shortcut);
    shortcutLayout->addWidget(m_offerButton);
    shortcutLayout->addStretch();
    firstForm->addRow(QCoreApplication::translate("GeneralTab", "Shortcut to open the pager"),
                      shortcutRow);
    m_shortcutNote = new QLabel;
    m_shortcutNote->setObjectName(QStringLiteral("shortcutNote"));
    m_shortcutNote->setTextFormat(Qt::PlainText);
    m_shortcutNote->setWordWrap(true);
    m_shortcutNote->setForegroundRole(QPalette::PlaceholderText);
    m_shortcutNote->hide();
    firstForm->addRow(QString(), m_shortcutNote);
    m_offerText = new QLabel;
    m_offerText->setObjectName(QStringLiteral("shortcutOffer"));
    m_offerText->setTextFormat(Qt::PlainText);
    m_offerText->setWordWrap(true);
    m_offerText->hide();
    firstForm->addRow(QString(), m_offerText);
    // The direction is decided by the offer's state at the moment of the click: Added removes the
    // shortcut, any other state adds it. The offer is not owned here and may have been deleted by
    // then, in which case the pointer is null and the click does nothing.
    connect(m_offerButton, &QPushButton::clicked, this, [this] {
        if (!m_offer)
            return;
        if (m_offer->state() == DesktopShortcutOffer::State::Added)
            m_offer->remove();
        else
            m_offer->add();
    });
    m_name = new LongTextField;
    m_name->setObjectName(QStringLiteral("myName"));
    firstForm->addRow(
        QCoreApplication::translate("GeneralTab", "Your name (used in task messages)"), m_name);
    m_login =
        new QCheckBox(QCoreApplication::translate("GeneralTab", "Start Hailstand when I log in"));
    m_login->setObjectName(QStringLiteral("launchAtLogin"));
    firstForm->addRow(m_login);
    layout->addWidget(first);

    auto *sending = new QGroupBox(QCoreApplication::translate("GeneralTab", "Sending messages"));
    auto *sendingForm = new QFormLayout(sending);
    m_autoSend = new QCheckBox(QCoreApplication::translate(
        "GeneralTab", "Send messages automatically (press Return in Teams for me)"));
    m_autoSend->setObjectName(QStringLiteral("autoSend"));
    sendingForm->addRow(m_autoSend);
    // The row is a widget of its own: the form gives a nested layout its plain height, which
    // cuts the text when it wraps to a second line.
    auto *permissionRow = new QWidget;
    auto *permission = new QHBoxLayout(permissionRow);
    permission->setContentsMargins(0, 0, 0, 0);
    m_permissionIcon = new QLabel;
    m_permissionIcon->setObjectName(QStringLiteral("permissionIcon"));
    m_permissionText = new QLabel;
    m_permissionText->setObjectName(QStringLiteral("permission"));
    m_permissionText->setWordWrap(true);
    m_allow = new QPushButton(QCoreApplication::translate("GeneralTab", "Allow\u2026"));
    m_allow->setObjectName(QStringLiteral("allowKeyboard"));
    m_checkAgain = new QPushButton(QCoreApplication::translate("GeneralTab", "Check again"));
    m_checkAgain->setObjectName(QStringLiteral("checkKeyboard"));
    permission->addWidget(m_permissionIcon);
    permission->addWidget(m_permissionText, 1);
    permission->addWidget(m_allow);
    permission->addWidget(m_checkAgain);
    sendingForm->addRow(permissionRow);
    sendingForm->addRow(caption(QCoreApplication::translate(
        "GeneralTab", "Without this permission, Hailstand opens the chat "
                      "with your message typed in and you press Return.")));
    m_linkScheme = new QComboBox;
    m_linkScheme->setObjectName(QStringLiteral("linkScheme"));
    // The stored word travels as the item's data, so the translated label never reaches the
    // settings file.
    for (const auto &[shown, stored] : kLinkSchemes)
        m_linkScheme->addItem(QCoreApplication::translate("GeneralTab", shown),
                              QString::fromUtf8(stored));
    sendingForm->addRow(QCoreApplication::translate("GeneralTab", "Open Teams with"), m_linkScheme);
    m_meeting = new MeetingStepper;
    m_meeting->setObjectName(QStringLiteral("meetingMinutes"));
    sendingForm->addRow(m_meeting);
    layout->addWidget(sending);

    const QUrl site(website);
    // Without a scheme the text parses as a bare path with an empty host, and then no link is
    // made, just as for an empty website. `m_website` stays null in that case, which `showWebsite`
    // checks.
    if (!website.isEmpty() && site.isValid() && !site.host().isEmpty()) {
        auto *third = new QGroupBox;
        auto *thirdLayout = new QHBoxLayout(third);
        m_website = new QLabel;
        m_website->setObjectName(QStringLiteral("website"));
        m_websiteHost = site.host();
        auto *link = m_website;
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        // The signal carries no address, and the link's own target is a mere placeholder: opening
        // the page is left to whoever receives the request.
        connect(link, &QLabel::linkActivated, this, &GeneralTab::websiteRequested);
        thirdLayout->addWidget(link);
        thirdLayout->addStretch();
        layout->addWidget(third);
    }
    layout->addStretch();

    setFocusProxy(m_shortcut); // the keyboard starts at the first setting

    // `activated` comes from the user's choice and not from `setCurrentIndex`, but it also fires
    // when the current entry is picked again; the comparison keeps that from reaching the model as
    // a change.
    connect(m_shortcut, &QComboBox::activated, this, [this](int index) {
        const QString chosen = m_shortcut->itemData(index).toString();
        // Only the five offered shortcuts are stored; an unknown one from the file stays as is
        // until one of them is picked.
        if (Shortcut::presets().contains(chosen) && chosen != m_model.cfg().hotkey)
            m_model.chooseHotkey(chosen);
    });
    // `textEdited` stays silent for text set in code, so the value `refresh` writes does not come
    // back here as typing.
    connect(m_name, &QLineEdit::textEdited, this, [this] { m_model.setMyName(m_name->value()); });
    // Leaving the name ends its step of the history: typing there again is a new one.
    connect(m_name, &QLineEdit::editingFinished, &m_model, &SettingsModel::sealStep);
    connect(m_login, &QCheckBox::clicked, this, &GeneralTab::setLaunchAtLogin);
    connect(m_autoSend, &QCheckBox::clicked, &m_model, &SettingsModel::setAutoSend);
    connect(m_allow, &QPushButton::clicked, this, [this] { m_model.requestKeyboard(); });
    connect(m_checkAgain, &QPushButton::clicked, this,
            [this] { m_model.refreshKeyboardAllowed(); });
    connect(m_linkScheme, &QComboBox::activated, this,
            [this](int index) { m_model.setLinkScheme(m_linkScheme->itemData(index).toString()); });
    connect(m_meeting, &MeetingStepper::valueChanged, this,
            [this](int minutes) { m_model.setMeetingMinutes(minutes); });
    connect(&m_model, &SettingsModel::cfgChanged, this, &GeneralTab::refresh);
    connect(&m_model, &SettingsModel::keyboardAllowedChanged, this, &GeneralTab::showPermission);

    // Read here and after each click on the box, not in `refresh`, because this state belongs to
    // the system and not to the configuration.
    setQuietly(m_login, m_loginItem.isEnabled());
    refresh();
    showWebsite();
}

void GeneralTab::changeEvent(QEvent *event) {
    // Colours of its own follow the desktop's between light and dark.
    if (event->type() == QEvent::PaletteChange) {
        // The tinted icon, the text's own colour and the colour written into the link were fixed
        // when they were made, so they are made again. Both calls alter child labels, not the
        // tab's palette, so they do not bring this event back.
        showPermission();
        showWebsite();
    }
    QWidget::changeEvent(event);
}

// The label holds rich text, so the host is escaped. Both values go into a single `arg` call,
// which fills the two places in one pass: a percent sign followed by a digit in the host is not
// taken for a placeholder.
void GeneralTab::showWebsite() {
    // A link in a label takes the application's colour, not the window's readable one.
    if (m_website)
        m_website->setText(
            QStringLiteral("<a href=\"#\" style=\"color: %1\">%2</a>")
                .arg(palette().color(QPalette::Link).name(), m_websiteHost.toHtmlEscaped()));
}

// Rewrites the settings shown here at any change of the configuration, whichever widget or tab
// caused it. The website and the login box are left out, as neither depends on the configuration.
void GeneralTab::refresh() {
    const AppConfig &cfg = m_model.cfg();
    showShortcut();
    setQuietly(m_name, cfg.myName);
    setQuietly(m_autoSend, cfg.autoSend);
    {
        const QSignalBlocker blocker(m_linkScheme);
        // A scheme that is not on offer gives -1, which leaves the box blank; the stored value is
        // untouched until the user picks an entry.
        m_linkScheme->setCurrentIndex(m_linkScheme->findData(cfg.linkScheme));
    }
    m_meeting->showMinutes(cfg.meetingMinutes);
    showPermission();
}

void GeneralTab::setShortcutNote(const QString &note) {
    m_shortcutNote->setText(note);
    m_shortcutNote->setVisible(!note.isEmpty());
}

// The old offer's connections to this tab are dropped first, so passing the same offer twice does
// not connect it twice and a replaced one no longer redraws the row. The tab does not take
// ownership. `showOffer` runs for a null offer too, as that is what hides the row.
void GeneralTab::setShortcutOffer(DesktopShortcutOffer *offer) {
    if (m_offer)
        disconnect(m_offer, nullptr, this, nullptr);
    m_offer = offer;
    if (m_offer)
        connect(m_offer, &DesktopShortcutOffer::stateChanged, this, &GeneralTab::showOffer);
    showOffer();
}

// No offer counts as NotNeeded, which hides both widgets. The last branch still fills in the texts
// then, but they are not seen. The button's label has to agree with its click handler: "Remove"
// for Added, "Add" for the rest.
void GeneralTab::showOffer() {
    const DesktopShortcutOffer::State state =
        m_offer ? m_offer->state() : DesktopShortcutOffer::State::NotNeeded;
    m_offerText->setVisible(state != DesktopShortcutOffer::State::NotNeeded);
    m_offerButton->setVisible(state != DesktopShortcutOffer::State::NotNeeded);
    if (state == DesktopShortcutOffer::State::Added) {
        m_offerText->setText(QCoreApplication::translate(
            "GeneralTab", "The shortcut is one of GNOME\u2019s keyboard shortcuts, named "
                          "\u201CHailstand\u201D, and follows the keys chosen here."));
        m_offerButton->setText(QCoreApplication::translate("GeneralTab", "Remove from GNOME"));
        // The visible label is kept short to fit beside the keys; a screen reader gets the full
        // phrase.
        m_offerButton->setAccessibleName(QCoreApplication::translate(
            "GeneralTab", "Remove from GNOME\u2019s keyboard shortcuts"));
    } else {
        m_offerText->setText(QCoreApplication::translate(
            "GeneralTab", "GNOME runs this shortcut only as one of its own keyboard shortcuts: "
                          "until it is added there, the keys do nothing."));
        m_offerButton->setText(QCoreApplication::translate("GeneralTab", "Add to GNOME"));
        m_offerButton->setAccessibleName(
            QCoreApplication::translate("GeneralTab", "Add to GNOME\u2019s keyboard shortcuts"));
    }
}

// Builds the list anew each time, so a shortcut of the user's own disappears from it once a preset
// is stored. With one that is not a preset, the five presets are followed by a sixth entry for it.
// The current entry is set last, when the stored value is sure to be found among the items.
void GeneralTab::showShortcut() {
    const QSignalBlocker blocker(m_shortcut);
    const QString current = m_model.cfg().hotkey;
    m_shortcut->clear();
    for (const QString &preset : Shortcut::presets())
        m_shortcut->addItem(Shortcut::display(preset), preset);
    if (!Shortcut::presets().contains(current))
        m_shortcut->addItem(Shortcut::display(current), current);
    m_shortcut->setCurrentIndex(m_shortcut->findData(current));
}

void GeneralTab::showPermission() {
    const bool allowed = m_model.keyboardAllowed();
    // The colour is worked out against the tab's present palette, and the icon and the text share
    // it.
    const QColor colour = ReadablePalette::textColour(palette(), allowed ? kGreen : kOrange);
    m_permissionIcon->setPixmap(
        Glyphs::icon(allowed ? Glyphs::Symbol::CheckCircle : Glyphs::Symbol::WarningTriangle,
                     colour, 16)
            .pixmap(16, 16));
    // The icon says the same as the text, in a word, to a screen reader.
    m_permissionIcon->setAccessibleName(
        allowed ? QCoreApplication::translate("GeneralTab", "Permission granted")
                : QCoreApplication::translate("GeneralTab", "Permission missing"));
    m_permissionText->setText(allowed ? PlatformWords::keyboardAllowed()
                                      : PlatformWords::keyboardMissing());
    // Starts from the label's own palette so that one colour changes and the rest stay. From then
    // on this colour no longer follows the desktop, which is why `changeEvent` calls this method
    // again.
    QPalette palette = m_permissionText->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_permissionText->setPalette(palette);
    // "Allow…" needs a platform that can ask for the permission; "Check again" is there whenever
    // the permission is missing.
    m_allow->setVisible(!allowed && PlatformWords::asksForKeyboard());
    m_checkAgain->setVisible(!allowed);
}

// The box ends up showing what the system says, not what was clicked: if switching on is refused,
// `isEnabled` is still false and the tick goes away again.
void GeneralTab::setLaunchAtLogin(bool on) {
    m_loginItem.setEnabled(on); // a refusal shows as the state the system reports
    setQuietly(m_login, m_loginItem.isEnabled());
}
