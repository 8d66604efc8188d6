#pragma once

#include "Canvas.h"
#include "Control.h"
#include "PictureFacts.h"

#include <chrono>
#include <string>

// A drawing area whose canvas is kept: what was drawn survives every repaint, and a
// resize keeps it in place while new area shows the window's background. The
// canvas has the paint box's size in device pixels and is shown one to one, so the
// picture stays crisp at every resolution.
class TPaintBox : public TControl {
public:
    TPaintBox(TWinControl* parent, std::string name);

    // The canvas, as large as the paint box. What is drawn through it appears at the
    // next paint, or at the next Present().
    TCanvas& Canvas();

    // Shows what has been drawn so far, straight away, even while the caller holds the
    // message loop; at most once per PresentInterval (about sixty times a second),
    // as more would only slow the drawing down.
    void Present();
    static constexpr std::chrono::milliseconds PresentInterval{16};

    // What the picture shows: its description for screen readers.
    void SetPictureFacts(const PictureFacts& facts);

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static PixelSurface::Pixel Background();
    void Paint(HDC dc, const RECT& dirty);

    TCanvas canvas_;
    std::chrono::steady_clock::time_point lastPresent_{};
};
