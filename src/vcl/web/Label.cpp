#include "Label.h"

#include "Dom.h"
#include "EventHandler.h"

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

void TLabel::ShowText()
{
    Style("white-space", wordWrap_ && !autoSize_ ? "normal" : "nowrap");
    ShowCaption(caption_, focusControl_ != nullptr);
}
