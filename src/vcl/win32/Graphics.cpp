#include "Graphics.h"

#include <algorithm>
#include <vector>

HICON IconFromPicture(const TPicture& picture)
{
    const PixelSurface& surface = picture.Surface();
    const int width = surface.Width();
    const int height = surface.Height();

    // The colours with their alpha, as a top-down 32-bit DIB: the layout of the
    // picture's own rows.
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = width;
    header.bV5Height = -height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                            nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour)
        return nullptr;
    std::copy_n(surface.Data(), std::size_t(width) * std::size_t(height), static_cast<PixelSurface::Pixel*>(bits));

    // The mask, for whoever draws without alpha: set bits are transparent. Its
    // rows are padded to 16 bits.
    const int stride = (width + 15) / 16 * 2;
    // A width of 17 takes (17 + 15) / 16 * 2 = 4 bytes a row. Zero bits mean opaque.
    std::vector<BYTE> maskBits(std::size_t(stride) * std::size_t(height), 0);
    // The leftmost pixel is a byte's highest bit: x = 10 sets 0x20 in byte 1 of its row.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((surface.At(x, y) >> 24) == 0)
                maskBits[std::size_t(y * stride + x / 8)] |= BYTE(0x80 >> (x % 8));
    const HBITMAP mask = CreateBitmap(width, height, 1, 1, maskBits.data());

    ICONINFO info{TRUE, 0, 0, mask, colour};
    const HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it
    // succeeded.
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}
