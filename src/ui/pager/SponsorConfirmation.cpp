/*
 * Puts a question between a click on a sponsored message and the browser. Sponsor's
 * confirmationRequested signal leads to ask, which shows a message box without waiting for the
 * answer; only a click on Open calls confirmOpen back on the Sponsor.
 */
#include "ui/pager/SponsorConfirmation.h"

#include "core/sponsor/Sponsor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

SponsorConfirmation::SponsorConfirmation(Sponsor &sponsor, QObject *parent)
    : QObject(parent)
    , m_sponsor(sponsor) {
    connect(&m_sponsor, &Sponsor::confirmationRequested, this, &SponsorConfirmation::ask);
}

// The box has no parent to delete it. m_box is a QPointer, so once the box has closed and deleted
// itself this deletes null, which does nothing.
SponsorConfirmation::~SponsorConfirmation() {
    delete m_box;
}

void SponsorConfirmation::ask(const SponsorAd &ad, const QString &host) {
    delete m_box; // one question at a time: the newest click wins
    auto *box =
        new QMessageBox(QMessageBox::Question, QStringLiteral("Hailstand"),
                        QCoreApplication::translate("SponsorConfirmation",
                                                    "This is a sponsored message. Open it in your "
                                                    "browser?"));
    box->setObjectName(QStringLiteral("sponsorConfirmation"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(
        QCoreApplication::translate("SponsorConfirmation", "It opens: %1").arg(host));
    // The host comes from the feed: shown as text, never as markup.
    if (auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    QPushButton *cancel = box->addButton(
        QCoreApplication::translate("SponsorConfirmation", "Cancel"), QMessageBox::RejectRole);
    QPushButton *open = box->addButton(QCoreApplication::translate("SponsorConfirmation", "Open"),
                                       QMessageBox::AcceptRole);
    box->setDefaultButton(cancel);
    // Esc or closing the window counts as Cancel.
    box->setEscapeButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The ad is captured by copy because ask returns while the box is still open, and the caller's
    // reference may be gone by the time of the click.
    connect(box, &QMessageBox::buttonClicked, this, [this, ad, open](QAbstractButton *button) {
        if (button == open)
            m_sponsor.confirmOpen(ad);
    });
    m_box = box;
    box->show();
    box->raise();
    box->activateWindow();
}
