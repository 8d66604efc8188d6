#include "Control.h"

#include "AccessKeys.h"
#include "Contrast.h"
#include "ControlRegistry.h"
#include "Dom.h"
#include "Face.h"

namespace {

using Registry = TControlRegistry<int, TControl>;

std::string Px(int pixels)
{
    return std::to_string(pixels) + "px";
}

} // namespace

TControl::TControl(TWinControl* parent, std::string name, const char* tag)
    : handle_(Dom::Create(parent ? parent->Handle() : 0, tag, name)),
      name_(std::move(name)),
      parent_(parent)
{
    Registry::Add(handle_, this);
    if (parent)
        font_ = parent->Font();
}

TControl::~TControl()
{
    Registry::Remove(handle_);
    kolbrin_dom_remove(handle_);
}

TControl* TControl::FromHandle(int handle)
{
    return Registry::Find(handle);
}

void TControl::SetName(std::string name)
{
    name_ = std::move(name);
    Attribute("id", name_.c_str());
}

TControl& TControl::TopLevel()
{
    return TopLevelOf(*this);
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

TPoint TControl::PageOrigin() const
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
    // A stored colour too faint on the face (the message line's pure red) is shown
    // in the nearest shade of its hue that reads.
    Style("color", font.Color ? CssColor(Legible(*font.Color, FaceColor, NormalTextContrast)) : "inherit");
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
    const AccessKeyParts parts = marksAccessKey ? SplitAtAccessKey(caption) : AccessKeyParts{caption, "", ""};
    Dom::Text(handle_, parts.Before, parts.Key, parts.After);
}

void TControl::Retag(const char* tag)
{
    Dom::Retag(handle_, tag);
}

void TWinControl::Resized()
{
    const std::vector<TLayoutItem>& items = LayoutItems();
    if (items.empty())
        return;
    const int inset = LayoutInset();
    const std::vector<TBounds> places =
        LayoutPlaces({inset, inset, Width() - 2 * inset, Height() - 2 * inset}, [](int limit) { return limit; });
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].Control->SetBounds(places[i].Left, places[i].Top, places[i].Width, places[i].Height);
}
