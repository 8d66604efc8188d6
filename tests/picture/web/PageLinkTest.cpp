// The page opened by a link, in jsdom's page: the link's values fill their
// fields and press the button as a click does; a fragment without them, or a
// button that cannot be pressed, leaves the page as it is.

#include "Page.h"
#include "PageLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" void kolbrin_link_changed();

namespace {

struct FollowCase {
    const char* name;
    const char* fragment;
    bool goEnabled;
    std::string fields;               // the fields' texts after it
    std::vector<std::string> presses; // the fields' texts at each press of the button
};

const FollowCase FollowCases[] = {
    {"all_three", "zeilen=50&teiler=3&pixel=2", true, "50 3 2", {"50 3 2"}},
    {"some", "pixel=%39&foo=bar", true, "100 14 9", {"100 14 9"}},
    {"markup_as_text", "teiler=%3Cb%3Ex%3C/b%3E", true, "100 <b>x</b> 5", {"100 <b>x</b> 5"}},
    {"none_of_the_keys", "foo=1&Zeilen=2", true, "100 14 5", {}},
    {"empty", "", true, "100 14 5", {}},
    // As a click on it then does nothing.
    {"the_button_disabled", "zeilen=50", false, "50 14 5", {}},
};

class FollowPageLinkTest : public PageTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowPageLinkTest, FillsTheFieldsAndPressesTheButton)
{
    const FollowCase& c = GetParam();
    form->txtZeilen->SetText("100");
    form->txtModul->SetText("14");
    form->txtPSize->SetText("5");
    form->btnGo->SetEnabled(c.goEnabled);
    const auto fields = [&] {
        return form->txtZeilen->Text() + ' ' + form->txtModul->Text() + ' ' + form->txtPSize->Text();
    };
    std::vector<std::string> presses;
    form->btnGo->OnClick = [&](TObject*) { presses.push_back(fields()); };
    FollowPageLink({*form->txtZeilen, *form->txtModul, *form->txtPSize, *form->btnGo});
    Eval(std::string("window.history.replaceState(null, '', '#") + c.fragment + "')");
    kolbrin_link_changed();
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(fields(), c.fields);
}

INSTANTIATE_TEST_SUITE_P(Fragments, FollowPageLinkTest, ::testing::ValuesIn(FollowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FollowPageLinkTest, TheFocusedFieldsNewTextIsSelected)
{
    form->txtZeilen->SetFocus();
    FollowPageLink({*form->txtZeilen, *form->txtModul, *form->txtPSize, *form->btnGo});
    Eval("window.history.replaceState(null, '', '#zeilen=1335')");
    kolbrin_link_changed();
    EXPECT_EQ(Eval("document.activeElement.id + ' ' + document.activeElement.selectionStart + '-' +"
                   " document.activeElement.selectionEnd"),
              "txtZeilen 0-4");
}

// The program ended, its form gone, a change of the address does nothing.
class FollowGoneTest : public PageTest {};

TEST_F(FollowGoneTest, NothingOnceTheControlsAreGone)
{
    FollowPageLink({*form->txtZeilen, *form->txtModul, *form->txtPSize, *form->btnGo});
    application.reset();
    Eval("window.history.replaceState(null, '', '#zeilen=50')");
    kolbrin_link_changed();
}

} // namespace
