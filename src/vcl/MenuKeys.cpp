/*
 * Sorts a key press into shortcut, menu or nothing, ruling out Meta and Alt first.
 */
#include "MenuKeys.h"

#include "AccessKeys.h"

MenuKeyAction MenuKeyActionOf(const MenuKeyPress& press)
{
    if (press.Meta || press.Alt)
        return {};
    if (press.Which == MenuKeyPress::Key::Character && press.Ctrl) {
        const char32_t capital = AccessKeyFolded(press.Character);
        // Only A to Z passes, so the cast to char loses nothing.
        if (capital >= U'A' && capital <= U'Z')
            return {MenuKeyAction::Kind::ShortCut, char(capital), press.Shift};
        return {};
    }
    const bool menuKey = press.Which == MenuKeyPress::Key::MenuKey && !press.Shift && !press.Ctrl;
    // Shift tells the two menu keys apart: F10 needs it, the menu key refuses it.
    const bool shiftF10 = press.Which == MenuKeyPress::Key::F10 && press.Shift && !press.Ctrl;
    if (menuKey || shiftF10)
        return {MenuKeyAction::Kind::Menu};
    return {};
}
