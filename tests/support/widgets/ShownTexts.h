#pragma once

#include <QList>
#include <QString>

class QAbstractItemModel;
class QMenu;
class QWidget;

// Every text a window shows or gives a screen reader: labels, buttons, tabs, titles, tooltips,
// accessible names and descriptions, placeholder texts, group boxes, menus and their actions,
// the display texts of item views' models and combo boxes.
namespace ShownTexts {

struct Text {
    QString where; // class and object name of the widget that shows it
    QString text;
};

// Widgets the program hid inside their window are left out.
QList<Text> of(QWidget *root);
QList<Text> of(const QMenu *menu);
QList<Text> of(const QAbstractItemModel *model, const QString &where);

// Texts of labels, buttons and tabs that do not fit their widget at its present size: those
// that neither wrap nor elide.
QStringList cutOff(QWidget *root);

} // namespace ShownTexts
