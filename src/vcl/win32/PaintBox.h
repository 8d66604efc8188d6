#pragma once

#include "ComponentInterface.h"
#include "Control.h"
#include "KeptCanvas.h"
#include "PictureFacts.h"
#include "PictureMenu.h"

#include <string>

// A drawing area whose canvas is kept (KeptCanvas). The canvas has the paint box's
// size in device pixels and is shown one to one, so the picture stays crisp at
// every resolution. Once told what the picture shows, its menu copies and saves it
// (PictureMenu).
class TPaintBox : public TControl {
public:
    TPaintBox(TWinControl* parent, std::string name);

    // Whether this is the window's picture, which the menu key opens the menu of
    // where the focused control has none.
    bool Picture() const { return picture_; }
    void SetPicture(bool value) { picture_ = value; }

    // The canvas, as large as the paint box. What is drawn through it appears at the
    // next paint, or at the next Present().
    TCanvas& Canvas();

    // Shows what has been drawn so far, straight away, even while the caller holds the
    // message loop; at most once per KeptCanvas::PresentInterval.
    void Present();

    // What has been drawn, for screen readers and for the picture's menu, whose
    // entries are enabled from then on.
    void SetPictureFacts(const PictureFacts& facts);

    // Exactly what the paint box shows, in device pixels: the canvas, and the
    // background where the canvas does not reach.
    PixelSurface Shown() const;

    PictureMenu& Menu() { return menu_; }
    // Opens the picture's menu at its top left corner, as for the menu key.
    void PopupMenu();

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static PixelSurface::Pixel Background();
    void Paint(HDC dc, const RECT& dirty);

    SIZE ClientSize() const;

    KeptCanvas kept_;
    bool picture_ = false;
    PictureMenu menu_{*this};
};

static_assert(vcl::PaintBox<TPaintBox>);
