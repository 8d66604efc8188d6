#pragma once

#include "ComponentInterface.h"
#include "Control.h"
#include "KeptCanvas.h"

#include <functional>
#include <string>

// Asked for a control's menu at that point of the screen.
using TContextPopupEvent = std::function<void(TObject* Sender, POINT screen)>;

// A drawing area whose canvas is kept (KeptCanvas). The canvas has the paint box's
// size in device pixels and is shown one to one, so the picture stays crisp at
// every resolution. A right click, and the menu key through the form, ask for its
// menu (OnContextPopup), which whoever offers one opens.
class TPaintBox : public TControl {
public:
    TPaintBox(TWinControl* parent, std::string name);

    TContextPopupEvent OnContextPopup;

    // Whether this is the window's picture, whose menu the menu key asks for where
    // the focused control has none.
    bool Picture() const { return picture_; }
    void SetPicture(bool value) { picture_ = value; }

    // The canvas, as large as the paint box. What is drawn through it appears at the
    // next paint, or at the next Present().
    TCanvas& Canvas();

    // Shows what has been drawn so far, straight away, even while the caller holds the
    // message loop; at most once per KeptCanvas::PresentInterval.
    void Present();

    // What the picture shows, for screen readers.
    void SetAccessibleDescription(const std::string& utf8);

    // Exactly what the paint box shows, in device pixels: the canvas, and the
    // background where the canvas does not reach.
    PixelSurface Shown() const;

    // Asks for the menu at the box's top left corner, as for the menu key.
    void ContextPopup();

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static PixelSurface::Pixel Background();
    void Paint(HDC dc, const RECT& dirty);

    SIZE ClientSize() const;
    void ContextPopup(POINT screen);

    KeptCanvas kept_;
    bool picture_ = false;
};

static_assert(vcl::PaintBox<TPaintBox>);
