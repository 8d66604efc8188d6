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
