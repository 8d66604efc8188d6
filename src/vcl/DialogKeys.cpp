/*
 * Turns a key press into a dialog action by searching the described controls in order, keeping no
 * state between calls. Enter and Esc end in a button or in an action of Nothing, which still
 * claims the key, while a letter that finds no label gives nullopt. Typed letters and captions
 * pass through the same folding, so their keys compare directly.
 */
#include "DialogKeys.h"

#include <cstddef>

namespace {

using Kind = DialogControl::Kind;

std::optional<int> First(std::span<const DialogControl> controls, bool DialogControl::*role)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].Type == Kind::Button && controls[i].Usable && controls[i].*role)
            return int(i);
    return std::nullopt;
}

DialogAction Press(std::optional<int> button)
{
    return button ? DialogAction{DialogAction::Kind::Press, *button} : DialogAction{};
}

bool IsButton(std::span<const DialogControl> controls, int index)
{
    return index >= 0 && std::size_t(index) < controls.size() && controls[std::size_t(index)].Type == Kind::Button;
}

std::optional<DialogAction> FocusByAccessKey(std::span<const DialogControl> controls, char32_t letter)
{
    const char32_t wanted = AccessKeyFolded(letter);
    // Labels without a key hold 0, so a zero letter would match them.
    if (wanted == 0)
        return std::nullopt;
    for (const DialogControl& label : controls) {
        if (label.Type != Kind::Label || label.AccessKey != wanted || label.FocusControl < 0
            || std::size_t(label.FocusControl) >= controls.size())
            continue;
        // An unusable target does not end the search: a later label with the same letter may name
        // a usable one.
        if (controls[std::size_t(label.FocusControl)].Usable)
            return DialogAction{DialogAction::Kind::Focus, label.FocusControl};
    }
    return std::nullopt;
}

// The code point that starts at `at`, and where the next one starts; invalid UTF-8
// reads as nothing.
char32_t DecodeAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
    // A bad or absent tail byte gives 0x110000, which keeps the result at or above the limit after
    // each shift used below, so the final check turns it into 0. For ä, bytes C3 A4, the parts are
    // 3 << 6 | 0x24 = 0xE4.
    const auto tail = [&](std::size_t i) { return (byte(at + i) & 0xC0u) == 0x80u ? byte(at + i) & 0x3Fu : 0x110000u; };
    char32_t c = 0;
    if (lead < 0x80)
        c = lead;
    else if ((lead & 0xE0u) == 0xC0u)
        c = (lead & 0x1Fu) << 6 | tail(1);
    else if ((lead & 0xF0u) == 0xE0u)
        c = (lead & 0x0Fu) << 12 | tail(1) << 6 | tail(2);
    else if ((lead & 0xF8u) == 0xF0u)
        c = (lead & 0x07u) << 18 | tail(1) << 12 | tail(2) << 6 | tail(3);
    return c < 0x110000 ? c : 0;
}

} // namespace

std::optional<DialogAction> DialogKeyAction(std::span<const DialogControl> controls, int focused,
                                            const DialogKeyPress& press)
{
    switch (press.Which) {
    case DialogKeyPress::Key::Enter:
        if (IsButton(controls, focused))
            return DialogAction{DialogAction::Kind::Press, focused};
        return Press(First(controls, &DialogControl::Default));
    case DialogKeyPress::Key::Escape:
        return Press(First(controls, &DialogControl::Cancel));
    case DialogKeyPress::Key::Letter:
        // Elsewhere a bare letter is typing and stays with the focused control.
        if (!press.Alt && !IsButton(controls, focused))
            return std::nullopt;
        return FocusByAccessKey(controls, press.Letter);
    }
    return std::nullopt;
}

char32_t AccessKeyOf(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        // Skips both signs, so "A&&B &Cut" yields C and not B.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return AccessKeyFolded(DecodeAt(caption, i + 1));
    }
    return 0;
}

char32_t AccessKeyFolded(char32_t c)
{
    // ASCII and the Latin-1 letters (ä to þ, but not the division sign).
    const bool small = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    // ä, 0xE4, becomes Ä, 0xC4; ÿ stays, as its capital lies outside Latin-1.
    return small ? c - 0x20 : c;
}
