#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;

// "About Hailstand": the version, where the user's data lives, and the licence. One window at a
// time; asking again brings it to the front.
class AboutBox : public QObject {
    Q_OBJECT
public:
    // The files the program keeps the user's data in, as the composition root knows them.
    struct DataFiles {
        QString settings;
        QString notes;
        QString preferences;
    };

    explicit AboutBox(DataFiles files, QObject *parent = nullptr);
    ~AboutBox() override;

    void show();
    // The window while it is up.
    QMessageBox *window() const { return m_window; }

    // The licence as the program carries it (the repository's LICENSE).
    static QString licenceText();

private:
    DataFiles m_files;
    QPointer<QMessageBox> m_window;
};
