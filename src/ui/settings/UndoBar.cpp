#include "ui/settings/UndoBar.h"

#include "ui/TextElision.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

UndoBar::UndoBar(SettingsModel &model, QWidget *window)
    : m_model(model)
    , m_window(window) {
    setObjectName(QStringLiteral("undoBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("undoMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_undo = new QPushButton(QCoreApplication::translate("UndoBar", "&Undo"));
    m_undo->setObjectName(QStringLiteral("undo"));
    layout->addWidget(m_message, 1);
    layout->addWidget(m_undo);
    hide();

    connect(m_undo, &QPushButton::clicked, this, &UndoBar::undo);
    // Any later change, or an undo from the keyboard, makes the offer stale; a removal makes
    // it again right after.
    connect(&model, &SettingsModel::historyChanged, this, &QWidget::hide);
    connect(&model, &SettingsModel::readProblemChanged, this, &QWidget::hide);
    connect(&model, &SettingsModel::removed, this, &UndoBar::offer);

    auto *undoKeys = new QShortcut(QKeySequence::Undo, window);
    connect(undoKeys, &QShortcut::activated, &model, &SettingsModel::undo);
    auto *redoKeys = new QShortcut(QKeySequence::Redo, window);
    connect(redoKeys, &QShortcut::activated, &model, &SettingsModel::redo);
    // A text field would undo its own typing, out of step with the settings: every field of
    // the window leaves these keys to the window.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (qobject_cast<QLineEdit *>(now) && m_window->isAncestorOf(now))
            now->installEventFilter(this);
    });
}

QString UndoBar::message(SettingsModel::Removal what, const QString &name, qint64 count) {
    switch (what) {
    case SettingsModel::Removal::Person:
        return name.trimmed().isEmpty()
                   ? QCoreApplication::translate("UndoBar", "Removed a person.")
                   : QCoreApplication::translate("UndoBar", "Removed %1.").arg(name.trimmed());
    case SettingsModel::Removal::Group:
        return name.trimmed().isEmpty()
                   ? QCoreApplication::translate("UndoBar", "Removed a group.")
                   : QCoreApplication::translate("UndoBar", "Removed the group %1.")
                         .arg(name.trimmed());
    case SettingsModel::Removal::Messages:
        if (count > 1)
            return QCoreApplication::translate("UndoBar", "Removed %n messages.", nullptr,
                                               int(count));
        return name.trimmed().isEmpty()
                   ? QCoreApplication::translate("UndoBar", "Removed a message.")
                   : QCoreApplication::translate("UndoBar", "Removed %1.").arg(name.trimmed());
    case SettingsModel::Removal::DefaultsRestored:
        return QCoreApplication::translate("UndoBar", "Restored the default messages.");
    }
    return QString();
}

bool UndoBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore(); // the window's shortcut takes it, not the field
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UndoBar::offer(SettingsModel::Removal what, const QString &name, qint64 count) {
    // A name takes at most half the window's width, so the line stays a line or two (it wraps
    // for longer translations), whatever the name's length.
    const QString shown =
        TextElision::elideRight(m_message->fontMetrics(), name.trimmed(), m_window->width() / 2);
    const QString text = message(what, shown, count);
    m_message->setText(text);
    m_undo->setAccessibleName(QCoreApplication::translate("UndoBar", "Undo"));
    m_undo->setAccessibleDescription(text);
    show();
}

void UndoBar::undo() {
    // The line hides with the offer; the keyboard moves on within the window as from any
    // widget that goes.
    m_model.undo();
}
