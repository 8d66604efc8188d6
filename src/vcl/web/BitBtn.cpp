/*
 * Backs a button with a <button> element and turns its DOM clicks into OnClick. The constructor
 * subscribes to the click, Clicked lets it through only while the button is enabled and showing,
 * and Click fires the event without that check.
 */
#include "BitBtn.h"

#include "Dom.h"
#include "EventHandler.h"
#include "Graphics.h"

#include <cstdint>
#include <string>
#include <vector>

TBitBtn::TBitBtn(TWinControl* parent, std::string name) : TControl(parent, std::move(name), "button")
{
    // Without this type HTML makes a button a submit button.
    Attribute("type", "button");
    Dom::Listen(Handle(), "click");
}

void TBitBtn::SetCaption(const std::string& caption)
{
    ShowCaption(caption, false);
}

void TBitBtn::SetGlyph(const TPicture& glyph)
{
    std::vector<std::uint32_t> pixels;
    ToCanvasPixels(glyph.Surface(), pixels);
    kolbrin_dom_glyph(Handle(), pixels.data(), glyph.Surface().Width(), glyph.Surface().Height());
}

void TBitBtn::BringToFront()
{
    // Above every sibling that was brought to the front before.
    static int front = 0;
    // The counter is common to all buttons and only rises: the first call gives 1, the next 2.
    Style("z-index", std::to_string(++front));
}

void TBitBtn::Click()
{
    FireEvent(OnClick, this);
}

void TBitBtn::Clicked()
{
    if (enabled_ && Showing())
        Click();
}

bool TBitBtn::Focused() const
{
    return kolbrin_dom_focused() == Handle();
}

void TBitBtn::FocusForm()
{
    kolbrin_dom_focus(TopLevel().Handle(), false);
}

void TBitBtn::Enable(bool enabled)
{
    enabled_ = enabled;
    Attribute("disabled", enabled ? nullptr : "");
}
