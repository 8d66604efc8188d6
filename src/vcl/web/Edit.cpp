#include "Edit.h"

#include "Dom.h"

TEdit::TEdit(TWinControl* parent, std::string name) : TControl(parent, std::move(name), "input")
{
    Attribute("type", "text");
    Attribute("spellcheck", "false");
    Attribute("autocomplete", "off");
}

std::string TEdit::Text() const
{
    std::string text(std::size_t(kolbrin_dom_value_length(Handle())), '\0');
    text.resize(std::size_t(kolbrin_dom_value(Handle(), text.data(), int(text.size()))));
    return text;
}

void TEdit::SetText(const std::string& text)
{
    Dom::SetValue(Handle(), text);
}

void TEdit::SetFocus()
{
    kolbrin_dom_focus(Handle(), true);
}
