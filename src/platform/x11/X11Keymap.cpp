/*
 * Copies the server's keyboard and modifier tables into one snapshot and searches them for the
 * keycodes and modifier bits behind a keysym; the X11Keys helpers turn portable key codes and
 * modifiers into X terms. A snapshot does not follow later layout changes, so it must be fetched
 * again after one. When a fetch fails the row widths stay 0, which the lookups test before
 * dividing, so they find nothing.
 */
#include "platform/x11/X11Keymap.h"

#include "core/hotkey/Shortcut.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

QList<quint8> X11Keymap::keycodesFor(quint32 keysym) const {
    QList<quint8> found;
    if (!keysymsPerKeycode || !keysym)
        return found;
    for (qsizetype i = 0; i < keysyms.size(); ++i) {
        // One row per keycode: with minKeycode 8 and 7 keysyms a row, index 15 is in row 2, so
        // keycode 10.
        const quint8 keycode = quint8(minKeycode + i / keysymsPerKeycode);
        if (keysyms[i] == keysym && !found.contains(keycode))
            found.append(keycode);
    }
    return found;
}

quint16 X11Keymap::modifierMaskFor(quint32 keysym) const {
    const QList<quint8> keycodes = keycodesFor(keysym);
    quint16 mask = 0;
    for (qsizetype i = 0; i < modifierKeycodes.size() && keycodesPerModifier; ++i) {
        const quint8 keycode = modifierKeycodes[i];
        // Rows follow the order of the mask bits: with 4 keycodes a row, index 17 is in row 4 and
        // sets 1 << 4 = 16, Mod2.
        if (keycode && keycodes.contains(keycode))
            mask |= quint16(1u << (i / keycodesPerModifier));
    }
    return mask;
}

X11Keymap X11Keymap::fetch(xcb_connection_t *connection) {
    X11Keymap map;
    if (!connection)
        return map;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    // Keycodes lie within 8 to 255, so the count is at most 248 and fits a byte.
    const auto count = quint8(setup->max_keycode - setup->min_keycode + 1);
    const xcb_get_keyboard_mapping_cookie_t keysCookie =
        xcb_get_keyboard_mapping(connection, setup->min_keycode, count);
    // Both requests go out before either reply is awaited, which saves a round trip.
    const xcb_get_modifier_mapping_cookie_t modsCookie = xcb_get_modifier_mapping(connection);

    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> keys(
        xcb_get_keyboard_mapping_reply(connection, keysCookie, nullptr), &std::free);
    const std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> mods(
        xcb_get_modifier_mapping_reply(connection, modsCookie, nullptr), &std::free);
    if (!keys || !mods)
        return map;

    map.minKeycode = setup->min_keycode;
    map.keysymsPerKeycode = keys->keysyms_per_keycode;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(keys.get());
    map.keysyms = QList<quint32>(syms, syms + xcb_get_keyboard_mapping_keysyms_length(keys.get()));
    map.keycodesPerModifier = mods->keycodes_per_modifier;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mods.get());
    map.modifierKeycodes =
        QList<quint8>(codes, codes + xcb_get_modifier_mapping_keycodes_length(mods.get()));
    return map;
}

namespace X11Keys {

quint32 keysymForKeyCode(quint32 keyCode) {
    const QString name = Shortcut::keyName(keyCode);
    if (name == u"space")
        return Keysym::Space;
    // The lower-case Latin letters' keysyms are their character codes.
    if (name.size() == 1 && name.front() >= u'a' && name.front() <= u'z')
        return name.front().unicode();
    // keycodesFor() finds nothing for 0, so a grab of such a key is refused as not on the
    // keyboard.
    return 0;
}

quint16 modifierMask(quint32 carbonModifiers) {
    quint16 mask = 0;
    if (carbonModifiers & Shortcut::Control)
        mask |= XCB_MOD_MASK_CONTROL;
    if (carbonModifiers & Shortcut::Option)
        mask |= XCB_MOD_MASK_1;
    if (carbonModifiers & Shortcut::Command)
        mask |= XCB_MOD_MASK_4;
    if (carbonModifiers & Shortcut::Shift)
        mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

QList<quint16> lockVariants(quint16 numLockMask) {
    QList<quint16> variants;
    for (const quint16 variant : {quint16(0), numLockMask, quint16(XCB_MOD_MASK_LOCK),
                                  quint16(numLockMask | XCB_MOD_MASK_LOCK)}) {
        // With NumLock on 16 and CapsLock on 2 the list is 0, 16, 2, 18; with a NumLock mask of 0
        // it is 0, 2.
        if (!variants.contains(variant))
            variants.append(variant);
    }
    return variants;
}

} // namespace X11Keys
