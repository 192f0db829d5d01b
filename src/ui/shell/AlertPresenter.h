#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QMessageBox>

// Shows the program's alerts one at a time, in the order they were asked for: each one above
// every other window of the program (the pager included), with the keyboard, and without a
// nested event loop, so that the shortcut and the tray keep working while it is up. Every text
// is shown as plain text: alerts carry names and shortcuts that came from files.
class AlertPresenter : public QObject {
    Q_OBJECT
public:
    explicit AlertPresenter(QObject *parent = nullptr);
    ~AlertPresenter() override;

    // Queues an alert with a single OK button. An alert that reads the same as one that is up or
    // waiting is not queued twice. An alert shown over a window of the program is modal to that
    // window alone: window managers then give the keyboard to the alert whenever that window is
    // activated, however late its own activation arrives.
    void present(const QString &message, const QString &informativeText, QWidget *over = nullptr);

    // The alert on screen, if any.
    QMessageBox *current() const { return m_current; }
    // Alerts waiting behind the current one.
    qsizetype waiting() const { return m_queue.size(); }

Q_SIGNALS:
    // The alert on screen changed (shown, or the last one dismissed).
    void currentChanged();

private:
    struct Alert {
        QString message;
        QString informativeText;
        QPointer<QWidget> over;
        friend bool operator==(const Alert &a, const Alert &b) {
            return a.message == b.message && a.informativeText == b.informativeText;
        }
    };
    void showNext();

    QList<Alert> m_queue;
    Alert m_shown;
    QPointer<QMessageBox> m_current;
};
