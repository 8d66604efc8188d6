#include "PaintBox.h"

#include "Dom.h"
#include "EventHandler.h"
#include "Face.h"

#include <cmath>

TPaintBox::TPaintBox(TWinControl* parent, std::string name) : TControl(parent, std::move(name), "canvas")
{
    Attribute("role", "img");
    kolbrin_dom_listen(Handle(), DomContextMenu);
    // Described by an element of its own, for the screen readers that do not read
    // aria-description.
    const std::string describedBy = Id() + "-description";
    description_ = kolbrin_dom_create(0, "div", describedBy.c_str());
    kolbrin_dom_attribute(description_, "hidden", "");
    Attribute("aria-describedby", describedBy.c_str());
}

TPaintBox::~TPaintBox()
{
    kolbrin_dom_remove(description_);
}

void TPaintBox::SetAccessibleDescription(const std::string& text)
{
    Attribute("aria-description", text.c_str());
    kolbrin_dom_text(description_, text.c_str(), "", "");
}

void TPaintBox::ContextPopup()
{
    int x = 0, y = 0;
    kolbrin_dom_origin(Handle(), &x, &y);
    ContextMenu(x, y);
}

void TPaintBox::ContextMenu(int x, int y)
{
    if (OnContextPopup)
        CallEventHandler([this, x, y] { OnContextPopup(this, x, y); });
}

void TPaintBox::Resized()
{
    FitCanvas();
}

void TPaintBox::FitCanvas()
{
    const DeviceSize size = SizeInDevicePixels();
    kolbrin_dom_canvas_size(Handle(), size.Width, size.Height, kolbrin_dom_pixel_ratio());
    TPaintBoxBase::Resized(size.Width, size.Height);
    Paint();
}

void TPaintBox::Paint()
{
    const PixelSurface& surface = Surface();
    kolbrin_dom_canvas_paint(Handle(), surface.Data(), surface.Width(), surface.Height(), Background());
}

TPaintBoxBase::DeviceSize TPaintBox::SizeInDevicePixels() const
{
    // Rounded to the nearest pixel, as browsers snap a box's edges.
    const double ratio = kolbrin_dom_pixel_ratio();
    return {int(std::lround(Width() * ratio)), int(std::lround(Height() * ratio))};
}

PixelSurface::Pixel TPaintBox::Background() const
{
    return FacePixel;
}

void TPaintBox::Invalidate()
{
    kolbrin_dom_request_paint(Handle());
}
