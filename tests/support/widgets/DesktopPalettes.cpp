/*
 * Builds two complete QPalettes from short lists of colours. Both public functions fill a Scheme
 * and hand it to palette(), which spreads its twelve colours over the palette's roles and colour
 * groups. Nothing is shared or cached, so a call returns a fresh palette.
 */
#include "DesktopPalettes.h"

namespace DesktopPalettes {

namespace {

// Filled by position in both functions below. The members share one type, so two colours in the
// wrong order still compile.
struct Scheme {
    QColor window, windowText, view, viewAlternate, viewText, button, buttonText, selection,
        selectionText, inactiveText, link, visitedLink;
};

QPalette palette(const Scheme &s) {
    // This constructor gives all three colour groups the same brushes. The view's text colour goes
    // in twice, as Text and as BrightText; the bevel shades are derived from the button colour.
    QPalette p(s.windowText, s.button, s.button.lighter(130), s.button.darker(170),
               s.button.darker(130), s.viewText, s.viewText, s.view, s.window);
    // The constructor has no arguments for these roles. Disabled is left out here because it gets
    // its own colours below.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::ButtonText, s.buttonText);
        p.setColor(group, QPalette::AlternateBase, s.viewAlternate);
        p.setColor(group, QPalette::Highlight, s.selection);
        p.setColor(group, QPalette::HighlightedText, s.selectionText);
        p.setColor(group, QPalette::PlaceholderText, s.inactiveText);
        p.setColor(group, QPalette::Link, s.link);
        p.setColor(group, QPalette::LinkVisited, s.visitedLink);
        p.setColor(group, QPalette::ToolTipBase, s.window);
        p.setColor(group, QPalette::ToolTipText, s.windowText);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, s.inactiveText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, s.inactiveText);
    return p;
}

} // namespace

QPalette breezeLight() {
    return palette({QColor(239, 240, 241), QColor(35, 38, 41), QColor(255, 255, 255),
                    QColor(247, 247, 247), QColor(35, 38, 41), QColor(252, 252, 252),
                    QColor(35, 38, 41), QColor(61, 174, 233), QColor(255, 255, 255),
                    QColor(112, 125, 138), QColor(41, 128, 185), QColor(155, 89, 182)});
}

QPalette breezeDark() {
    return palette({QColor(42, 46, 50), QColor(252, 252, 252), QColor(27, 30, 32),
                    QColor(35, 38, 41), QColor(252, 252, 252), QColor(49, 54, 59),
                    QColor(252, 252, 252), QColor(61, 174, 233), QColor(252, 252, 252),
                    QColor(161, 169, 177), QColor(29, 153, 243), QColor(155, 89, 182)});
}

} // namespace DesktopPalettes
