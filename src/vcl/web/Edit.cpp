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
    // Written with its terminating NUL, which the string's own takes.
    kolbrin_dom_value(Handle(), text.data(), int(text.size()) + 1);
    return text;
}

void TEdit::SetText(const std::string& text)
{
    kolbrin_dom_set_value(Handle(), text.c_str());
}

void TEdit::SetFocus()
{
    kolbrin_dom_focus(Handle(), true);
}
