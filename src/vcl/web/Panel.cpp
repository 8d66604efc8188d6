/*
 * Draws a panel's bevels as inset box shadows, the outer one on the panel's own element and the
 * inner one on a child element, and gives the layout an inset that keeps the contents inside them.
 */
#include "Panel.h"

#include "Dom.h"

namespace {

// A one-pixel bevel along the inside of an element's edge.
const char* BevelShadow(TPanel::TBevelCut cut)
{
    switch (cut) {
    case TPanel::bvRaised:
        return "inset 1px 1px 0 #FFFFFF, inset -1px -1px 0 #A0A0A0";
    case TPanel::bvLowered:
        return "inset 1px 1px 0 #A0A0A0, inset -1px -1px 0 #FFFFFF";
    case TPanel::bvNone:
        break;
    }
    return "none";
}

} // namespace

TPanel::TPanel(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name), "div")
{
    Attribute("class", "panel");
    ShowBevels();
}

TPanel::~TPanel()
{
    if (innerBevel_)
        kolbrin_dom_remove(innerBevel_);
}

void TPanel::BevelsChanged()
{
    ShowBevels();
    Resized();
}

void TPanel::SetCaption(const std::string& caption)
{
    ShowCaption(caption, false);
}

int TPanel::LayoutInset() const
{
    return Insets().Content;
}

void TPanel::ShowBevels()
{
    Style("box-shadow", BevelShadow(BevelOuter()));
    // A panel that never had an inner bevel gets no extra element. Once made, the element stays,
    // and bvNone just turns its shadow to "none".
    if (BevelInner() == bvNone && !innerBevel_)
        return;
    if (!innerBevel_) {
        innerBevel_ = Dom::Create(Handle(), "div", "");
        Dom::Attribute(innerBevel_, "class", "bevel");
    }
    const std::string at = std::to_string(Insets().InnerBevel) + "px";
    Dom::Style(innerBevel_, "inset", at);
    Dom::Style(innerBevel_, "box-shadow", BevelShadow(BevelInner()));
}
