/*
 * Turns the key and code texts of a key event into the few keys the form acts on, asking the code
 * only when the key is missing or unidentified.
 */
#include "WebKey.h"

#include "Utf8.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, WebKey>, 6> NamedKeys{{
    {"Tab", WebKey::Tab},
    {"Enter", WebKey::Enter},
    {"Escape", WebKey::Escape},
    {"ContextMenu", WebKey::ContextMenu},
    {"F10", WebKey::F10},
    {" ", WebKey::Space},
}};

// The code point of a UTF-8 text that holds exactly one; none otherwise.
std::optional<char32_t> OneCharacter(std::string_view text)
{
    // The first byte tells how long the sequence must be: "a" passes, while "Shift" has 5 bytes
    // where 1 is expected and gives none.
    if (text.empty() || text.size() != Utf8Length(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    return Utf8CodePointAt(text, 0);
}

std::optional<WebKeyPress> Named(std::string_view name)
{
    for (const auto& [keyName, key] : NamedKeys)
        if (name == keyName)
            return WebKeyPress{key};
    return std::nullopt;
}

// The key a code stands for on a US layout: the named keys, the letters and digits.
std::optional<WebKeyPress> FromCode(std::string_view code)
{
    if (code == "Space")
        return WebKeyPress{WebKey::Space};
    if (code == "NumpadEnter")
        return WebKeyPress{WebKey::Enter};
    // "KeyA" is 3 + 1 bytes long and gives 'a', "Digit7" gives '7'. Letters come out in lower
    // case, as the code says nothing of Shift.
    for (const std::string_view prefix : {"Key", "Digit"})
        if (code.size() == prefix.size() + 1 && code.substr(0, prefix.size()) == prefix)
            return WebKeyPress{WebKey::Character, char32_t(prefix == "Key" ? code.back() - 'A' + 'a' : code.back())};
    return Named(code);
}

} // namespace

std::optional<WebKeyPress> DecodeWebKey(std::string_view key, std::string_view code)
{
    if (key.empty() || key == "Unidentified")
        return FromCode(code);
    // Names go first because " " is also a single character and must come out as Space.
    if (const auto named = Named(key))
        return named;
    if (const auto character = OneCharacter(key))
        return WebKeyPress{WebKey::Character, *character};
    return std::nullopt;
}
