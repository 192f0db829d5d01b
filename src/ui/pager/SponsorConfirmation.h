#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class Sponsor;
struct SponsorAd;

// Asks the user before a sponsored link is opened: "Cancel" (what Return presses) or "Open".
class SponsorConfirmation : public QObject {
    Q_OBJECT
public:
    explicit SponsorConfirmation(Sponsor &sponsor, QObject *parent = nullptr);
    ~SponsorConfirmation() override;

    // The question on screen, if any.
    QMessageBox *dialog() const { return m_box; }

private:
    void ask(const SponsorAd &ad, const QString &host);

    Sponsor &m_sponsor;
    QPointer<QMessageBox> m_box;
};
