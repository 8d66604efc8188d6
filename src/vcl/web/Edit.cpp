#include "Edit.h"

#include "Dom.h"

TEdit::TEdit(TWinControl* parent, std::string name) : TControl(parent, std::move(name), "input")
{
    Attribute("type", "text");
    Attribute("spellcheck", "false");
    Attribute("autocomplete", "off");
    // The program's fields all take whole numbers, the divisor a negative one too: an
    // on-screen keyboard of digits and the minus sign, whose Enter runs. It stays a
    // text field, so that whatever is typed reaches the program's own checks as typed.
    Attribute("inputmode", "numeric");
    Attribute("enterkeyhint", "go");
    Attribute("autocapitalize", "off");
    Attribute("autocorrect", "off");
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
