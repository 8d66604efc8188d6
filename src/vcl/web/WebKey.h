#pragma once

#include <optional>
#include <string_view>

// The keys the form acts on.
enum class WebKey { Tab, Enter, Escape, Space, ContextMenu, F10, Character };
// Modifiers of a key, as TForm::KeyDown takes them.
enum WebModifiers : unsigned { ModShift = 1, ModCtrl = 2, ModAlt = 4, ModMeta = 8 };

struct WebKeyPress {
    WebKey Key;
    // The character typed, for WebKey::Character.
    char32_t Character = 0;
};

// What a keydown is for the form, from its KeyboardEvent key and code (UTF-8);
// none for every other key. Where the browser does not name the key
// ("Unidentified", as WebKitGTK names Shift+Tab), its code decides.
std::optional<WebKeyPress> DecodeWebKey(std::string_view key, std::string_view code);
