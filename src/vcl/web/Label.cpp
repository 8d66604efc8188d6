/*
 * Keeps a caption with its wrapping and focus settings, and has ShowText write them to the page's
 * element whenever one changes. Heights are not kept: the page measures the element's text at each
 * request. A click on the element arrives in Clicked, which fires OnClick.
 */
#include "Label.h"

#include "Dom.h"
#include "EventHandler.h"

#include <algorithm>

TLabel::TLabel(TWinControl* parent, std::string name) : TControl(parent, std::move(name), "div")
{
    Attribute("class", "label");
    Dom::Listen(Handle(), "click");
    SetAutoSize(true);
}

void TLabel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    ShowText();
}

bool TLabel::Fits(const std::string& text, int lines) const
{
    return Dom::TextLines(Handle(), text) <= lines;
}

void TLabel::SetAutoSize(bool value)
{
    autoSize_ = value;
    // The stored size stays in the style, under the content's own where that rules.
    Attribute("data-autosize", value ? "" : nullptr);
    ShowText();
}

void TLabel::SetWordWrap(bool value)
{
    wordWrap_ = value;
    ShowText();
}

void TLabel::SetFocusControl(TControl* control)
{
    focusControl_ = control;
    Retag(control ? "label" : "div");
    Attribute("for", control ? control->Id().c_str() : nullptr);
    ShowText();
}

void TLabel::AnnouncedChanged()
{
    Attribute("aria-live", Announced() ? "polite" : nullptr);
}

void TLabel::LinkChanged()
{
    Attribute("role", Link() ? "link" : nullptr);
}

void TLabel::Clicked()
{
    FireEvent(OnClick, this);
}

int TLabel::NarrowHeight(int width, int room) const
{
    if (autoSize_)
        return kolbrin_dom_text_height(Handle(), 0, 0);
    // A single unwrapped line gains nothing from the width, so it takes the room offered.
    if (!wordWrap_)
        return room;
    if (Announced()) {
        const int line = kolbrin_dom_text_height(Handle(), width, 1);
        // Whole lines only: a room of 50 with lines of 16 gives three, a room of 10 still one. A
        // line height of 0 must not become the divisor.
        return line > 0 ? kolbrin_dom_text_height(Handle(), width, std::max(1, room / line)) : room;
    }
    return kolbrin_dom_text_height(Handle(), width, 0);
}

int TLabel::StoredContentHeight() const
{
    return autoSize_ ? kolbrin_dom_text_height(Handle(), 0, 0) : 0;
}

void TLabel::ShowText()
{
    // AutoSize overrules word wrap.
    Style("white-space", wordWrap_ && !autoSize_ ? "normal" : "nowrap");
    ShowCaption(caption_, focusControl_ != nullptr);
}
