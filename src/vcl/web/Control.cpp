/*
 * Keeps a tree of controls in step with the page: a control owns one DOM element, and a registry
 * maps the element's integer handle back to the object. SetBounds records the stored bounds and
 * hands them to Place, which writes the styles, notes the actual position and calls Resized; in a
 * container that places the children in turn, so one call lays out the tree below it. Font sizes
 * and placing both follow Arrangement(), looked up through the parents. When it is narrow,
 * containers measure their children with NarrowHeight before placing them.
 */
#include "Control.h"

#include "AccessKeys.h"
#include "Contrast.h"
#include "ControlRegistry.h"
#include "Dom.h"
#include "Face.h"

#include <algorithm>

namespace {

using Registry = TControlRegistry<int, TControl>;

std::string Px(int pixels)
{
    return std::to_string(pixels) + "px";
}

} // namespace

// Members are initialised in the order of their declaration, so handle_ is made from the name
// before name_ moves it away.
TControl::TControl(TWinControl* parent, std::string name, const char* tag)
    : handle_(Dom::Create(parent ? parent->Handle() : 0, tag, name)),
      name_(std::move(name)),
      parent_(parent)
{
    Registry::Add(handle_, this);
    // A copy taken once: a later SetFont on the parent does not reach font_, so the parent's font
    // has to be set before its children are made.
    if (parent)
        font_ = parent->Font();
}

TControl::~TControl()
{
    // Unregistered first, so that FromHandle no longer finds a control whose element is going.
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
    // Only this method changes stored_. Place leaves it alone, so a control moved by the narrow
    // arrangement can return to its stored place.
    stored_ = {left, top, width, height};
    Place(stored_);
}

void TControl::Place(const TBounds& bounds)
{
    Style("left", Px(bounds.Left));
    Style("top", Px(bounds.Top));
    Style("width", Px(bounds.Width));
    Style("height", Px(bounds.Height));
    left_ = bounds.Left;
    top_ = bounds.Top;
    width_ = bounds.Width;
    height_ = bounds.Height;
    // Comes last because a container's Resized reads the new Width() and Height() to place its
    // children.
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
    ownFont_ = true;
    Style("font-family", font.CssFamilies());
    ShowFontHeight();
    Style("font-weight", font.Bold ? "bold" : "normal");
    Style("text-decoration", font.Underline ? "underline" : "none");
    // A stored colour too faint on the face (the message line's pure red) is shown
    // in the nearest shade of its hue that reads.
    Style("color", font.Color ? CssColor(Legible(*font.Color, FaceColor, NormalTextContrast)) : "inherit");
}

void TControl::ShowFontHeight()
{
    // The arrangement sets a floor, not a size: with a floor of 16, a height of 13 is shown as 16,
    // and a control's own height of 20 stays 20.
    const TArrangement& arrangement = Arrangement();
    const int target = TakesInput() ? arrangement.TargetFontHeight : arrangement.TextFontHeight;
    // A control whose font is its parent's inherits its size, as laid out.
    if (target > font_.Height || ownFont_)
        Style("font-size", Px(std::max(font_.Height, target)));
    else
        Style("font-size", "");
}

const TArrangement& TControl::Arrangement() const
{
    // Ends the walk at a control without a parent that does not override this: not narrow, and
    // every floor 0. Static, because a reference to it is returned.
    static const TArrangement stored;
    return parent_ ? parent_->Arrangement() : stored;
}

int TControl::NarrowHeight(int, int room) const
{
    // With a TargetHeight of 44, a control that takes input gets 44 where the room is 25, but
    // keeps a room of 60.
    return TakesInput() ? std::max(room, Arrangement().TargetHeight) : room;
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
    // Where no access key is marked, the caption is passed on unsplit, so an "&" in it is ordinary
    // text.
    const AccessKeyParts parts = marksAccessKey ? SplitAtAccessKey(caption) : AccessKeyParts{caption, "", ""};
    Dom::Text(handle_, parts.Before, parts.Key, parts.After);
}

void TControl::Retag(const char* tag)
{
    Dom::Retag(handle_, tag);
}

void TWinControl::PlaceControls(int width, int height)
{
    const bool narrow = Arrangement().Narrow;
    const std::vector<TLayoutItem>& items = LayoutItems();
    if (items.empty()) {
        const Reflowed reflowed = narrow ? ReflowControls(width) : Reflowed{};
        // Places has one entry for each control, in the same order, but is empty unless narrow, so
        // it must not be indexed otherwise.
        for (std::size_t i = 0; i < Controls().size(); ++i)
            Controls()[i]->Place(narrow ? reflowed.Places[i] : Controls()[i]->StoredBounds());
        return;
    }
    const int inset = LayoutInset();
    // A box of 200 x 100 with an inset of 5 leaves an area of 190 x 90 at 5, 5.
    const TBounds area{inset, inset, width - 2 * inset, height - 2 * inset};
    const std::vector<TBounds> places = narrow ? PlaceInBox(Across(), area, NarrowLimits(area.Width))
                                               : LayoutPlaces(area, [](int limit) { return limit; });
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].Control->Place(places[i]);
}

int TWinControl::NarrowHeight(int width, int) const
{
    if (LayoutItems().empty())
        return ReflowControls(width).Height;
    const int inset = LayoutInset();
    const std::vector<BoxItemLimits> limits = NarrowLimits(width - 2 * inset);
    int height = 0;
    // The area's height is 0 because only the widths of these places are used.
    if (Across()) {
        // A row is as high as its highest item at the width it gets.
        const std::vector<TBounds> places = PlaceInBox(true, {0, 0, width - 2 * inset, 0}, limits);
        for (std::size_t i = 0; i < places.size(); ++i)
            height = std::max(height, LayoutItems()[i].Control->NarrowHeight(places[i].Width, 0));
    } else {
        // Items that need 30 and 50 inside an inset of 4 make a height of 88.
        for (const BoxItemLimits& item : limits)
            height += item.Minimum;
    }
    return height + 2 * inset;
}

int TWinControl::StoredContentHeight() const
{
    int height = 0;
    if (LayoutItems().empty()) {
        // As far down as the controls reach.
        for (const auto& control : Controls()) {
            const TBounds& stored = control->StoredBounds();
            // A control at 100 with a stored height of 20 whose content needs 35 reaches down to
            // 135.
            height = std::max(height, stored.Top + std::max(stored.Height, control->StoredContentHeight()));
        }
        return height;
    }
    for (const TLayoutItem& item : LayoutItems()) {
        const int needed = std::max(item.Limits.Minimum, item.Control->StoredContentHeight());
        height = Orientation() == Vertical ? height + needed : std::max(height, needed);
    }
    return height + 2 * LayoutInset();
}

bool TWinControl::Across() const
{
    // The top-level row turns into a column.
    return Orientation() == Horizontal && (Parent() || !Arrangement().Narrow);
}

std::vector<BoxItemLimits> TWinControl::NarrowLimits(int width) const
{
    std::vector<BoxItemLimits> limits;
    for (const TLayoutItem& item : LayoutItems()) {
        if (Across()) {
            // Limits along a row are widths, which the narrow arrangement leaves as they are.
            limits.push_back(item.Limits);
            continue;
        }
        // A room of 0 asks for what the control itself needs, without its stored height.
        const int needed = item.Control->NarrowHeight(width, 0);
        // The maximum is raised too, so that it never falls below the need: limits of 20 and 30
        // with a need of 44 become 44 and 44, while 20 and 100 become 44 and 100.
        if (Orientation() == Vertical)
            limits.push_back({std::max(item.Limits.Minimum, needed), std::max(item.Limits.Maximum, needed)});
        else
            // The row's limits were widths: what needs a height gets it in the
            // column, and what needs none (the picture) takes the rest.
            limits.push_back(needed > 0 ? BoxItemLimits{needed, needed} : BoxItemLimits{Arrangement().RestHeight});
    }
    return limits;
}

Reflowed TWinControl::ReflowControls(int width) const
{
    std::vector<ReflowItem> items;
    for (const auto& control : Controls())
        items.push_back({control->StoredBounds(), control->SizedByContent()});
    // The index is used on Controls(), so the items must match it one for one. A container among
    // them reflows its own children at the width it is offered, so heights are worked out from the
    // innermost controls outwards.
    return Reflow(items, width, [this](std::size_t i, int itemWidth, int room) {
        return Controls()[i]->NarrowHeight(itemWidth, room);
    });
}
