#include "PaintBox.h"

#include "Accessible.h"
#include "Wide.h"

#include <algorithm>

TPaintBox::TPaintBox(TWinControl* parent, std::string name)
    : TControl(parent, std::move(name), {OwnClass(L"KolbrinPaintBox", 0, nullptr), 0, 0, false})
    , canvas_(0, 0, 0)
{
    AccessibleAnnotation::SetRole(Handle(), AccessibleAnnotation::Role::Picture);
}

PixelSurface::Pixel TPaintBox::Background()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return PixelSurface::FromRgb(GetRValue(face), GetGValue(face), GetBValue(face));
}

TCanvas& TPaintBox::Canvas()
{
    // The canvas grows to the paint box only when it is drawn on: a window-sized
    // picture costs milliseconds to make, which start-up need not spend.
    RECT client;
    GetClientRect(Handle(), &client);
    if (canvas_.Width() < client.right || canvas_.Height() < client.bottom)
        canvas_.Resize(std::max(canvas_.Width(), int(client.right)), std::max(canvas_.Height(), int(client.bottom)),
                       Background());
    InvalidateRect(Handle(), nullptr, FALSE);
    return canvas_;
}

void TPaintBox::Present()
{
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPresent_ < PresentInterval)
        return;
    InvalidateRect(Handle(), nullptr, FALSE);
    UpdateWindow(Handle());
    // Drawing goes on after this, so the next regular paint is still wanted.
    InvalidateRect(Handle(), nullptr, FALSE);
    lastPresent_ = now;
}

void TPaintBox::SetPictureFacts(const PictureFacts& facts)
{
    AccessibleAnnotation::SetDescription(Handle(), Wide(facts.Description));
}

void TPaintBox::Paint(HDC dc, const RECT& dirty)
{
    const PixelSurface& surface = canvas_.Surface();
    // The canvas's rows are a top-down 32-bit DIB as they are.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = surface.Width();
    info.bmiHeader.biHeight = -surface.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const RECT picture{0, 0, surface.Width(), surface.Height()};
    RECT drawn;
    if (IntersectRect(&drawn, &dirty, &picture))
        SetDIBitsToDevice(dc, 0, 0, DWORD(surface.Width()), DWORD(surface.Height()), 0, 0, 0, UINT(surface.Height()),
                          surface.Data(), &info, DIB_RGB_COLORS);
    // Beyond the canvas: the window's background.
    const HRGN rest = CreateRectRgnIndirect(&dirty);
    const HRGN covered = CreateRectRgnIndirect(&picture);
    CombineRgn(rest, rest, covered, RGN_DIFF);
    FillRgn(dc, rest, GetSysColorBrush(COLOR_BTNFACE));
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
    case WM_SIZE: {
        // What a shrink cuts off is gone, so area that grows back shows the background.
        const int width = LOWORD(lParam), height = HIWORD(lParam);
        if (canvas_.Width() > width || canvas_.Height() > height)
            canvas_.Resize(std::min(canvas_.Width(), width), std::min(canvas_.Height(), height), Background());
        break;
    }
    }
    return TControl::WndProc(message, wParam, lParam);
}
