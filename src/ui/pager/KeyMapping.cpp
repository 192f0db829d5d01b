/*
 * Translates a Qt key event into a KeyPress in three independent parts: modifiers, a key code for
 * the named keys, and the characters typed.
 */
#include "ui/pager/KeyMapping.h"

#include <QKeyEvent>

namespace KeyMapping {

// Control+3 gives the Control modifier and the characters "3", while Control+K sets no characters,
// so letter shortcuts with a modifier cannot be told apart by this result. Alt becomes Option and
// Meta becomes Command.
KeyPress toKeyPress(const QKeyEvent &event) {
    KeyPress key;
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & Qt::ShiftModifier)
        key.modifiers |= KeyPress::Shift;
    if (mods & Qt::ControlModifier)
        key.modifiers |= KeyPress::Control;
    if (mods & Qt::AltModifier)
        key.modifiers |= KeyPress::Option;
    if (mods & Qt::MetaModifier)
        key.modifiers |= KeyPress::Command;
    if (mods & Qt::KeypadModifier)
        key.modifiers |= KeyPress::NumericPad;

    // Return and the keypad's Enter keep separate codes. Backspace maps to KeyPress::Delete,
    // whereas Qt's own Key_Delete has no case and, like letters and digits, leaves keyCode at its
    // initial value.
    switch (event.key()) {
    case Qt::Key_Return:
        key.keyCode = KeyPress::Return;
        break;
    case Qt::Key_Enter:
        key.keyCode = KeyPress::KeypadEnter;
        break;
    case Qt::Key_Escape:
        key.keyCode = KeyPress::Escape;
        break;
    case Qt::Key_Backspace:
        key.keyCode = KeyPress::Delete;
        break;
    case Qt::Key_Down:
        key.keyCode = KeyPress::Down;
        break;
    case Qt::Key_Up:
        key.keyCode = KeyPress::Up;
        break;
    case Qt::Key_Home:
        key.keyCode = KeyPress::Home;
        break;
    case Qt::Key_End:
        key.keyCode = KeyPress::End;
        break;
    case Qt::Key_PageUp:
        key.keyCode = KeyPress::PageUp;
        break;
    case Qt::Key_PageDown:
        key.keyCode = KeyPress::PageDown;
        break;
    default:
        break;
    }

    // The characters the key types without Control, Alt or Super: a digit stays a digit under
    // them, while Shift+1 types "!".
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        key.characters = QString(QChar(u'0' + (event.key() - Qt::Key_0)));
    else if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        key.characters = event.text();
    return key;
}

} // namespace KeyMapping
