/*
 * Shows one non-modal box with the product line, the data paths and the licence text. show()
 * builds it when the guarded pointer is empty and otherwise brings the existing one forward.
 * Closing the box deletes it, which empties the pointer, so the next show() builds a new one and
 * reads the licence again.
 */
#include "ui/shell/AboutBox.h"

#include "ui/PlatformWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>

AboutBox::AboutBox(DataFiles files, QObject *parent)
    : QObject(parent)
    , m_files(std::move(files)) {}

AboutBox::~AboutBox() {
    // The box has no parent, so one still open would outlive this object. After a close the
    // QPointer is null and the delete does nothing.
    delete m_window;
}

QString AboutBox::licenceText() {
    QFile licence(QStringLiteral(":/about/LICENSE"));
    // A resource that cannot be opened gives an empty string, not an error.
    if (!licence.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(licence.readAll());
}

void AboutBox::show() {
    if (!m_window) {
        auto *box = new QMessageBox();
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("aboutBox"));
        box->setWindowTitle(QCoreApplication::translate("AboutBox", "About Hailstand"));
        box->setIcon(QMessageBox::Information);
        box->setTextFormat(Qt::PlainText);
        box->setText(PlatformWords::productLine());
        // Paths are shown as they are (plain text), and can be selected and copied.
        box->setInformativeText(
            QCoreApplication::translate(
                "AboutBox", "Page colleagues through Microsoft Teams from any application.\n\n"
                            "Your people, groups and messages:\n%1\n\n"
                            "Your private notes (never sent anywhere):\n%2\n\n"
                            "Small preferences:\n%3\n\n"
                            "Free software under the MIT licence.\n"
                            "Copyright \u00A9 2026 the Hailstand developers.")
                .arg(m_files.settings, m_files.notes, m_files.preferences));
        box->setDetailedText(licenceText());
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setStandardButtons(QMessageBox::Ok);
        box->setWindowModality(Qt::NonModal);
        m_window = box;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
