#include "ui/ReadablePalette.h"

#include "ui/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// A little above the 4.5:1 asked of text: styles draw the selection as a gradient around its
// colour, and small text's thin strokes never quite reach their full colour.
constexpr double kTarget = 5.0;

// `colour` laid over `background` as it is drawn: a translucent placeholder becomes the grey
// the user sees.
QColor over(const QColor &colour, const QColor &background) {
    const float a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
                            colour.greenF() * a + background.greenF() * (1 - a),
                            colour.blueF() * a + background.blueF() * (1 - a));
}

// The backgrounds a window's text is drawn on: the window, fields and lists, and the panes
// styles draw a shade off the window (Fusion's group boxes, tab panes), taken as a tenth of the
// way towards the text.
QList<QColor> backgrounds(const QPalette &palette, QPalette::ColorGroup group) {
    const QColor window = palette.color(group, QPalette::Window);
    const QColor text = palette.color(group, QPalette::WindowText);
    const QColor raised = QColor::fromRgbF(window.redF() * 0.9f + text.redF() * 0.1f,
                                           window.greenF() * 0.9f + text.greenF() * 0.1f,
                                           window.blueF() * 0.9f + text.blueF() * 0.1f);
    return {palette.color(group, QPalette::Base), window, raised};
}

// Readable on every background it may be drawn on.
QColor readableOnAll(const QColor &colour, const QList<QColor> &backgrounds) {
    QColor result = over(colour, backgrounds.first());
    for (const QColor &background : backgrounds)
        result = Contrast::readable(result, background, kTarget);
    return result;
}

class Keeper final : public QObject {
public:
    explicit Keeper(QWidget *window)
        : QObject(window)
        , m_window(window) {
        window->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_window && event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() { m_window->setPalette(ReadablePalette::of(QApplication::palette())); }

    QWidget *m_window;
};

// Keeps a widget's text in its own colour, readable on its parent's backgrounds.
class Tint final : public QObject {
public:
    Tint(QWidget *widget, const QColor &wanted)
        : QObject(widget)
        , m_widget(widget)
        , m_wanted(wanted) {
        widget->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_widget && event->type() == QEvent::PaletteChange)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void apply() {
        const QWidget *parent = m_widget->parentWidget();
        const QColor colour = ReadablePalette::textColour(
            parent ? parent->palette() : QApplication::palette(), m_wanted);
        if (m_widget->palette().color(QPalette::WindowText) == colour)
            return;
        QPalette palette = m_widget->palette();
        palette.setColor(QPalette::WindowText, colour);
        m_widget->setPalette(palette);
    }

    QWidget *m_widget;
    QColor m_wanted;
};

} // namespace

QPalette ReadablePalette::of(const QPalette &desktop) {
    QPalette palette = desktop;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QList<QColor> behind = backgrounds(desktop, group);
        palette.setColor(group, QPalette::Highlight,
                         Contrast::readable(desktop.color(group, QPalette::Highlight),
                                            desktop.color(group, QPalette::HighlightedText),
                                            kTarget));
        for (const QPalette::ColorRole role :
             {QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited})
            palette.setColor(group, role, readableOnAll(desktop.color(group, role), behind));
    }
    return palette;
}

QColor ReadablePalette::textColour(const QPalette &palette, const QColor &wanted) {
    return readableOnAll(wanted, backgrounds(palette, QPalette::Active));
}

void ReadablePalette::keep(QWidget *window) {
    new Keeper(window);
}

void ReadablePalette::tint(QWidget *widget, const QColor &wanted) {
    new Tint(widget, wanted);
}
