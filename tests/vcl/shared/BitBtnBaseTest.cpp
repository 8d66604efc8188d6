// Where the focus goes as a button is disabled or enabled again.

#include "BitBtnBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class Button : public TBitBtnBase {
public:
    bool focused = false;
    std::vector<std::string> log;

private:
    bool Focused() const override { return focused; }
    void FocusForm() override { log.push_back("focus form"); }
    void Enable(bool enabled) override { log.push_back(enabled ? "enable" : "disable"); }
};

struct FocusCase {
    const char* name;
    bool focused;
    bool enabled;
    std::vector<std::string> log;
};

class BitBtnBaseTest : public testing::TestWithParam<FocusCase> {};

TEST_P(BitBtnBaseTest, FocusMovesToTheFormOnlyOffADisabledFocusedButton)
{
    Button button;
    button.focused = GetParam().focused;
    button.SetEnabled(GetParam().enabled);
    EXPECT_EQ(button.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    BitBtnBase, BitBtnBaseTest,
    testing::Values(FocusCase{"focused_disabled", true, false, {"focus form", "disable"}},
                    FocusCase{"unfocused_disabled", false, false, {"disable"}},
                    FocusCase{"focused_enabled", true, true, {"enable"}}),
    [](const testing::TestParamInfo<FocusCase>& row) { return row.param.name; });

// Each role is kept on its own: a default button is no cancel button.
TEST(BitBtnBase, DefaultAndCancelAreSeparateRoles)
{
    for (const auto& [isDefault, isCancel] : {std::pair{true, false}, std::pair{false, true}}) {
        Button button;
        button.SetDefault(isDefault);
        button.SetCancel(isCancel);
        EXPECT_EQ(button.Default(), isDefault);
        EXPECT_EQ(button.Cancel(), isCancel);
    }
}

} // namespace
