#include "ui/shell/AlertPresenter.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

AlertPresenter::AlertPresenter(QObject *parent)
    : QObject(parent) {}

AlertPresenter::~AlertPresenter() {
    delete m_current;
}

void AlertPresenter::present(const QString &message, const QString &informativeText,
                             QWidget *over) {
    const Alert alert{message, informativeText, over};
    if ((m_current && m_shown == alert) || m_queue.contains(alert))
        return;
    m_queue.append(alert);
    // From the event loop, so that whatever asked for it (a key press in the pager) has finished
    // and the pager has closed first.
    if (!m_current && m_queue.size() == 1)
        QTimer::singleShot(0, this, &AlertPresenter::showNext);
}

void AlertPresenter::showNext() {
    if (m_current || m_queue.isEmpty())
        return;
    m_shown = m_queue.takeFirst();
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Hailstand"),
                                m_shown.message, QMessageBox::Ok, m_shown.over);
    box->setObjectName(QStringLiteral("alert"));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(m_shown.informativeText);
    // The informative label does not follow the box's text format, and every label of the box
    // opens links: left alone they would read markup and open a page on a click.
    for (QLabel *label : box->findChildren<QLabel *>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
    // Never modal to the whole program: the pager, the tray menu and the shortcut keep working
    // while it is up. Over a window, it is that window's.
    box->setWindowModality(m_shown.over ? Qt::WindowModal : Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QObject::destroyed, this, [this] {
        Q_EMIT currentChanged();
        QTimer::singleShot(0, this, &AlertPresenter::showNext);
    });
    m_current = box;
    box->show();
    box->raise();
    box->activateWindow();
    Q_EMIT currentChanged();
}
