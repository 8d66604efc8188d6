#pragma once

#include "Canvas.h"

#include <chrono>
#include <functional>
#include <optional>

// The canvas behind a paint box, kept between paints: what was drawn survives every
// repaint, and a resize keeps it in place while new area shows the window's
// background. Sizes are the box's in device pixels, so one canvas pixel is one pixel
// of the screen at every scale. A backend paints Surface() one to one where the box
// is, and the background wherever the canvas does not reach.
class KeptCanvas {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Showing the picture while the caller holds the event thread more often than
    // about sixty times a second would only slow the drawing down.
    static constexpr std::chrono::milliseconds PresentInterval{16};

    explicit KeptCanvas(Clock clock = &std::chrono::steady_clock::now);

    // The canvas, grown to cover a box of width × height; new area takes the
    // background. It grows only when drawn on: a window-sized picture costs
    // milliseconds to make, which start-up need not spend.
    TCanvas& DrawOn(int width, int height, PixelSurface::Pixel background);

    // The box's new size. What a shrink cuts off is gone, so area that grows back
    // shows the background.
    void Resized(int width, int height);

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
