#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QFont;
class QModelIndex;
class QWidget;

// Texts as a window draws them, measured from its pixels alone: where a text goes, each line of
// it is a band of pixel rows that stand out from the row's commonest colour (its background);
// the line's ink is the pixel that stands out most. The contrast of ink and background is the
// one the web's accessibility guidelines ask of text: 4.5:1, or 3:1 for large text.
namespace DrawnText {

struct Line {
    QString where; // the widget or row, and the text it shows
    QColor ink;
    QColor background;
    double ratio = 1;    // 1 where nothing stands out
    double needed = 4.5; // 3 for large text
    int height = 0;      // pixel rows
    bool reads() const { return ratio >= needed; }
    QString describe() const;
};

// The window as it is drawn, with what it leaves translucent laid over `backdrop` (the desktop
// behind a translucent panel).
QImage grab(QWidget *window, const QColor &backdrop = Qt::white);

// The lines of text drawn in `box` (image coordinates); none where nothing stands out.
QList<Line> lines(const QImage &image, const QRect &box, const QString &where, double needed);

// 4.5, or 3 for large text (18 points, or 14 points bold).
double neededFor(const QFont &font);

// Every text the window's widgets show, each line of it: labels, buttons, check boxes, group
// box titles, tabs, fields and their placeholders, combo boxes. Widgets the window does not
// show, and disabled ones (which need not stand out), are left out; so are item views' rows
// (see `rowLines`). A text that draws nothing at all comes back as one line of ratio 1.
QList<Line> ofWidgets(QWidget *window, const QImage &image);

// The lines of a list row's text in `box` (the view's viewport coordinates), as drawn in the
// view's window; one line of ratio 1 where nothing is drawn.
QList<Line> ofRow(QAbstractItemView *view, const QModelIndex &index, const QRect &box,
                  const QImage &image);

// Where the text of a row drawn by the settings' delegates goes: the row beside its tick box,
// inside the focus frame.
QRect settingsRowTextBox(QAbstractItemView *view, const QModelIndex &index);

// The descriptions of the lines that do not read.
QStringList failing(const QList<Line> &lines);

} // namespace DrawnText
