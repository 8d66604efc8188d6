/*
 * Builds pictures from XPM data and resizes them without blending pixels.
 */
#include "Picture.h"

#include "Xpm.h"

TPicture PictureFromXpm(const char* const* xpm)
{
    return TPicture(ReadXpm(xpm));
}

TPicture TPicture::Scaled(int width, int height) const
{
    PixelSurface scaled(width, height, 0);
    // An empty source has no pixel to read, so the result stays all zero.
    if (Empty())
        return TPicture(std::move(scaled));
    // Division rounds down, keeping indexes inside the source: width 2 scaled to 4 reads columns
    // 0, 0, 1, 1.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            scaled.Set(x, y, surface_.At(x * surface_.Width() / width, y * surface_.Height() / height));
    return TPicture(std::move(scaled));
}
