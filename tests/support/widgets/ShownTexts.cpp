/*
 * Collects the texts a window can show, and separately finds those that have too little room. The
 * of() overloads feed one another: a widget hands its item model, menu or actions on, and an
 * action with a submenu leads back to the menu overload. Results keep the order of the walk and
 * may repeat a text that is reachable in two ways. cutOff() works apart from them, on the laid-out
 * sizes of visible widgets.
 */
#include "ShownTexts.h"

#include "ui/ElidedLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace ShownTexts {

namespace {

QString nameOf(const QObject *object) {
    return QString::fromLatin1(object->metaObject()->className()) + u'#' + object->objectName();
}

// Blank texts are dropped here, so callers pass on whatever a widget returns without checking it
// first.
void add(QList<Text> &texts, const QObject *object, const QString &text) {
    if (!text.trimmed().isEmpty())
        texts.append({nameOf(object), text});
}

// A label's text as the user reads it: rich text without its markup.
QString plain(const QLabel *label) {
    // A label set to rich text whose content has no markup is returned as it is too.
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

void addActions(QList<Text> &texts, const QList<QAction *> &actions) {
    for (const QAction *action : actions) {
        if (action->isSeparator())
            continue;
        add(texts, action, action->text());
        // Without a tool tip of its own, an action derives one from its text. For "&Save" that is
        // "Save", which would only repeat the entry just added.
        if (action->toolTip() != action->text() &&
            action->toolTip() != QString(action->text()).remove(u'&'))
            add(texts, action, action->toolTip());
        // Goes down through submenus of any depth, because of() calls this function again for the
        // submenu's actions.
        if (action->menu())
            texts += of(action->menu());
    }
}

} // namespace

QList<Text> of(const QAbstractItemModel *model, const QString &where) {
    QList<Text> texts;
    // A view may have no model set.
    if (!model)
        return texts;
    // Walks the top level alone: children of rows in a tree model are not visited, nor are header
    // texts.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole),
                             int(Qt::AccessibleTextRole), int(Qt::AccessibleDescriptionRole)}) {
                const QVariant value = model->data(index, role);
                // The type is checked before conversion, since toString() would also turn numbers
                // into text.
                if (value.typeId() == QMetaType::QString && !value.toString().trimmed().isEmpty())
                    texts.append(
                        {where + QStringLiteral(" row ") + QString::number(row), value.toString()});
            }
        }
    }
    return texts;
}

QList<Text> of(const QMenu *menu) {
    QList<Text> texts;
    add(texts, menu, menu->title());
    addActions(texts, menu->actions());
    return texts;
}

QList<Text> of(QWidget *root) {
    QList<Text> texts;
    // findChildren() goes through all levels but leaves out the root, hence the prepend.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        // What the program has hidden inside a window is not shown; a window itself counts
        // whether it is open now or not.
        if (!w->isWindow() && !w->isVisibleTo(w->window()))
            continue;
        if (w->isWindow())
            add(texts, w, w->windowTitle());
        add(texts, w, w->toolTip());
        add(texts, w, w->accessibleName());
        add(texts, w, w->accessibleDescription());
        // The first matching type decides which text is taken. Input fields give their
        // placeholder, not their content, which is the user's and not the program's.
        if (auto *label = qobject_cast<QLabel *>(w))
            add(texts, w, plain(label));
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(texts, w, button->text());
        else if (auto *line = qobject_cast<QLineEdit *>(w))
            add(texts, w, line->placeholderText());
        else if (auto *edit = qobject_cast<QPlainTextEdit *>(w))
            add(texts, w, edit->placeholderText());
        else if (auto *box = qobject_cast<QGroupBox *>(w))
            add(texts, w, box->title());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            texts += of(combo->model(), nameOf(w));
        else if (auto *view = qobject_cast<QAbstractItemView *>(w))
            texts += of(view->model(), nameOf(w));
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(texts, w, tabs->tabText(i));
                add(texts, w, tabs->tabToolTip(i));
            }
        else if (auto *menu = qobject_cast<QMenu *>(w))
            texts += of(menu);
        else if (auto *elided = qobject_cast<ElidedLabel *>(w))
            add(texts, w, elided->text());
        // Done for every widget kept, so actions attached to a plain widget, for instance for its
        // context menu, are found as well.
        addActions(texts, w->actions());
    }
    return texts;
}

QStringList cutOff(QWidget *root) {
    QStringList cut;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        // Unlike of(), this needs the window to be open: before that, widgets may not have been
        // given their final sizes.
        if (!w->isVisible())
            continue;
        const QFontMetrics metrics = w->fontMetrics();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            // Wrapped, several lines, markup or a picture: the layout decides, not one line.
            if (label->wordWrap() || label->text().contains(u'\n') ||
                Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
                continue;
            const int needed = metrics.horizontalAdvance(label->text());
            // The margin lies inside the contents rectangle on both sides. A label 100 wide with a
            // margin of 4 has room for 92, so a text of 92 fits and one of 95 is reported.
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (needed > room)
                cut << QStringLiteral("%1 \u201C%2\u201D needs %3 px, has %4")
                           .arg(nameOf(w), label->text())
                           .arg(needed)
                           .arg(room);
        } else if (qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w)) {
            // A button is cut when it has less room than its text and frame ask for.
            auto *button = static_cast<QAbstractButton *>(w);
            // The size hint covers text, icon and frame together, so no font measuring is needed
            // here.
            if (!button->text().isEmpty() && button->width() < button->sizeHint().width())
                cut << QStringLiteral("%1 \u201C%2\u201D is %3 px wide, needs %4")
                           .arg(nameOf(w), button->text())
                           .arg(button->width())
                           .arg(button->sizeHint().width());
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const int needed = metrics.horizontalAdvance(tabs->tabText(i));
                // The icon takes its width from the text's room: a tab 90 wide with an icon of 16
                // leaves 74. The style's padding is not taken off, so a text that merely runs into
                // the padding is not reported.
                const int room = tabs->tabRect(i).width() -
                                 (tabs->tabIcon(i).isNull() ? 0 : tabs->iconSize().width());
                if (needed > room)
                    cut << QStringLiteral("%1 tab \u201C%2\u201D needs %3 px, has %4")
                               .arg(nameOf(w), tabs->tabText(i))
                               .arg(needed)
                               .arg(room);
            }
        }
    }
    return cut;
}

} // namespace ShownTexts
