#pragma once

#include "Control.h"
#include "PaintBoxBase.h"

#include <cstdint>
#include <string>
#include <vector>

// A drawing area, a <canvas role="img"> whose canvas is kept (TPaintBoxBase) and
// shown one to one in device pixels: its width and height are the box's CSS size
// times devicePixelRatio, its CSS size those over the ratio, and it starts on a
// whole device pixel, the next one where the box's edge falls between two (else
// Chromium resamples it). A right click, a long press of a finger or a pen, and the
// menu key through the form ask for its menu (OnContextPopup, at a point of the page
// in CSS pixels).
class TPaintBox : public TControl, public TPaintBoxBase {
public:
    TPaintBox(TWinControl* parent, std::string name);
    ~TPaintBox() override;

    TContextPopupEvent OnContextPopup;

    // What the picture shows, for screen readers.
    void SetAccessibleDescription(const std::string& text);

    // Asks for the menu at the box's top left corner, as for the menu key.
    void ContextPopup();
    void ContextMenu(int x, int y) override;

    // The page's devicePixelRatio may have changed: the canvas takes the new size.
    void FitCanvas();

    // Hands every box's picture that changed to the page's next frame, converted
    // once into the canvas's byte order; after every event, when the drawing is done.
    static void PresentPending();

protected:
    void Resized() override;

private:
    // The box's place and size on the screen's pixels, from the viewport's top left.
    struct DeviceBox {
        int Left, Top, Width, Height;
    };
    DeviceBox OnDevicePixels() const;

    DeviceSize SizeInDevicePixels() const override;
    PixelSurface::Pixel Background() const override;
    // Due for PresentPending.
    void Invalidate() override;
    // A page shows nothing before the handler that draws returns to the browser, so
    // painting now would only slow the drawing: the paint comes with the next frame.
    void PaintNow() override { Invalidate(); }
    // The box from the kept canvas, as much of it as fits, at the next frame.
    void ShowAtNextFrame();

    int description_ = 0; // the element that describes the picture
    std::vector<std::uint32_t> shown_; // the last paint's pixels, in the canvas's byte order, kept for the frame
};
