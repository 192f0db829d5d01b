/*
 * Finds where widgets draw their texts and measures the contrast of those places in a picture of
 * the window. Boxes come from the style's own geometry in widget coordinates, are moved into
 * window coordinates by ofWidgets() or ofRow(), and are then scanned row by row by lines(). The
 * picture has to show the same window in the same state as when the boxes are computed, with one
 * image pixel to one widget coordinate, since positions are used unscaled. failing() turns the
 * results into messages for a test.
 */
#include "DrawnText.h"

#include "ui/Contrast.h"
#include "ui/ElidedLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace DrawnText {

namespace {

// A pixel that differs this little from its background is no part of any text: a faint
// gradient, not a glyph's edge.
constexpr double kStandsOut = 1.2;

// A default Box has an empty rectangle and stands for "no text here"; ofWidgets() skips it.
struct Box {
    QRect rect; // in the widget's coordinates
    QString text;
};

QString nameOf(const QWidget *widget) {
    return QString::fromLatin1(widget->metaObject()->className()) + u'#' + widget->objectName();
}

// What a line edit shows: its text, or the placeholder while it has none. The caret is not
// text: where the field has the keyboard, the box stops short of it, or starts after it.
Box lineEditBox(const QLineEdit *edit) {
    const QString shown = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    // In the other echo modes the field does not show its text as it is, so there is nothing to
    // compare; a blank text draws no ink.
    if (edit->echoMode() != QLineEdit::Normal || shown.trimmed().isEmpty())
        return {};
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // The style takes this width off the field's rectangle to get the contents, so a frameless
    // field must pass 0 or its box would come out too small.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    // Where the field draws its line: its contents less the text margins, the line's height
    // in the middle.
    QRect box = edit->style()
                    ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                    .marginsRemoved(edit->textMargins())
                    .adjusted(2, 0, -2, 0);
    const int height = edit->fontMetrics().height();
    // Centres one line of text in the contents. With contents 30 high and a line of 17, (30 - 17 +
    // 1) / 2 leaves 7 rows above and 6 below.
    box = QRect(box.left(), box.top() + (box.height() - height + 1) / 2, box.width(), height);
    // The caret would count as ink of high contrast and hide a faint text. With the cursor at the
    // start the text lies to its right; otherwise the part before the cursor is measured and
    // whatever follows it is left out.
    if (edit->hasFocus()) {
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (edit->text().isEmpty() || edit->cursorPosition() == 0)
            box.setLeft(caret.right() + 2);
        else
            box.setRight(caret.left() - 2);
    }
    return {box, shown};
}

// Check boxes and push buttons ask the style for their contents. Other buttons, such as tool
// buttons, fall through to the last line, which takes the whole button less 3 pixels on each side
// to keep clear of its border.
Box buttonBox(QAbstractButton *button) {
    if (button->text().trimmed().isEmpty())
        return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle *style = button->style();
    if (qobject_cast<QCheckBox *>(button))
        return {style->subElementRect(QStyle::SE_CheckBoxContents, &option, button),
                button->text()};
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        // A style may reserve extra room around a default button or drop the bevel of a flat one,
        // so the option has to carry both for the rectangle to match what is drawn.
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        // Inside the button's bevel, whose edges are no text.
        return {style->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                    .adjusted(2, 2, -2, -2),
                button->text()};
    }
    return {button->rect().adjusted(3, 3, -3, -3), button->text()};
}

Box groupBoxTitle(const QGroupBox *box) {
    if (box->title().trimmed().isEmpty())
        return {};
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    // The label's place depends on what else the box shows: a check box beside the title, added
    // below for a checkable box, moves the text along.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return {
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box),
        box->title()};
}

Box comboBox(const QComboBox *combo) {
    // An editable combo box shows its text in a QLineEdit child, which ofWidgets() meets as a
    // widget of its own.
    if (combo->currentText().trimmed().isEmpty() || combo->isEditable())
        return {};
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    return {combo->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .adjusted(1, 1, -1, -1),
            combo->currentText()};
}

QList<Box> tabs(const QTabBar *bar) {
    QList<Box> boxes;
    for (int i = 0; i < bar->count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = bar->tabRect(i);
        option.text = bar->tabText(i);
        option.icon = bar->tabIcon(i);
        option.iconSize = bar->iconSize();
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        // Styles may shift or raise the selected tab's text, so the current tab is marked before
        // its rectangle is asked for.
        if (i == bar->currentIndex())
            option.state |= QStyle::State_Selected;
        boxes.append({bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar),
                      bar->tabText(i)});
    }
    return boxes;
}

// Picks the box finder by widget type. A known widget without text may give a list holding one
// empty box, an unknown one gives an empty list; the caller treats both as nothing to measure.
QList<Box> boxesOf(QWidget *widget) {
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return {};
        return {{label->contentsRect(), label->text()}};
    }
    if (auto *elided = qobject_cast<ElidedLabel *>(widget))
        return {{elided->rect(), elided->text()}};
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return {buttonBox(button)};
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return {lineEditBox(edit)};
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return {groupBoxTitle(box)};
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return {comboBox(combo)};
    if (auto *bar = qobject_cast<QTabBar *>(widget))
        return tabs(bar);
    return {};
}

// The commonest colour of one pixel row between left and right, both included; the range must lie
// inside the image. On a tie the colour that reached the count first wins: white, black, black,
// white gives black, because white's second pixel comes after black's.
QRgb commonest(const QImage &image, int y, int left, int right) {
    QHash<QRgb, int> counts;
    QRgb best = image.pixel(left, y);
    int most = 0;
    for (int x = left; x <= right; ++x) {
        const int count = ++counts[image.pixel(x, y)];
        if (count > most) {
            most = count;
            best = image.pixel(x, y);
        }
    }
    return best;
}

// The lines of `box`, or a single line of ratio 1 where nothing stands out.
QList<Line> measured(const QImage &image, const QRect &box, const QString &where, double needed) {
    QList<Line> found = lines(image, box, where, needed);
    // A text that should be there but left no ink must not pass unnoticed. Ratio 1 is below both 3
    // and 4.5, so failing() reports this line.
    if (found.isEmpty())
        found.append({where + QStringLiteral(" (nothing drawn)"), {}, {}, 1, needed});
    return found;
}

} // namespace

QString Line::describe() const {
    // The ratio is rounded for display while reads() compares the exact value: 4.496 prints as
    // 4.50:1 and still fails against 4.5.
    return QStringLiteral("%1: %2 on %3, %4:1 (needs %5:1)")
        .arg(where, ink.name(), background.name())
        .arg(ratio, 0, 'f', 2)
        .arg(needed, 0, 'f', 1);
}

QImage grab(QWidget *window, const QColor &backdrop) {
    const QImage drawn =
        window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without an alpha channel the result holds the blended colours a user would see. Reading the
    // grabbed image directly would give translucent pixels without what lies behind them.
    QImage image(drawn.size(), QImage::Format_RGB32);
    image.fill(backdrop);
    QPainter painter(&image);
    painter.drawImage(0, 0, drawn);
    return image;
}

QList<Line> lines(const QImage &image, const QRect &box, const QString &where, double needed) {
    // Pixels outside the image cannot be read, so the box is clipped first. A box wholly outside
    // gives no lines.
    const QRect r = box.intersected(image.rect());
    QList<Line> result;
    if (r.isEmpty())
        return result;
    Line current;
    bool inLine = false;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // The background is found afresh in each row, so a panel shaded from top to bottom does
        // not count as ink.
        const QColor background = QColor::fromRgb(commonest(image, y, r.left(), r.right()));
        double best = 1;
        QColor ink;
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            const double ratio = Contrast::ratio(pixel, background);
            if (ratio > best) {
                best = ratio;
                ink = pixel;
            }
        }
        // A row without ink ends the line above it. This is what separates the lines of a wrapped
        // text.
        if (best < kStandsOut) {
            if (inLine)
                result.append(current);
            inLine = false;
            continue;
        }
        // Assigning a new Line resets its height to 0, so the height is worked out first and put
        // back afterwards. Colours and ratio come from the strongest row: rows of 3.1, 7.0 and 5.2
        // make one line of ratio 7.0 and height 3.
        const int height = inLine ? current.height + 1 : 1;
        if (!inLine || best > current.ratio)
            current = {where, ink, background, best, needed};
        current.height = height;
        inLine = true;
    }
    // Ink that reaches the last row of the box has no quiet row after it to close the line.
    if (inLine)
        result.append(current);
    // A line a pixel or two high beside taller ones is a frame's edge, not text.
    const auto thin = [](const Line &line) { return line.height < 3; };
    // Thin lines go only if a taller one exists: heights 1, 9 and 2 leave the 9, while 1 and 2
    // alone both stay, so that something is still measured.
    if (!std::all_of(result.cbegin(), result.cend(), thin))
        result.removeIf(thin);
    // Numbered after the thin lines are gone, so the numbers count the lines that are returned.
    if (result.size() > 1)
        for (int i = 0; i < result.size(); ++i)
            result[i].where += QStringLiteral(" (line %1)").arg(i + 1);
    return result;
}

double neededFor(const QFont &font) {
    // QFontInfo describes the font really in use, so a size set in pixels also comes out in
    // points. Bold at 14 points needs 3, regular at 14 points needs 4.5.
    const QFontInfo info(font);
    const double points = info.pointSizeF();
    const bool large = points >= 18 || (info.bold() && points >= 14);
    return large ? 3.0 : 4.5;
}

QList<Line> ofWidgets(QWidget *window, const QImage &image) {
    QList<Line> result;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren() leaves out the window itself, which may be a text widget too.
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        // The visible region leaves out what parents clip and other widgets cover. The
        // intersection equals the box only when all of it is in sight; a partly hidden box would
        // measure pixels that belong to something else.
        const QRegion shown = widget->visibleRegion();
        for (const Box &box : boxesOf(widget)) {
            if (box.rect.isEmpty() || shown.intersected(box.rect) != QRegion(box.rect))
                continue; // scrolled out of sight, or not all of it in sight
            const QRect inWindow(widget->mapTo(window, box.rect.topLeft()), box.rect.size());
            result +=
                measured(image, inWindow,
                         QStringLiteral("%1 \u201C%2\u201D").arg(nameOf(widget), box.text.left(40)),
                         neededFor(widget->font()));
        }
    }
    return result;
}

QList<Line> ofRow(QAbstractItemView *view, const QModelIndex &index, const QRect &box,
                  const QImage &image) {
    // Selection changes the description, not the measuring: the colours come from the picture
    // either way.
    const bool selected = view->selectionModel() && view->selectionModel()->isSelected(index);
    const QString where = QStringLiteral("%1 row %2 \u201C%3\u201D%4")
                              .arg(nameOf(view))
                              .arg(index.row())
                              .arg(index.data().toString().left(30),
                                   selected ? QStringLiteral(", selected") : QString());
    // The image must therefore be of the view's whole window. There is no check that the row is
    // scrolled into view; the caller has to see to that.
    const QRect inWindow(view->viewport()->mapTo(view->window(), box.topLeft()), box.size());
    return measured(image, inWindow, where, neededFor(view->font()));
}

QRect settingsRowTextBox(QAbstractItemView *view, const QModelIndex &index) {
    // Across, where the style puts an item's text (beside its tick box); up and down, the whole
    // row; inside the focus frame.
    struct Options : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    } options;
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = view->visualRect(index);
    option.decorationSize = view->iconSize().isValid()
                                ? view->iconSize()
                                : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                                        view->style()->pixelMetric(QStyle::PM_SmallIconSize));
    // Fills in what the model says about the row, such as its check state and icon, which the
    // style needs to place the text. The using declaration above makes this protected method
    // callable.
    options.initStyleOption(&option, index);
    const QRect across = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const QRect row = option.rect.adjusted(3, 3, -3, -3);
    // Takes the narrower of the two across. For a row from 0 to 199, inset to 3 to 196, and a text
    // area from 24 to 199, the box runs from 24 to 196.
    return QRect(QPoint(qMax(across.left(), row.left()), row.top()),
                 QPoint(qMin(across.right(), row.right()), row.bottom()));
}

// Keeps the order of the lines. An empty result also comes from an empty input, so a caller may
// want to check that something was measured.
QStringList failing(const QList<Line> &lines) {
    QStringList result;
    for (const Line &line : lines)
        if (!line.reads())
            result << line.describe();
    return result;
}

} // namespace DrawnText
