#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class LongTextField;
class DesktopShortcutOffer;
class LoginItem;
class MeetingStepper;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SettingsModel;

// The settings' first tab: the shortcut, the user's name, starting at login, automatic sending
// and whether the program may press keys, how links open, the meeting length and the product's
// web page.
class GeneralTab : public QWidget {
    Q_OBJECT
public:
    // `website` is the product's web page; its link is left out while it is empty.
    GeneralTab(SettingsModel &model, LoginItem &loginItem, const QString &website,
               QWidget *parent = nullptr);

    // Shows what the model holds now.
    void refresh();
    // A line under the shortcut, for what the desktop does with it; hidden while empty.
    void setShortcutNote(const QString &note);
    // The offer to add the shortcut to the desktop's keyboard shortcuts: shown where it is
    // needed, with the button that takes it (or takes it back). None: nothing is shown.
    void setShortcutOffer(DesktopShortcutOffer *offer);

Q_SIGNALS:
    void websiteRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showShortcut();
    void showWebsite();
    void showOffer();
    void showPermission();
    void setLaunchAtLogin(bool on);

    SettingsModel &m_model;
    LoginItem &m_loginItem;
    QComboBox *m_shortcut = nullptr;
    QLabel *m_shortcutNote = nullptr;
    QLabel *m_offerText = nullptr;
    QPushButton *m_offerButton = nullptr;
    QPointer<DesktopShortcutOffer> m_offer;
    LongTextField *m_name = nullptr;
    QCheckBox *m_login = nullptr;
    QCheckBox *m_autoSend = nullptr;
    QLabel *m_permissionIcon = nullptr;
    QLabel *m_permissionText = nullptr;
    QPushButton *m_allow = nullptr;
    QPushButton *m_checkAgain = nullptr;
    QComboBox *m_linkScheme = nullptr;
    MeetingStepper *m_meeting = nullptr;
    QLabel *m_website = nullptr; // none where the product has no web page
    QString m_websiteHost;
};
