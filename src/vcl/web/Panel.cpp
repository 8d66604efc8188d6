#include "Panel.h"

#include "Dom.h"
#include "PanelInsets.h"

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

void TPanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    ShowBevels();
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    ShowBevels();
}

void TPanel::SetBorderWidth(int width)
{
    borderWidth_ = width;
    ShowBevels();
    Resized();
}

void TPanel::SetCaption(const std::string& caption)
{
    ShowCaption(caption, false);
}

int TPanel::LayoutInset() const
{
    return PanelInsetsOf(bevelOuter_ != bvNone, borderWidth_, bevelInner_ != bvNone).Content;
}

void TPanel::ShowBevels()
{
    Style("box-shadow", BevelShadow(bevelOuter_));
    if (bevelInner_ == bvNone && !innerBevel_)
        return;
    if (!innerBevel_) {
        innerBevel_ = Dom::Create(Handle(), "div", "");
        Dom::Attribute(innerBevel_, "class", "bevel");
    }
    const std::string at =
        std::to_string(PanelInsetsOf(bevelOuter_ != bvNone, borderWidth_, true).InnerBevel) + "px";
    Dom::Style(innerBevel_, "inset", at);
    Dom::Style(innerBevel_, "box-shadow", BevelShadow(bevelInner_));
}
