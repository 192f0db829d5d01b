#pragma once

#include "core/config/Contact.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class LongTextField;
class SettingsModel;

// The selected person's details: name, work address (with a warning when it cannot be an
// address), job title, department and whether they are outside the organisation. Every edit
// replaces the whole person in the settings model, which saves it at once.
class PersonEditor : public QWidget {
    Q_OBJECT
public:
    explicit PersonEditor(SettingsModel &model, QWidget *parent = nullptr);

    // Edits the person at `index` of the configuration.
    void edit(qint64 index);
    // Shows the person as the configuration holds them now; fields the user is typing into
    // keep their text while it means the same.
    void refresh();
    // Puts the keyboard in the name, selected, for a person just added.
    void focusName();

private:
    void write(const Contact &person);
    void showWarning(const Contact &person);

    SettingsModel &m_model;
    qint64 m_index = -1;
    std::optional<Contact> m_written; // the person as this editor last wrote them
    LongTextField *m_name = nullptr;
    LongTextField *m_email = nullptr;
    QLabel *m_warning = nullptr;
    LongTextField *m_title = nullptr;
    LongTextField *m_department = nullptr;
    QCheckBox *m_external = nullptr;
};
