#pragma once

#include "Control.h"
#include "PaintBoxBase.h"

#include <string>

// A drawing area whose canvas is kept (TPaintBoxBase), shown one to one in device
// pixels, so the picture stays crisp at every resolution. A right click, and the
// menu key through the form, ask for its menu (OnContextPopup, at a point of the
// screen), which whoever offers one opens.
class TPaintBox : public TControl, public TPaintBoxBase {
public:
    TPaintBox(TWinControl* parent, std::string name);

    TContextPopupEvent OnContextPopup;

    // What the picture shows, for screen readers.
    void SetAccessibleDescription(const std::string& utf8);

    // Asks for the menu at the box's top left corner, as for the menu key.
    void ContextPopup();

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DeviceSize SizeInDevicePixels() const override;
    PixelSurface::Pixel Background() const override;
    void Invalidate() override { InvalidateRect(Handle(), nullptr, FALSE); }
    void PaintNow() override;
    void Paint(HDC dc, const RECT& dirty);
    void ContextPopup(POINT screen);
};
