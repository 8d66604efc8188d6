#include "Control.h"

#include "AccessKeys.h"
#include "Dom.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

std::unordered_map<int, TControl*>& Registry()
{
    static std::unordered_map<int, TControl*> controls;
    return controls;
}

std::string Px(int pixels)
{
    return std::to_string(pixels) + "px";
}

// The length of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead)
{
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

} // namespace

TControl::TControl(TWinControl* parent, std::string name, const char* tag)
    : handle_(Dom::Create(parent ? parent->Handle() : 0, tag, name)),
      name_(std::move(name)),
      parent_(parent)
{
    Registry()[handle_] = this;
    if (parent)
        font_ = parent->Font();
}

TControl::~TControl()
{
    Registry().erase(handle_);
    kolbrin_dom_remove(handle_);
}

TControl* TControl::FromHandle(int handle)
{
    const auto found = Registry().find(handle);
    return found == Registry().end() ? nullptr : found->second;
}

void TControl::SetName(std::string name)
{
    name_ = std::move(name);
    Attribute("id", name_.c_str());
}

TControl& TControl::TopLevel()
{
    TControl* control = this;
    while (control->parent_)
        control = control->parent_;
    return *control;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    Style("left", Px(left));
    Style("top", Px(top));
    Style("width", Px(width));
    Style("height", Px(height));
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Resized();
}

TControl::TPoint TControl::PageOrigin() const
{
    TPoint origin;
    for (const TControl* control = this; control; control = control->parent_) {
        origin.X += control->left_;
        origin.Y += control->top_;
    }
    return origin;
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    Style("font-family", font.CssFamilies());
    Style("font-size", Px(font.Height));
    Style("font-weight", font.Bold ? "bold" : "normal");
    Style("text-decoration", font.Underline ? "underline" : "none");
    Style("color", font.Color ? CssColor(*font.Color) : "inherit");
}

void TControl::SetVisible(bool visible)
{
    visible_ = visible;
    Attribute("hidden", visible ? nullptr : "");
}

bool TControl::Showing() const
{
    for (const TControl* control = this; control; control = control->parent_)
        if (!control->visible_)
            return false;
    return true;
}

void TControl::SetCursor(TControlCursor cursor)
{
    Style("cursor", cursor == TControlCursor::HandPoint ? "pointer" : "default");
}

void TControl::SetAccessibleName(const std::string& name)
{
    Attribute("aria-label", name.c_str());
}

void TControl::Style(const char* property, const std::string& value)
{
    Dom::Style(handle_, property, value);
}

void TControl::Attribute(const char* name, const char* value)
{
    Dom::Attribute(handle_, name, value);
}

void TControl::ShowCaption(const std::string& caption, bool marksAccessKey)
{
    const std::string_view text = caption;
    for (std::size_t i = 0; marksAccessKey && i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        const std::size_t length = CharacterLength(static_cast<unsigned char>(text[i + 1]));
        const std::string key(text.substr(i + 1, length));
        Dom::Text(handle_, CaptionText(text.substr(0, i), true), key,
                  CaptionText(text.substr(std::min(text.size(), i + 1 + length)), true));
        return;
    }
    Dom::Text(handle_, CaptionText(text, marksAccessKey));
}

void TControl::Retag(const char* tag)
{
    Dom::Retag(handle_, tag);
}

void TWinControl::SetBoxLayout(TOrientation orientation, std::vector<TLayoutItem> items)
{
    orientation_ = orientation;
    layout_ = std::move(items);
    Resized();
}

void TWinControl::Resized()
{
    if (layout_.empty())
        return;
    const int inset = LayoutInset();
    std::vector<BoxItemLimits> limits;
    for (const TLayoutItem& item : layout_)
        limits.push_back(item.Limits);
    const std::vector<TBounds> places =
        PlaceInBox(orientation_ == Horizontal, {inset, inset, Width() - 2 * inset, Height() - 2 * inset}, limits);
    for (std::size_t i = 0; i < layout_.size(); ++i)
        layout_[i].Control->SetBounds(places[i].Left, places[i].Top, places[i].Width, places[i].Height);
}
