// The page's keys on the form: Tab through the tab order, the dialog keys through
// the DOM, Space, the shortcuts, the picture's menu keys, and which of them take
// the browser's default.

#include "Page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the three buttons handlers that leave a trace, so a test can tell from one string which
// buttons a key pressed, in what order and how often.
class KeysTest : public PageTest {
protected:
    void SetUp() override
    {
        // Comes before the handlers are attached, so that they go on the form as the base set-up
        // leaves it.
        PageTest::SetUp();
        form->btnGo->OnClick = [this](TObject*) { pressed += "Los "; };
        form->btnClose->OnClick = [this](TObject*) { pressed += "Ende "; };
        form->btnStop->OnClick = [this](TObject*) { pressed += "Stop "; };
    }

    // The ids focused by each press of the key in turn.
    std::vector<std::string> FocusAfterEach(int presses, const std::string& key, const std::string& modifiers = "")
    {
        std::vector<std::string> focused;
        for (int i = 0; i < presses; ++i) {
            // Each press must also take the browser's default; otherwise the browser would move
            // the focus a second time by its own order.
            EXPECT_TRUE(Press(key, modifiers));
            focused.push_back(FocusedId());
        }
        return focused;
    }

    // One word and a space per button press: "Los " is a single press of btnGo, "Los Los " would
    // be two.
    std::string pressed;
};

using Ids = std::vector<std::string>;

TEST_F(KeysTest, TabGoesRoundTheTabOrderFromTheFirstButton)
{
    EXPECT_EQ(FocusedId(), "btnGo");
    // Four presses reach the last field and the fifth wraps round to btnGo. btnStop is missing
    // from the round because it is hidden until a test shows it.
    EXPECT_EQ(FocusAfterEach(5, "Tab"), (Ids{"btnClose", "txtZeilen", "txtModul", "txtPSize", "btnGo"}));
    // Backwards from btnGo wraps the other way, to the last field.
    EXPECT_EQ(FocusAfterEach(2, "Tab", "Shift"), (Ids{"txtPSize", "txtModul"}));
}

TEST_F(KeysTest, TabSkipsHiddenAndDisabledControlsAndTakesTheShownOnes)
{
    form->btnClose->SetEnabled(false);
    // Starts on btnGo and passes over the disabled btnClose.
    EXPECT_EQ(FocusAfterEach(2, "Tab"), (Ids{"txtZeilen", "txtModul"}));
    form->btnGo->SetVisible(false);
    form->btnStop->SetVisible(true);
    // Goes on from txtModul. After txtPSize the round starts again, now with btnStop, since btnGo
    // is hidden and btnClose still disabled.
    EXPECT_EQ(FocusAfterEach(2, "Tab"), (Ids{"txtPSize", "btnStop"}));
}

TEST_F(KeysTest, AFieldEnteredFromTheKeyboardSelectsItsWholeText)
{
    Press("Tab");
    Press("Tab");
    EXPECT_EQ(FocusedId(), "txtZeilen");
    EXPECT_EQ(Eval("document.activeElement.selectionStart + '-' + document.activeElement.selectionEnd"), "0-3");
    // Shrinks the selection to a caret after the first character. The field keeps the focus, so
    // the access key has to select the text again even though the focus doesn't move.
    Eval("document.activeElement.setSelectionRange(1, 1)");
    EXPECT_TRUE(Press("Z", "Alt"));
    EXPECT_EQ(Eval("document.activeElement.selectionStart + '-' + document.activeElement.selectionEnd"), "0-3");
}

TEST_F(KeysTest, DisablingTheFocusedButtonLeavesTheFocusOnTheForm)
{
    form->btnGo->SetEnabled(false);
    // The focus lands on the form's own element, where keys still reach the form, as the Enter
    // below shows.
    EXPECT_EQ(FocusedId(), "frmMain");
    // Enabling the button doesn't bring the focus back to it: Enter presses it as the default
    // button, and the next Tab starts from the form and arrives at btnGo.
    form->btnGo->SetEnabled(true);
    EXPECT_TRUE(Press("Enter"));
    EXPECT_EQ(pressed, "Los ");
    EXPECT_EQ(FocusAfterEach(1, "Tab"), (Ids{"btnGo"}));
}

// A key, where the focus is when it comes, and the three things it may change: the browser's
// default, the buttons pressed and the focus.
struct DialogKeyCase {
    const char* Name;
    const char* FocusedBefore;
    const char* Key;
    const char* Modifiers;
    // True if the form used the key. False leaves it to the browser, which then types the
    // character or runs its own command.
    bool Prevented;
    // The words the button handlers noted, empty if none ran.
    const char* Pressed;
    const char* FocusedAfter;
    // Instead of Key and Modifiers, a KeyboardEvent's init, with the event's keyCode:
    // what the browser says of a key beyond its name.
    const char* Init = nullptr;
    int KeyCode = 0;
};

class DialogKeyTest : public KeysTest, public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(DialogKeyTest, ActsOnTheFormAndTakesTheDefaultOnlyThen)
{
    const DialogKeyCase& c = GetParam();
    Eval(std::string("document.getElementById('") + c.FocusedBefore + "').focus()");
    // Rows with an Init send that event as it stands; the others name a key and its modifiers.
    EXPECT_EQ(c.Init ? PressEvent(c.Init, c.KeyCode) : Press(c.Key, c.Modifiers), c.Prevented);
    EXPECT_EQ(pressed, c.Pressed);
    // Checked for keys that do nothing too, where the focus must stay where it was.
    EXPECT_EQ(FocusedId(), c.FocusedAfter);
}

// The same key depends on the focus: a bare t goes to txtModul from a button but is typed in a
// field, and Enter presses the focused button before the default one. Where key is 'Unidentified',
// code decides instead, so 'KeyT' acts as t and 'Lang1' as nothing. In key_229 the event isn't
// marked as composing, and the keyCode 229, which browsers report while an input method handles a
// key, is the sole sign of it.
INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
    ::testing::Values(
        DialogKeyCase{"enter_in_field_presses_default", "txtModul", "Enter", "", true, "Los ", "txtModul"},
        DialogKeyCase{"enter_on_button_presses_it", "btnClose", "Enter", "", true, "Ende ", "btnClose"},
        DialogKeyCase{"escape_presses_cancel", "txtZeilen", "Escape", "", true, "Ende ", "txtZeilen"},
        DialogKeyCase{"space_on_button_presses_it", "btnClose", " ", "", true, "Ende ", "btnClose"},
        DialogKeyCase{"space_in_field_types", "txtZeilen", " ", "", false, "", "txtZeilen"},
        DialogKeyCase{"alt_letter_focuses_field", "btnGo", "z", "Alt", true, "", "txtZeilen"},
        DialogKeyCase{"alt_letter_from_field", "txtZeilen", "p", "Alt", true, "", "txtPSize"},
        DialogKeyCase{"bare_letter_on_button", "btnGo", "t", "", true, "", "txtModul"},
        DialogKeyCase{"bare_letter_in_field_types", "txtZeilen", "t", "", false, "", "txtZeilen"},
        DialogKeyCase{"alt_unknown_letter_is_the_browsers", "btnGo", "f", "Alt", false, "", "btnGo"},
        DialogKeyCase{"ctrl_enter_is_not_the_forms", "btnGo", "Enter", "Ctrl", false, "", "btnGo"},
        DialogKeyCase{"enter_on_the_form_itself", "frmMain", "Enter", "", true, "Los ", "frmMain"},
        // WebKitGTK's Shift+Tab.
        DialogKeyCase{"unidentified_shift_tab", "btnGo", "", "", true, "", "txtPSize",
                      "{key: 'Unidentified', code: 'Tab', shiftKey: true}", 9},
        DialogKeyCase{"shift_tab_from_the_form", "frmMain", "", "", true, "", "txtPSize",
                      "{key: 'Tab', code: 'Tab', shiftKey: true}", 9},
        DialogKeyCase{"unidentified_letter", "btnGo", "", "", true, "", "txtModul",
                      "{key: 'Unidentified', code: 'KeyT'}"},
        DialogKeyCase{"unidentified_unknown", "btnGo", "", "", false, "", "btnGo",
                      "{key: 'Unidentified', code: 'Lang1'}"},
        DialogKeyCase{"numpad_enter", "txtModul", "", "", true, "Los ", "txtModul",
                      "{key: 'Enter', code: 'NumpadEnter'}", 13},
        // Enter that confirms an input method's candidate is the input method's.
        DialogKeyCase{"enter_composing", "txtModul", "", "", false, "", "txtModul",
                      "{key: 'Enter', code: 'Enter', isComposing: true}", 13},
        DialogKeyCase{"key_229", "txtModul", "", "", false, "", "txtModul", "{key: 'Enter', code: 'Enter'}", 229},
        DialogKeyCase{"meta_letter", "btnGo", "", "", false, "", "btnGo", "{key: 't', code: 'KeyT', metaKey: true}"},
        DialogKeyCase{"meta_enter", "txtModul", "", "", false, "", "txtModul",
                      "{key: 'Enter', code: 'Enter', metaKey: true}", 13},
        // Longer than any key the form knows, and than the page's room for it.
        DialogKeyCase{"long_key", "btnGo", "", "", false, "", "btnGo", "{key: 't'.repeat(300), code: 'KeyT'}"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KeysTest, ShortcutsReachTheFormAndTakeTheDefaultWhenHandled)
{
    std::string asked;
    // Notes every shortcut it is asked about but accepts S alone, which separates reaching the
    // form from being handled: Ctrl+C is noted and still left to the browser.
    form->OnShortCut = [&](char key, bool shift) {
        asked += std::string(1, key) + (shift ? "+" : "") + " ";
        return key == 'S';
    };
    EXPECT_TRUE(Press("s", "Ctrl"));
    EXPECT_TRUE(Press("S", "Ctrl Shift"));
    EXPECT_FALSE(Press("c", "Ctrl"));
    EXPECT_FALSE(Press("1", "Ctrl"));
    // Cmd on a Mac is no Ctrl.
    EXPECT_FALSE(Press("s", "Ctrl Meta"));
    EXPECT_FALSE(Press("s", "Meta"));
    // Three entries for six presses: Ctrl+1 and both presses with Meta were not even offered to
    // the handler.
    EXPECT_EQ(asked, "S S+ C ");
}

TEST_F(KeysTest, TheMenuKeysAskThePictureForItsMenuWhereNoFieldTakesThem)
{
    int asked = 0;
    // The point is left unnamed because a key has no mouse position to compare; the sender must be
    // the picture although the focus is elsewhere.
    form->Bild->OnContextPopup = [&](TObject* sender, TPoint) {
        EXPECT_EQ(sender, form->Bild);
        ++asked;
    };
    EXPECT_TRUE(Press("F10", "Shift"));
    EXPECT_TRUE(Press("ContextMenu"));
    EXPECT_FALSE(Press("F10"));
    form->txtZeilen->SetFocus();
    // In a field the key is left to the browser, so the field's own menu can open and the count
    // stays at 2.
    EXPECT_FALSE(Press("ContextMenu"));
    EXPECT_EQ(asked, 2);
}

TEST_F(KeysTest, ARightClickOnThePictureAsksForItsMenuThere)
{
    std::string at;
    form->Bild->OnContextPopup = [&](TObject*, TPoint point) {
        at = std::to_string(point.X) + "," + std::to_string(point.Y);
    };
    // The event must be cancelable, or defaultPrevented would stay false whatever the page did.
    EXPECT_EQ(Eval("(function() { var event = new window.MouseEvent('contextmenu', {clientX: 300, clientY: 40,"
                   " bubbles: true, cancelable: true}); document.getElementById('Bild').dispatchEvent(event);"
                   " return event.defaultPrevented; })()"),
              "true");
    // The point is counted from the page's corner. From the picture's own left edge, at 192, it
    // would have been 108.
    EXPECT_EQ(at, "300,40");
}

// A mouse event on one element, and whether the page should hold back what the browser does by
// default.
struct MouseCase {
    const char* Name;
    const char* Target;
    const char* Event;
    bool Prevented;
};

class MouseTest : public PageTest, public ::testing::WithParamInterface<MouseCase> {};

// The browser would move the focus to the form, or into a label's field, or open
// its own menu, where the desktop does none of that.
TEST_P(MouseTest, OnlyFieldsAndButtonsTakeTheFocusAndOnlyFieldsHaveAMenu)
{
    const MouseCase& c = GetParam();
    // Bubbling lets a listener on an enclosing element see the event too, and the script hands
    // back whether one of them cancelled it.
    EXPECT_EQ(Eval(std::string("(function() { var event = new window.MouseEvent('") + c.Event
                   + "', {bubbles: true, cancelable: true}); document.getElementById('" + c.Target
                   + "').dispatchEvent(event); return event.defaultPrevented; })()"),
              c.Prevented ? "true" : "false");
}

// Each event has its own default: mousedown moves the focus, click on a label enters its field,
// contextmenu opens the browser's menu. A button therefore keeps its mousedown but not its
// contextmenu, while a field keeps both.
INSTANTIATE_TEST_SUITE_P(Mouse, MouseTest,
    ::testing::Values(MouseCase{"press_on_picture", "Bild", "mousedown", true},
                      MouseCase{"press_on_label", "Label4", "mousedown", true},
                      MouseCase{"press_on_panel", "pnlLeft", "mousedown", true},
                      MouseCase{"press_in_field", "txtZeilen", "mousedown", false},
                      MouseCase{"press_on_button", "btnGo", "mousedown", false},
                      MouseCase{"click_on_label_of_field", "Label2", "click", true},
                      MouseCase{"menu_on_label", "Label4", "contextmenu", true},
                      MouseCase{"menu_on_button", "btnGo", "contextmenu", true},
                      MouseCase{"menu_in_field", "txtZeilen", "contextmenu", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KeysTest, AnOpenDialogKeepsTheKeysFromTheForm)
{
    // The dialog is put on the page by script and is unknown to the form, so an open dialog
    // element is by itself enough to hold the keys back.
    Eval("var dialog = document.createElement('dialog'); dialog.id = 'other'; dialog.setAttribute('open', '');"
         " document.body.appendChild(dialog)");
    EXPECT_FALSE(Press("Enter"));
    Eval("document.getElementById('other').remove()");
    EXPECT_EQ(pressed, "");
    // The same key works again once the dialog is gone, which shows that the dialog, and not a
    // lost focus, had stopped it.
    EXPECT_TRUE(Press("Enter"));
    EXPECT_EQ(pressed, "Los ");
}

} // namespace
