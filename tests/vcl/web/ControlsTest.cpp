// The web backend's controls on the page: captions with their access keys, the
// field's text, the canvas in device pixels, the error box, the busy cursor, the
// maker's page and the program's end.

#include "Page.h"

#include "Exceptions.h"
#include "Screen.h"
#include "Shell.h"

#include <emscripten.h>

#include <gtest/gtest.h>

// Declared here with C linkage so that the last test can call it directly, in place of the page's
// timer.
extern "C" void kolbrin_event_end();

namespace {

using ControlsTest = PageTest;

// One caption, whether the label has a control to hand the focus to, and the markup expected from
// both.
struct CaptionCase {
    const char* Name;
    const char* Caption;
    bool WithFocusControl;
    // As innerHTML gives it back, so an ampersand that shows as text is written &amp; here.
    const char* Html; // of the label's text
};

class CaptionTest : public PageTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, ShowsTheTextWithTheAccessKeyUnderlined)
{
    // Without a focus control there is nothing for an access key to reach, so the ampersands count
    // as plain text: "A & B &Zeilen" keeps both and underlines nothing.
    form->Label1->SetFocusControl(GetParam().WithFocusControl ? form->txtModul : nullptr);
    form->Label1->SetCaption(GetParam().Caption);
    EXPECT_EQ(Eval("document.getElementById('Label1').querySelector('.text').innerHTML"), GetParam().Html);
    // The caption reads back as it was set, ampersands included; the markup exists on the page
    // alone.
    EXPECT_EQ(form->Label1->Caption(), GetParam().Caption);
}

// A doubled ampersand shows as one and marks no key, so in "A&&B &Zeilen" the underlined letter is
// the Z. In wide_key the letter after the ampersand is two bytes of UTF-8 (octal 303 204), and
// both must land inside the u element. A lone ampersand at the end has no letter to mark and
// disappears.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest,
    ::testing::Values(CaptionCase{"first", "&Teiler", true, "<u>T</u>eiler"},
                      CaptionCase{"inside", "Gr\303\266\303\237e (&Pixel)", true, "Größe (<u>P</u>ixel)"},
                      CaptionCase{"doubled_before", "A&&B &Zeilen", true, "A&amp;B <u>Z</u>eilen"},
                      CaptionCase{"doubled_after", "&Zeilen && mehr", true, "<u>Z</u>eilen &amp; mehr"},
                      CaptionCase{"wide_key", "&\303\204rger", true, "<u>Ä</u>rger"},
                      CaptionCase{"last_alone", "Ende&", true, "Ende"},
                      CaptionCase{"none", "ohne", true, "ohne"},
                      CaptionCase{"no_focus_control", "A & B &Zeilen", false, "A &amp; B &amp;Zeilen"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ControlsTest, AFieldsTextIsUtf8BothWays)
{
    // The value is changed on the page behind the field's back, as typing does, so Text() has to
    // read the page and not a copy from the last SetText.
    Eval("document.getElementById('txtZeilen').value = 'Größe 12'");
    EXPECT_EQ(form->txtZeilen->Text(), "Gr\303\266\303\237e 12");
    // The euro sign is three bytes in UTF-8 but a single character on the page.
    form->txtZeilen->SetText("\342\202\254 3");
    EXPECT_EQ(Eval("document.getElementById('txtZeilen').value"), "€ 3");
    EXPECT_EQ(form->txtZeilen->Text(), "\342\202\254 3");
    form->txtZeilen->SetText("");
    EXPECT_EQ(form->txtZeilen->Text(), "");
}

TEST_F(ControlsTest, TheCanvasHasTheBoxsSizeInDevicePixels)
{
    // The box is 832 x 768 CSS pixels, so at 1.5 the canvas needs 832 * 1.5 = 1248 by 768 * 1.5 =
    // 1152 pixels, while its style keeps the CSS size.
    Eval("window.devicePixelRatio = 1.5; window.dispatchEvent(new window.Event('resize'))");
    EXPECT_EQ(Eval("document.getElementById('Bild').width + 'x' + document.getElementById('Bild').height"),
              "1248x1152");
    EXPECT_EQ(Eval("document.getElementById('Bild').style.width + ' ' + document.getElementById('Bild').style.height"),
              "832px 768px");
    EXPECT_EQ(form->Bild->Shown().Width(), 1248);
    // Where the product is no whole pixel, the nearest.
    Eval("window.devicePixelRatio = 1.25; window.innerWidth = 1001; window.dispatchEvent(new window.Event('resize'))");
    // The box starts 192 from the left, which leaves 1001 - 192 = 809 CSS pixels; 809 * 1.25 =
    // 1011.25.
    EXPECT_EQ(Eval("document.getElementById('Bild').width"), "1011");
    // Where the box's edge falls between two device pixels, the canvas starts on the
    // next one (212 of 211.2) and ends where the box does (1126 of 1126.4).
    Eval("window.devicePixelRatio = 1.1; window.innerWidth = 1024; window.dispatchEvent(new window.Event('resize'))");
    // 1126 - 212 = 914, whereas rounding the width by itself, 832 * 1.1 = 915.2, would give 915.
    EXPECT_EQ(Eval("document.getElementById('Bild').width"), "914");
    // The style holds CSS pixels, so it is multiplied back to device pixels; rounding to three
    // decimals removes the floating-point remainder.
    EXPECT_EQ(Eval("Math.round(parseFloat(document.getElementById('Bild').style.left) * 1.1 * 1000) / 1000"), "212");
    EXPECT_EQ(Eval("document.getElementById('Bild').style.top"), "0px");
}

TEST_F(ControlsTest, TheCanvasKeepsItsPictureAcrossAResize)
{
    TCanvas& canvas = form->Bild->Canvas();
    canvas.SetPixel(5, 5, clBlue);
    // At 600 the box is 408 wide, so the pixel at (5, 5) stays within it. Nothing is drawn between
    // the two resizes, and the picture has to last through both.
    Eval("window.innerWidth = 600; window.dispatchEvent(new window.Event('resize'))");
    Eval("window.innerWidth = 1024; window.dispatchEvent(new window.Event('resize'))");
    const PixelSurface shown = form->Bild->Shown();
    EXPECT_EQ(shown.Width(), 832);
    EXPECT_EQ(shown.At(5, 5), PixelSurface::FromRgb(0, 0, 255));
}

TEST_F(ControlsTest, AnExceptionInAHandlerOpensTheErrorBoxAndOkGivesTheFocusBack)
{
    form->btnGo->OnClick = [](TObject*) { throw EDivByZero(); };
    bool closePressed = false;
    form->btnClose->OnClick = [&](TObject*) { closePressed = true; };
    // Gives the focus a known place to return to. The click() below runs the handler without
    // moving the focus, so txtModul still has it when the box opens.
    form->txtModul->SetFocus();
    Eval("document.getElementById('btnGo').click()");
    EXPECT_EQ(Eval("document.getElementById('errorBox').open"), "true");
    EXPECT_EQ(Eval("document.getElementById('errorBox').getAttribute('role')"), "alertdialog");
    EXPECT_EQ(Eval("document.querySelector('#errorBox .caption').textContent"), "Vevedede");
    EXPECT_EQ(Eval("document.querySelector('#errorBox .message').textContent"), "Division by zero.");
    EXPECT_EQ(Eval("document.activeElement.textContent"), "OK");
    // Esc is the box's meanwhile, not the form's.
    EXPECT_TRUE(Press("Escape"));
    // btnClose is the button Esc presses on the form, so this handler would have run if the key
    // had got past the box.
    EXPECT_FALSE(closePressed);
    EXPECT_EQ(Eval("document.getElementById('errorBox').open"), "false");
    EXPECT_EQ(FocusedId(), "txtModul");
}

TEST_F(ControlsTest, EnterAndSpacePressOkToo)
{
    for (const char* key : {"Enter", " "}) {
        SCOPED_TRACE(key);
        // ShowException returns while the box is still open, which lets the same loop press the
        // key that closes it. Each round opens the box afresh.
        application->ShowException(Exception("Zu viele Zeilen"));
        Press(key);
        EXPECT_EQ(Eval("document.getElementById('errorBox').open"), "false");
    }
}

TEST_F(ControlsTest, TheBusyCursorCoversThePage)
{
    // The cursor shows as a class on the page's root element, and going back to crDefault has to
    // take it off again.
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(Eval("document.documentElement.classList.contains('busy')"), "true");
    Screen->SetCursor(crDefault);
    EXPECT_EQ(Eval("document.documentElement.classList.contains('busy')"), "false");
}

TEST_F(ControlsTest, TheMakersPageOpensInANewTabWithoutTheOpener)
{
    // Replaces the browser's function with one that notes its arguments, so no tab opens and one
    // comparison covers the address, the target and the features.
    Eval("window.open = function() { window.opened = Array.from(arguments).join(' | '); }");
    ShellOpen("https://www.example.org/kolbrin");
    EXPECT_EQ(Eval("window.opened"), "https://www.example.org/kolbrin | _blank | noopener,noreferrer");
}

TEST_F(ControlsTest, ClosingTheMainFormEndsTheProgramOnceTheEventIsHandled)
{
    bool closed = false;
    // The handler belongs to a button of the form being closed, so Close() must leave the form
    // standing until the handler has returned. The flag becomes true only if frmMain is still on
    // the page after that call.
    form->btnClose->OnClick = [&](TObject*) {
        form->Close();
        // Still there while its own handler runs.
        closed = Eval("document.getElementById('frmMain') !== null") == "true";
    };
    Eval("document.getElementById('btnClose').click()");
    EXPECT_TRUE(closed);
    // jsdom's window would go, and the test's document with it.
    Eval("window.close = function() { window.closeTried = true; }");
    kolbrin_event_end(); // what the page's timer calls
    EXPECT_EQ(Eval("window.closeTried"), "true");
    EXPECT_EQ(Eval("document.getElementById('frmMain')"), "null");
    EXPECT_EQ(Eval("document.querySelector('#ended h1').textContent"), "Kolbrin wurde beendet.");
    EXPECT_EQ(Eval("document.activeElement.textContent"), "Neu starten");
    // No form takes keys any more.
    EXPECT_FALSE(Press("Enter"));
}

} // namespace
