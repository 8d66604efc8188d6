#pragma once

#include "Canvas.h"
#include "KeptCanvas.h"

#include <utility>

// What every backend's paint box does alike: its role, and its canvas kept between
// paints (KeptCanvas) at the size in device pixels the box had when drawing began,
// shown one to one. The backend's TPaintBox derives from it, paints Surface() where
// the box is, cut at the box's edges, and the background beyond, again after every
// resize, and answers the four hooks below.
class TPaintBoxBase {
public:
    // Whether this is the window's picture, which the menu key opens the menu of
    // where the focused control has none.
    bool Picture() const { return picture_; }
    void SetPicture(bool value) { picture_ = value; }

    // The canvas, as large as the paint box, cut to it where it was larger. What is
    // drawn through it appears at the next paint, or at the next Present().
    TCanvas& Canvas();

    // Shows what has been drawn so far, at most once per KeptCanvas::PresentInterval:
    // on a desktop straight away, even while the caller holds the event thread; in a
    // browser with the next frame, since a page shows nothing before the handler at
    // hand returns (PaintNow).
    void Present();

    // Exactly what the paint box shows, in device pixels: the canvas, and the
    // background where the canvas does not reach.
    PixelSurface Shown() const;

protected:
    explicit TPaintBoxBase(KeptCanvas::Clock clock = &std::chrono::steady_clock::now) : kept_(std::move(clock)) {}
    ~TPaintBoxBase() = default;

    const PixelSurface& Surface() const { return kept_.Surface(); }

    struct DeviceSize {
        int Width = 0;
        int Height = 0;
    };

private:
    // The box's size in device pixels, rounded as the toolkit rounds its pixels.
    virtual DeviceSize SizeInDevicePixels() const = 0;
    // The window's face, which shows where the canvas does not reach.
    virtual PixelSurface::Pixel Background() const = 0;
    // Asks for a paint of the whole box at the toolkit's next chance.
    virtual void Invalidate() = 0;
    // Paints the whole box now, before returning, where the toolkit can; a page asks
    // for the next frame's paint instead.
    virtual void PaintNow() = 0;

    KeptCanvas kept_;
    bool picture_ = false;
};
