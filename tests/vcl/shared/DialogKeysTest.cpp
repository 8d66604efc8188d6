#include "DialogKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = DialogControl::Kind;
using Key = DialogKeyPress::Key;
using Act = DialogAction::Kind;

// The window's controls as the dialog keys see them: three fields with their
// labels, "Los" (default), "Ende" (cancel) and "Stop" (cancel, hidden while idle).
enum : int { Zeilen, Modul, PSize, LabelZ, LabelT, LabelP, Go, Close, Stop, Notice };

std::vector<DialogControl> Window()
{
    // One slot for each enumerator from Zeilen to Notice: a further control needs a name in the
    // enum and a larger count here.
    std::vector<DialogControl> c(10);
    // Only Usable is set, so the fields run with the default Type, which has to leave Enter to the
    // default button and bare letters to the field.
    for (int field : {Zeilen, Modul, PSize})
        c[field].Usable = true;
    // FocusControl names the field that a label's access key leads to; the expected action carries
    // that field, not the label.
    c[LabelZ] = {.Type = Kind::Label, .Usable = true, .AccessKey = AccessKeyOf("&Zeilen:"), .FocusControl = Zeilen};
    c[LabelT] = {.Type = Kind::Label, .Usable = true, .AccessKey = AccessKeyOf("&Teiler:"), .FocusControl = Modul};
    c[LabelP] = {.Type = Kind::Label, .Usable = true, .AccessKey = AccessKeyOf("&Punktgröße:"), .FocusControl = PSize};
    c[Go] = {.Type = Kind::Button, .Usable = true, .Default = true};
    c[Close] = {.Type = Kind::Button, .Usable = true, .Cancel = true};
    c[Stop] = {.Type = Kind::Button, .Usable = false, .Cancel = true};
    // A label without an access key: no letter may match the default value left in AccessKey.
    c[Notice] = {.Type = Kind::Label, .Usable = true};
    return c;
}

// The window during a run: "Los" and "Ende" disabled, "Stop" shown.
std::vector<DialogControl> Busy()
{
    auto c = Window();
    // With Close disabled as well, Stop is the one usable cancel button that Escape can find.
    c[Go].Usable = c[Close].Usable = false;
    c[Stop].Usable = true;
    return c;
}

struct KeyCase {
    const char* name;
    std::vector<DialogControl> controls;
    int focused;
    DialogKeyPress press;
    std::optional<DialogAction> expected;
};

class DialogKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeyTest, DecidesByRolesAndStates)
{
    const KeyCase& c = GetParam();
    const auto action = DialogKeyAction(c.controls, c.focused, c.press);
    // Has to be an ASSERT: past it, an action that is present means expected is present too and
    // may be dereferenced.
    ASSERT_EQ(action.has_value(), c.expected.has_value());
    if (action) {
        EXPECT_EQ(action->What, c.expected->What);
        EXPECT_EQ(action->Control, c.expected->Control);
    }
}

constexpr DialogKeyPress Enter{Key::Enter};
constexpr DialogKeyPress Escape{Key::Escape};
constexpr DialogKeyPress Bare(char32_t c) { return {Key::Letter, c, false}; }
constexpr DialogKeyPress Alt(char32_t c) { return {Key::Letter, c, true}; }
constexpr DialogAction Press(int control) { return {Act::Press, control}; }
constexpr DialogAction Focus(int control) { return {Act::Focus, control}; }
// Relies on the default Kind meaning that nothing is done. In the table it still makes a filled
// optional: Enter without a usable default is answered with it, while std::nullopt stands for no
// answer at all.
constexpr DialogAction Nothing{};

INSTANTIATE_TEST_SUITE_P(
    DialogKeys, DialogKeyTest,
    testing::Values(
        KeyCase{"enter_in_a_field_presses_the_default", Window(), Zeilen, Enter, Press(Go)},
        KeyCase{"enter_without_focus_presses_the_default", Window(), -1, Enter, Press(Go)},
        KeyCase{"enter_with_focus_past_the_controls_presses_the_default", Window(), Notice + 1, Enter, Press(Go)},
        KeyCase{"enter_on_a_button_presses_that_button", Window(), Close, Enter, Press(Close)},
        KeyCase{"enter_with_the_default_disabled_does_nothing", Busy(), Zeilen, Enter, Nothing},
        KeyCase{"escape_presses_the_usable_cancel_button", Window(), Modul, Escape, Press(Close)},
        KeyCase{"escape_while_busy_presses_stop", Busy(), Zeilen, Escape, Press(Stop)},
        KeyCase{"escape_on_a_button_still_presses_cancel", Window(), Go, Escape, Press(Close)},
        KeyCase{"alt_letter_focuses_the_labelled_field", Window(), Zeilen, Alt(U'T'), Focus(Modul)},
        KeyCase{"alt_letter_in_small_letters", Window(), Go, Alt(U'p'), Focus(PSize)},
        KeyCase{"bare_letter_on_a_button_is_the_access_key", Window(), Go, Bare(U'z'), Focus(Zeilen)},
        KeyCase{"bare_letter_in_a_field_is_typed", Window(), Modul, Bare(U'z'), std::nullopt},
        KeyCase{"letter_no_label_has_goes_on", Window(), Go, Bare(U'q'), std::nullopt},
        KeyCase{"digit_no_label_has_goes_on", Window(), Close, Alt(U'1'), std::nullopt}));

TEST(DialogKeys, AccessKeyLeavesADisabledFieldAlone)
{
    // LabelT stays usable and matches the letter; its target alone is disabled, and that must be
    // enough for no action.
    auto controls = Window();
    controls[Modul].Usable = false;
    EXPECT_FALSE(DialogKeyAction(controls, Go, Bare(U't')).has_value());
}

TEST(DialogKeys, FirstUsableDefaultWins)
{
    // Two defaults now, Go at index 6 disabled and Close at 7: the search must pass over the first
    // instead of stopping there.
    auto controls = Window();
    controls[Close].Default = true;
    controls[Go].Usable = false;
    const auto action = DialogKeyAction(controls, Zeilen, Enter);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Control, Close);
}

} // namespace
