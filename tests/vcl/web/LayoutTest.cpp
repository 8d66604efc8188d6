// The stored layout as the web backend builds it: an element per control under its
// name, placed in CSS pixels by the stored bounds and the box layouts inside the
// browser's window (jsdom's is 1024 x 768), with the layout's texts and fonts.

#include "Page.h"

#include <gtest/gtest.h>

namespace {

using LayoutTest = PageTest;

struct Placed {
    const char* Id;
    const char* Tag;
    const char* Left;
    const char* Top;
    const char* Width;
    const char* Height;
};

TEST_F(LayoutTest, EveryControlIsAnElementOfItsKindAtItsPlace)
{
    const Placed placed[] = {
        {"frmMain", "DIV", "0px", "0px", "1024px", "768px"},
        // Inside pnlLeft's raised bevel and its border of 4.
        {"pnlLeft", "DIV", "0px", "0px", "192px", "768px"},
        {"pnlTitle", "DIV", "5px", "5px", "182px", "49px"},
        {"pnlParams", "DIV", "5px", "54px", "182px", "673px"},
        {"pnlButtons", "DIV", "5px", "727px", "182px", "36px"},
        {"Bild", "CANVAS", "192px", "0px", "832px", "768px"},
        {"txtZeilen", "INPUT", "0px", "136px", "177px", "21px"},
        {"Label4", "DIV", "0px", "0px", "182px", "113px"},
        {"Label2", "LABEL", "0px", "120px", "0px", "0px"},
        {"btnGo", "BUTTON", "8px", "6px", "75px", "25px"},
        {"btnClose", "BUTTON", "96px", "6px", "75px", "25px"},
    };
    for (const Placed& control : placed) {
        SCOPED_TRACE(control.Id);
        const std::string element = std::string("document.getElementById('") + control.Id + "')";
        EXPECT_EQ(Eval(element + ".tagName"), control.Tag);
        EXPECT_EQ(Eval(element + ".style.left + ' ' + " + element + ".style.top"),
                  std::string(control.Left) + " " + control.Top);
        EXPECT_EQ(Eval(element + ".style.width + ' ' + " + element + ".style.height"),
                  std::string(control.Width) + " " + control.Height);
    }
    // Each control inside its parent of the layout.
    EXPECT_EQ(Eval("document.getElementById('txtZeilen').parentNode.id"), "pnlParams");
    EXPECT_EQ(Eval("document.getElementById('btnGo').parentNode.id"), "pnlButtons");
}

TEST_F(LayoutTest, TextsRolesAndStatesAreTheLayouts)
{
    EXPECT_EQ(Eval("document.title"), "Kolbrin");
    EXPECT_EQ(Eval("document.getElementById('pnlTitle').textContent"), "Kolbrin");
    EXPECT_EQ(Eval("document.getElementById('txtZeilen').value + ' ' + document.getElementById('txtModul').value"
                   " + ' ' + document.getElementById('txtPSize').value"),
              "100 14 5");
    EXPECT_EQ(Eval("document.getElementById('txtZeilen').type"), "text");
    // A label with a field to focus names it, its access key underlined.
    EXPECT_EQ(Eval("document.getElementById('Label2').htmlFor"), "txtZeilen");
    EXPECT_EQ(Eval("document.getElementById('Label2').textContent"), "Anzahl der zu berechnenden Zeilen");
    EXPECT_EQ(Eval("document.getElementById('Label2').querySelector('u').textContent"), "Z");
    EXPECT_EQ(Eval("document.getElementById('Label3').textContent"), "Größe der Markierung (Pixel)");
    EXPECT_EQ(Eval("document.getElementById('btnGo').textContent"), "Los");
    EXPECT_EQ(Eval("document.getElementById('btnGo').querySelector('img.glyph').width"), "18");
    EXPECT_EQ(Eval("document.getElementById('btnGo').hasAttribute('accesskey')"), "false");
    EXPECT_EQ(Eval("document.getElementById('btnStop').hidden + ' ' + document.getElementById('btnGo').hidden"),
              "true false");
    EXPECT_EQ(Eval("document.getElementById('lblMsg').getAttribute('aria-live')"), "polite");
    EXPECT_EQ(Eval("document.getElementById('lblMorvane').getAttribute('role')"), "link");
    EXPECT_EQ(Eval("document.getElementById('lblMorvane').style.cursor"), "pointer");
    EXPECT_EQ(Eval("document.getElementById('Bild').getAttribute('role')"), "img");
    EXPECT_EQ(Eval("document.getElementById('Bild').getAttribute('aria-label')"), "Pascal'sches Dreieck");
    EXPECT_EQ(Eval("document.getElementById('frmMain').getAttribute('tabindex')"), "-1");
    EXPECT_EQ(Eval("document.getElementById('frmMain').getAttribute('role')"), "main");
}

TEST_F(LayoutTest, FontsNameTheWindowsFaceThenTheLayoutsFamily)
{
    const std::string title = "document.getElementById('pnlTitle').style";
    EXPECT_EQ(Eval(title + ".fontFamily"), "\"Arial\", \"Liberation Sans\", \"DejaVu Sans\", sans-serif");
    EXPECT_EQ(Eval(title + ".fontSize + ' ' + " + title + ".fontWeight + ' ' + " + title + ".color"),
              "19px bold rgb(0, 0, 255)");
    const std::string message = "document.getElementById('lblMsg').style";
    EXPECT_EQ(Eval(message + ".fontFamily"), "\"MS Sans Serif\", \"Liberation Sans\", \"DejaVu Sans\", sans-serif");
    // The stored pure red reads on the face only a shade darker.
    EXPECT_EQ(Eval(message + ".fontSize + ' ' + " + message + ".color"), "13px rgb(221, 0, 0)");
    EXPECT_EQ(Eval("document.getElementById('lblMorvane').style.textDecoration"), "underline");
    EXPECT_EQ(Eval("document.getElementById('frmMain').style.fontSize"), "11px");
}

TEST_F(LayoutTest, TheWindowsSizeIsTheBrowsersAndFollowsIt)
{
    Eval("window.innerWidth = 800; window.innerHeight = 500; window.dispatchEvent(new window.Event('resize'))");
    EXPECT_EQ(Eval("document.getElementById('frmMain').style.width"), "800px");
    EXPECT_EQ(Eval("document.getElementById('Bild').style.width + ' ' + document.getElementById('Bild').height"),
              "608px 500");
    EXPECT_EQ(Eval("document.getElementById('pnlButtons').style.top"), "459px");
}

// Narrower than the stored width, the column stands above the picture, which takes
// the whole width; what is pressed or typed into is of the least target size (no
// coarse pointer here) in 16 pixels, the other texts in 13 at least. Wide again,
// every element is styled as before.
TEST_F(LayoutTest, ANarrowWindowPutsTheColumnAboveThePictureAndWideAgainAllAsStored)
{
    const std::string styles = "Array.from(document.querySelectorAll('.form, .form *'))"
                               ".map(e => (e.id || e.tagName) + ' ' + e.style.cssText).join('\\n')";
    const std::string stored = Eval(styles);
    Eval("window.innerWidth = 390; window.innerHeight = 844; window.dispatchEvent(new window.Event('resize'))");
    const struct {
        const char* Id;
        const char* Bounds;
    } narrow[] = {
        {"pnlLeft", "0px 0px 390px"},
        {"pnlParams", "5px 54px 380px"},
        // jsdom lays out no text: the labels take no height, the fields 24 each, the
        // stored gaps between (7 below the description, 16 below a label, 11 below a field).
        {"txtZeilen", "0px 23px 370px"},
        {"txtModul", "0px 74px 370px"},
        {"btnGo", "17px 6px 159px"},
        {"btnClose", "204px 6px 159px"},
    };
    const auto bounds = [](const char* id) {
        const std::string style = std::string("document.getElementById('") + id + "').style";
        return Eval(style + ".left + ' ' + " + style + ".top + ' ' + " + style + ".width");
    };
    for (const auto& control : narrow) {
        SCOPED_TRACE(control.Id);
        EXPECT_EQ(bounds(control.Id), control.Bounds);
    }
    EXPECT_EQ(Eval("document.getElementById('txtZeilen').style.height + ' ' + document.getElementById('btnGo').style.height"),
              "24px 25px");
    EXPECT_EQ(Eval("document.getElementById('txtZeilen').style.fontSize + ' ' + document.getElementById('btnGo').style.fontSize"
                   " + ' ' + document.getElementById('Label2').style.fontSize"),
              "16px 16px 13px");
    const std::string pnlLeft = "document.getElementById('pnlLeft').style.height";
    EXPECT_EQ(Eval("document.getElementById('Bild').style.left + ' ' + document.getElementById('Bild').style.top + ' ' +"
                   " document.getElementById('Bild').style.width + ' ' + (parseInt(" + pnlLeft + ") + "
                   "parseInt(document.getElementById('Bild').style.height))"),
              "0px " + Eval(pnlLeft) + " 390px 844");

    Eval("window.innerWidth = 1024; window.innerHeight = 768; window.dispatchEvent(new window.Event('resize'))");
    EXPECT_EQ(Eval(styles), stored);
}

// Lower than the arrangement needs, the form scrolls, its controls laid out in the
// height they need: the stored column 440 (the message line's stored 81 pixels
// reach 345 down the parameters' panel, between the title's 49 and the buttons'
// 36 inside the bevel's 5), the picture beside it as high; the narrow column with
// 200 of the picture below it. Where the window is as high, nothing scrolls.
TEST_F(LayoutTest, AWindowLowerThanTheArrangementNeedsScrollsToAllOfIt)
{
    const struct {
        int Width, Height;
        const char* Overflow;
        const char* Column; // pnlLeft's top and height, then the picture's
        const char* Picture;
    } cases[] = {
        {800, 300, "scroll", "0px 440px", "0px 440px"},
        {800, 439, "scroll", "0px 440px", "0px 440px"},
        {800, 440, "", "0px 440px", "0px 440px"},
        {800, 500, "", "0px 500px", "0px 500px"},
        {360, 320, "scroll", "0px COLUMN", "COLUMN 200px"},
    };
    const auto place = [](const char* id) {
        const std::string style = std::string("document.getElementById('") + id + "').style";
        return Eval(style + ".top + ' ' + " + style + ".height");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
        Eval("window.innerWidth = " + std::to_string(c.Width) + "; window.innerHeight = " + std::to_string(c.Height) +
             "; window.dispatchEvent(new window.Event('resize'))");
        EXPECT_EQ(Eval("document.getElementById('frmMain').style.overflowY"), c.Overflow);
        EXPECT_EQ(Eval("document.getElementById('frmMain').style.height"), std::to_string(c.Height) + "px");
        const std::string column = Eval("document.getElementById('pnlLeft').style.height");
        const auto expected = [&column](std::string text) {
            if (const auto at = text.find("COLUMN"); at != std::string::npos)
                text.replace(at, 6, column);
            return text;
        };
        EXPECT_EQ(place("pnlLeft"), expected(c.Column));
        EXPECT_EQ(place("Bild"), expected(c.Picture));
    }
}

} // namespace
