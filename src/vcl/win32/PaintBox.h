#pragma once

#include "Control.h"
#include "PaintBoxBase.h"
#include "PictureFacts.h"
#include "PictureMenu.h"

#include <string>

// A drawing area whose canvas is kept (TPaintBoxBase), shown one to one in device
// pixels, so the picture stays crisp at every resolution. Once told what the
// picture shows, its menu copies and saves it (PictureMenu).
class TPaintBox : public TControl, public TPaintBoxBase {
public:
    TPaintBox(TWinControl* parent, std::string name);

    // What has been drawn, for screen readers and for the picture's menu, whose
    // entries are enabled from then on.
    void SetPictureFacts(const PictureFacts& facts);

    PictureMenu& Menu() { return menu_; }
    // Opens the picture's menu at its top left corner, as for the menu key.
    void PopupMenu();

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DeviceSize SizeInDevicePixels() const override;
    PixelSurface::Pixel Background() const override;
    void Invalidate() override { InvalidateRect(Handle(), nullptr, FALSE); }
    void PaintNow() override;
    void Paint(HDC dc, const RECT& dirty);

    PictureMenu menu_{*this};
};
