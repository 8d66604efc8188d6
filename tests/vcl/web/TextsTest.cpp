// Texts cross between the page and C++ whole, with their length: a NUL, markup,
// right-to-left marks, emoji and 10,000 digits as they are, in both directions.

#include "Page.h"

#include "ErrorText.h"
#include "Exceptions.h"
#include "StrToInt.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

class TextsTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // What people type or paste (the random session's texts), and NULs.
        count = std::stoi(Eval("globalThis.hostile = JSON.parse(require('fs').readFileSync('" KOLBRIN_HOSTILE_TEXTS
                               "', 'utf8')).texts.map((text) => typeof text === 'string' ? text"
                               " : text.map(([piece, times]) => piece.repeat(times)).join(''))"
                               ".concat(['12\\0', '\\0', 'a\\0b\\0\\0']); hostile.length"));
    }

    int count = 0;
};

TEST_F(TextsTest, AFieldHoldingANulGivesTheWholeTextInTheErrorBox)
{
    form->btnGo->OnClick = [this](TObject*) { StrToInt(form->txtZeilen->Text()); };
    Eval("document.getElementById('txtZeilen').value = '12\\0'");
    Eval("document.getElementById('btnGo').click()");
    EXPECT_EQ(Eval("document.querySelector('#errorBox .message').textContent"),
              "'12\0' is not a valid integer value."s);
}

TEST_F(TextsTest, EachTextCrossesWholeBothWays)
{
    ASSERT_GT(count, 40);
    form->Label1->SetFocusControl(nullptr);
    for (int i = 0; i < count; ++i) {
        const std::string at = "hostile[" + std::to_string(i) + "]";
        const std::string text = Eval(at);
        SCOPED_TRACE(at);
        // From the page.
        Eval("document.getElementById('txtZeilen').value = " + at);
        EXPECT_EQ(form->txtZeilen->Text(), text);
        // To the page.
        form->txtModul->SetText(text);
        EXPECT_EQ(Eval("document.getElementById('txtModul').value === " + at), "true");
        form->Label1->SetCaption(text);
        EXPECT_EQ(Eval("document.querySelector('#Label1 .text').textContent === " + at), "true");
        application->ShowException(Exception(text));
        EXPECT_EQ(Eval("document.querySelector('#errorBox .message').textContent"), ErrorText(text));
    }
}

} // namespace
