#include "PaintBox.h"

#include "Dom.h"
#include "EventHandler.h"
#include "Face.h"
#include "Graphics.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace {
// What a product of whole CSS pixels and a ratio such as 1.1 is off by in floating point.
constexpr double Tolerance = 1e-6;

std::unordered_set<TPaintBox*>& Pending()
{
    static std::unordered_set<TPaintBox*> boxes;
    return boxes;
}
} // namespace

TPaintBox::TPaintBox(TWinControl* parent, std::string name) : TControl(parent, std::move(name), "canvas")
{
    Attribute("role", "img");
    Dom::Listen(Handle(), "contextmenu");
    // Described by an element of its own, for the screen readers that do not read
    // aria-description.
    const std::string describedBy = Id() + "-description";
    description_ = Dom::Create(0, "div", describedBy);
    Dom::Attribute(description_, "hidden", "");
    Attribute("aria-describedby", describedBy.c_str());
}

TPaintBox::~TPaintBox()
{
    Pending().erase(this);
    kolbrin_dom_remove(description_);
}

void TPaintBox::SetAccessibleDescription(const std::string& text)
{
    Attribute("aria-description", text.c_str());
    Dom::Text(description_, text);
}

void TPaintBox::ContextPopup()
{
    int x = 0, y = 0;
    kolbrin_dom_origin(Handle(), &x, &y);
    ContextMenu(x, y);
}

void TPaintBox::ContextMenu(int x, int y)
{
    FireEvent(OnContextPopup, this, {x, y});
}

void TPaintBox::Resized()
{
    FitCanvas();
}

void TPaintBox::FitCanvas()
{
    const double ratio = kolbrin_dom_pixel_ratio();
    const DeviceBox box = OnDevicePixels();
    const TPoint origin = PageOrigin();
    kolbrin_dom_canvas_place(Handle(), Left() + box.Left / ratio - origin.X, Top() + box.Top / ratio - origin.Y,
                             box.Width, box.Height, ratio);
    // Its new size has cleared the canvas: the kept one is painted again, as much
    // of it as the box now shows.
    Invalidate();
}

void TPaintBox::PresentPending()
{
    for (TPaintBox* box : std::exchange(Pending(), {}))
        box->ShowAtNextFrame();
}

void TPaintBox::ShowAtNextFrame()
{
    // Only the part the box shows is converted and handed over; the canvas
    // element, the box's size, takes no more.
    const PixelSurface& surface = Surface();
    const DeviceSize box = SizeInDevicePixels();
    const int width = std::min(surface.Width(), box.Width), height = std::min(surface.Height(), box.Height);
    ToCanvasPixels(surface, width, height, shown_);
    kolbrin_dom_present(Handle(), shown_.data(), width, height, Background());
}

TPaintBox::DeviceBox TPaintBox::OnDevicePixels() const
{
    const double ratio = kolbrin_dom_pixel_ratio();
    const auto [left, top] = PageOrigin();
    // The far edges rounded to the nearest pixel, as browsers snap a box's edges.
    const int deviceLeft = int(std::ceil(left * ratio - Tolerance)), deviceTop = int(std::ceil(top * ratio - Tolerance));
    const int right = int(std::lround((left + Width()) * ratio)), bottom = int(std::lround((top + Height()) * ratio));
    return {deviceLeft, deviceTop, std::max(0, right - deviceLeft), std::max(0, bottom - deviceTop)};
}

TPaintBoxBase::DeviceSize TPaintBox::SizeInDevicePixels() const
{
    const DeviceBox box = OnDevicePixels();
    return {box.Width, box.Height};
}

PixelSurface::Pixel TPaintBox::Background() const
{
    return FacePixel;
}

void TPaintBox::Invalidate()
{
    Pending().insert(this);
}
