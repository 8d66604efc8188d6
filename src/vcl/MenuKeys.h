#pragma once

#include <functional>

// The keys that reach the picture's menu through the form, for the backends whose
// toolkit has no shortcuts of its own (Qt's menu has its actions'): Ctrl with a
// letter, Shift or not, is a shortcut (OnShortCut); the menu key alone and
// Shift+F10 ask the picture for its menu. With Alt, a key is none of these; with
// Cmd (Meta), no key is, so that Cmd+S and Cmd+Z stay the browser's and the
// system's.

// Ctrl with a capital letter, with Shift or not, pressed anywhere in the window:
// true when the key has done something, and so goes no further.
using TShortCutEvent = std::function<bool(char key, bool shift)>;

struct MenuKeyPress {
    enum class Key { Character, MenuKey, F10, Other };
    Key Which = Key::Other;
    char32_t Character = 0; // the character the key types, for Character
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    bool Meta = false;
};

struct MenuKeyAction {
    enum class Kind { Nothing, ShortCut, Menu };
    Kind What = Kind::Nothing;
    char Key = 0; // the shortcut's capital letter
    bool Shift = false;
};

MenuKeyAction MenuKeyActionOf(const MenuKeyPress& press);
