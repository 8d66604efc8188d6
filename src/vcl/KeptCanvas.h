#pragma once

#include "Canvas.h"

#include <chrono>
#include <functional>
#include <optional>

// The canvas behind a paint box, kept between paints: what was drawn survives every
// repaint and every resize of the box, which shows the part that fits, from the top
// left, and all of it again once the box is large enough. Sizes are the box's in
// device pixels, so one canvas pixel is one pixel of the screen at every scale. A
// backend paints Surface() one to one where the box is, cut at the box's edges, and
// the background wherever the canvas does not reach.
class KeptCanvas {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Showing the picture while the caller holds the event thread more often than
    // about sixty times a second would only slow the drawing down.
    static constexpr std::chrono::milliseconds PresentInterval{16};

    explicit KeptCanvas(Clock clock = &std::chrono::steady_clock::now);

    // The canvas, made exactly width × height, the box's size as drawing begins;
    // new area takes the background. What lay beyond the box is cut off, so that a
    // picture drawn in a smaller box shows the background beyond it, never the rest
    // of an earlier one, when the box grows. Only drawing sizes the canvas: a
    // window-sized picture costs milliseconds to make, which start-up and every
    // resize need not spend.
    TCanvas& DrawOn(int width, int height, PixelSurface::Pixel background);

    // Whether the picture is to be shown straight away now: the first time, then at
    // most once per PresentInterval since it was last shown.
    bool PresentDue();

    const PixelSurface& Surface() const { return canvas_.Surface(); }

    // Exactly what a box of width × height shows: the canvas, and the background
    // where the canvas does not reach; at least one pixel, as a picture file needs.
    PixelSurface Shown(int width, int height, PixelSurface::Pixel background) const;

private:
    TCanvas canvas_{0, 0, 0};
    Clock clock_;
    std::optional<std::chrono::steady_clock::time_point> lastPresent_;
};
