// The rule for the keys that reach the picture's menu through the form, for the
// backends that read it themselves: shortcuts and the menu keys, and what neither is.

#include "MenuKeys.h"

#include <gtest/gtest.h>

namespace {

using Key = MenuKeyPress::Key;
using Kind = MenuKeyAction::Kind;

// One press and the whole action expected of it. Rows for presses that open the menu or do nothing
// state a key of 0 and no shift, so a letter or modifier left over in the action fails the row.
struct MenuKeyCase {
    const char* name;
    MenuKeyPress press;
    // The modifiers decide this as much as the key: F10 is Menu with Shift alone, and Nothing when
    // bare or with Ctrl or Alt added.
    Kind what;
    // The capital letter of a shortcut, whichever case was typed: Ctrl with U's' gives 'S', the
    // same as Ctrl+Shift with U'S'. It is a plain char, and the rows with a digit or U'ä' expect
    // no shortcut.
    char key;
    // Tells Ctrl+Shift+S from Ctrl+S, which share the key 'S'. For Shift+F10 it stays false,
    // because there Shift is part of what asks for the menu.
    bool shift;
};

class MenuKeyTest : public testing::TestWithParam<MenuKeyCase> {};

TEST_P(MenuKeyTest, DecidesWhatTheKeyDoes)
{
    // The press is the sole input, so each row stands by itself and the rows can run in any order.
    const MenuKeyAction action = MenuKeyActionOf(GetParam().press);
    EXPECT_EQ(action.What, GetParam().what);
    EXPECT_EQ(action.Key, GetParam().key);
    EXPECT_EQ(action.Shift, GetParam().shift);
}

// press: which, character, shift, ctrl, alt, meta.
INSTANTIATE_TEST_SUITE_P(
    MenuKeys, MenuKeyTest,
    testing::Values(MenuKeyCase{"ctrl_letter", {Key::Character, U's', false, true}, Kind::ShortCut, 'S', false},
                    MenuKeyCase{"ctrl_capital", {Key::Character, U'C', false, true}, Kind::ShortCut, 'C', false},
                    MenuKeyCase{"ctrl_shift_letter", {Key::Character, U'S', true, true}, Kind::ShortCut, 'S', true},
                    MenuKeyCase{"bare_letter", {Key::Character, U's'}, Kind::Nothing, 0, false},
                    MenuKeyCase{"ctrl_alt_letter", {Key::Character, U's', false, true, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"cmd_s", {Key::Character, U's', false, false, false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"ctrl_cmd_z", {Key::Character, U'z', false, true, false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"ctrl_digit", {Key::Character, U'1', false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"ctrl_latin1_letter", {Key::Character, U'ä', false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"menu_key", {Key::MenuKey}, Kind::Menu, 0, false},
                    MenuKeyCase{"shift_menu_key", {Key::MenuKey, 0, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"ctrl_menu_key", {Key::MenuKey, 0, false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"alt_menu_key", {Key::MenuKey, 0, false, false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"cmd_menu_key", {Key::MenuKey, 0, false, false, false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"shift_f10", {Key::F10, 0, true}, Kind::Menu, 0, false},
                    MenuKeyCase{"bare_f10", {Key::F10}, Kind::Nothing, 0, false},
                    MenuKeyCase{"ctrl_shift_f10", {Key::F10, 0, true, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"alt_shift_f10", {Key::F10, 0, true, false, true}, Kind::Nothing, 0, false},
                    MenuKeyCase{"ctrl_other_key", {Key::Other, 0, false, true}, Kind::Nothing, 0, false}),
    [](const testing::TestParamInfo<MenuKeyCase>& row) { return row.param.name; });

} // namespace
