#pragma once

#include "core/settings/SettingsModel.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The settings window's undo: Ctrl+Z and Ctrl+Shift+Z (the desktop's keys for them) anywhere
// in `window`, text fields included, and a line that offers "Undo" after something was taken
// away ("Removed Ann Lee. [Undo]") until the next change.
class UndoBar : public QWidget {
    Q_OBJECT
public:
    UndoBar(SettingsModel &model, QWidget *window);

    // What the line says after such a change.
    static QString message(SettingsModel::Removal what, const QString &name, qint64 count);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offer(SettingsModel::Removal what, const QString &name, qint64 count);
    void undo();

    SettingsModel &m_model;
    QWidget *m_window = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_undo = nullptr;
};
