/*
 * Keeps a drawing between paints: DrawOn sizes the canvas, PresentDue paces its display by the
 * clock passed in, and Shown copies out the box's view.
 */
#include "KeptCanvas.h"

#include <algorithm>
#include <utility>

KeptCanvas::KeptCanvas(Clock clock) : clock_(std::move(clock)) {}

TCanvas& KeptCanvas::DrawOn(int width, int height, PixelSurface::Pixel background)
{
    if (canvas_.Width() != width || canvas_.Height() != height)
        canvas_.Resize(width, height, background);
    return canvas_;
}

bool KeptCanvas::PresentDue()
{
    const auto now = clock_();
    if (lastPresent_ && now - *lastPresent_ < PresentInterval)
        return false;
    // Only a granted present moves the time, so refused calls cannot postpone the next one.
    lastPresent_ = now;
    return true;
}

PixelSurface KeptCanvas::Shown(int width, int height, PixelSurface::Pixel background) const
{
    PixelSurface shown(std::max(1, width), std::max(1, height), background);
    const PixelSurface& canvas = canvas_.Surface();
    // The smaller width bounds the copy on both sides: a canvas 300 wide in a box of 200 gives
    // 200.
    const int columns = std::min(canvas.Width(), shown.Width());
    for (int y = 0; y < std::min(canvas.Height(), shown.Height()); ++y)
        std::copy_n(canvas.Data() + std::size_t(y) * std::size_t(canvas.Width()), columns, shown.Row(y));
    return shown;
}
