#include "ui/settings/PersonEditor.h"

#include "core/settings/SettingsModel.h"
#include "ui/LongTextField.h"
#include "ui/ReadablePalette.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The handlers and refresh() share these keys, so a value is read back under the key it was
// written with.
const QString kTitle = QStringLiteral("title");
const QString kDepartment = QStringLiteral("department");

LongTextField *field(const char *name, const QString &label) {
    auto *edit = new LongTextField;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(label);
    return edit;
}

} // namespace

PersonEditor::PersonEditor(SettingsModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox;
    auto *form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // Labels over their fields: beside the list there is little room for both side by side.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);

    m_name = field("personName", QCoreApplication::translate("PersonEditor", "Name"));
    form->addRow(QCoreApplication::translate("PersonEditor", "Name"), m_name);
    m_email = field("personEmail",
                    QCoreApplication::translate("PersonEditor", "Work email (Teams sign-in)"));
    form->addRow(QCoreApplication::translate("PersonEditor", "Work email (Teams sign-in)"),
                 m_email);
    m_warning = new QLabel(QCoreApplication::translate(
        "PersonEditor", "That doesn't look like an email address. Teams needs "
                        "the address they sign in with."));
    m_warning->setObjectName(QStringLiteral("emailWarning"));
    m_warning->setWordWrap(true);
    QFont caption = m_warning->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    m_warning->setFont(caption);
    ReadablePalette::tint(m_warning, QColor(0xE6, 0x7E, 0x00));
    form->addRow(m_warning);
    m_title = field("personTitle", QCoreApplication::translate("PersonEditor", "Job title"));
    form->addRow(QCoreApplication::translate("PersonEditor", "Job title"), m_title);
    m_department =
        field("personDepartment", QCoreApplication::translate("PersonEditor", "Department"));
    form->addRow(QCoreApplication::translate("PersonEditor", "Department"), m_department);
    m_external =
        new QCheckBox(QCoreApplication::translate("PersonEditor", "Outside my organisation"));
    m_external->setObjectName(QStringLiteral("personExternal"));
    form->addRow(m_external);
    outer->addWidget(group);
    outer->addStretch();

    // Each field writes what it stands for, the rest of a long text included.
    connect(m_name, &QLineEdit::textEdited, this, [this] {
        Contact person = m_model.contact(m_index);
        person.name = m_name->value();
        write(person);
    });
    connect(m_email, &QLineEdit::textEdited, this, [this] {
        Contact person = m_model.contact(m_index);
        person.email = m_email->value();
        write(person);
    });
    connect(m_title, &QLineEdit::textEdited, this, [this] {
        const QString text = m_title->value();
        Contact person = m_model.contact(m_index);
        person.setField(kTitle, text);
        // The title falls back to the note: an emptied title must not bring the note back.
        if (text.isEmpty())
            person.note.reset();
        write(person);
    });
    connect(m_department, &QLineEdit::textEdited, this, [this] {
        Contact person = m_model.contact(m_index);
        person.setField(kDepartment, m_department->value());
        write(person);
    });
    connect(m_external, &QCheckBox::clicked, this, [this](bool checked) {
        Contact person = m_model.contact(m_index);
        person.external = checked;
        write(person);
    });
    // Leaving a field ends its step of the history: typing there again is a new one.
    for (LongTextField *field : {m_name, m_email, m_title, m_department})
        connect(field, &QLineEdit::editingFinished, &m_model, &SettingsModel::sealStep);
}

void PersonEditor::edit(qint64 index) {
    m_index = index;
    // Forgotten so that refresh() fills the fields for the new person. With two blank people, the
    // second could equal what was last written for the first, and the fields would be left as they
    // were.
    m_written.reset();
    refresh();
}

void PersonEditor::refresh() {
    const Contact person = m_model.contact(m_index);
    showWarning(person);
    // What this editor wrote itself is on screen already, as typed: the job title, for one,
    // reads back trimmed, and setting it again would eat the space just typed.
    if (m_written && *m_written == person)
        return;
    m_written.reset();
    m_name->setValue(person.name);
    m_email->setValue(person.email);
    m_title->setValue(person.field(kTitle));
    m_department->setValue(person.field(kDepartment));
    m_external->setChecked(person.external.value_or(false));
}

void PersonEditor::write(const Contact &person) {
    // Must be set before setContact(): if the change is announced during that call, refresh() has
    // to find this person here, or it would set the fields again under the user's cursor.
    m_written = person;
    showWarning(person);
    m_model.setContact(m_index, person);
}

void PersonEditor::showWarning(const Contact &person) {
    // An empty address gives no warning, so a person just added does not start with one.
    m_warning->setVisible(!person.email.isEmpty() && !person.hasEmail());
}

void PersonEditor::focusName() {
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->selectAll();
}
