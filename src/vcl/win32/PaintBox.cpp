#include "PaintBox.h"

#include "Accessible.h"
#include "Face.h"
#include "Wide.h"

#include <windowsx.h>

TPaintBox::TPaintBox(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), {OwnClass(L"KolbrinPaintBox", 0, nullptr), 0, 0, false})
{
    AccessibleAnnotation::SetRole(Handle(), AccessibleAnnotation::Role::Picture);
}

PixelSurface::Pixel TPaintBox::Background() const
{
    const COLORREF face = Face::Color(Face::Part::Face);
    return PixelSurface::FromRgb(GetRValue(face), GetGValue(face), GetBValue(face));
}

TPaintBoxBase::DeviceSize TPaintBox::SizeInDevicePixels() const
{
    // The client area is in device pixels: the program is aware of each monitor's
    // resolution.
    RECT client;
    GetClientRect(Handle(), &client);
    return {client.right, client.bottom};
}

void TPaintBox::PaintNow()
{
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
}

void TPaintBox::SetAccessibleDescription(const std::string& utf8)
{
    AccessibleAnnotation::SetDescription(Handle(), Wide(utf8));
}

void TPaintBox::ContextPopup()
{
    POINT corner{0, 0};
    ClientToScreen(Handle(), &corner);
    ContextPopup(corner);
}

void TPaintBox::ContextPopup(POINT screen)
{
    if (OnContextPopup)
        OnContextPopup(this, {screen.x, screen.y});
}

void TPaintBox::Paint(HDC dc, const RECT& dirty)
{
    const PixelSurface& surface = Surface();
    // The canvas's rows are a top-down 32-bit DIB as they are.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = surface.Width();
    info.bmiHeader.biHeight = -surface.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The box's own device context stops the canvas at the box's edges; a resize
    // asks for a paint of whatever area it uncovers, so the kept canvas shows
    // again wherever the box grows back over it.
    const RECT picture{0, 0, surface.Width(), surface.Height()};
    RECT drawn;
    if (IntersectRect(&drawn, &dirty, &picture))
        SetDIBitsToDevice(dc, 0, 0, DWORD(surface.Width()), DWORD(surface.Height()), 0, 0, 0, UINT(surface.Height()),
                          surface.Data(), &info, DIB_RGB_COLORS);
    // Beyond the canvas: the window's background.
    const HRGN rest = CreateRectRgnIndirect(&dirty);
    const HRGN covered = CreateRectRgnIndirect(&picture);
    CombineRgn(rest, rest, covered, RGN_DIFF);
    FillRgn(dc, rest, Face::Brush(Face::Part::Face));
    DeleteObject(covered);
    DeleteObject(rest);
}

LRESULT TPaintBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // every pixel is painted, by the canvas or the background
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc, paint.rcPaint);
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_CONTEXTMENU: {
        // From the mouse, where it was clicked; from the keyboard (-1, -1), at the corner.
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x == -1 && at.y == -1)
            ContextPopup();
        else
            ContextPopup(at);
        return 0;
    }
    }
    return TControl::WndProc(message, wParam, lParam);
}
