/*
 * Chooses the colours and brushes of the window's face, either from the system or from a fixed
 * light set. Each request compares the system colours afresh, so no change of scheme has to be
 * reported here.
 */
#include "Face.h"

#include <algorithm>

namespace {

int Lightness(COLORREF c)
{
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    // Half the sum of the strongest and the weakest channel: pure red gives (255 + 0) / 2 = 127.
    return (std::max({r, g, b}) + std::min({r, g, b})) / 2;
}

bool DarkScheme()
{
    return Lightness(GetSysColor(COLOR_BTNFACE)) < Lightness(GetSysColor(COLOR_WINDOWTEXT));
}

int SystemIndex(Face::Part part)
{
    switch (part) {
    case Face::Part::Face:
        return COLOR_BTNFACE;
    case Face::Part::Highlight:
        return COLOR_BTNHIGHLIGHT;
    case Face::Part::Shadow:
        return COLOR_BTNSHADOW;
    case Face::Part::Text:
        break;
    }
    return COLOR_WINDOWTEXT;
}

// Windows' own light scheme.
COLORREF LightColor(Face::Part part)
{
    switch (part) {
    case Face::Part::Face:
        return RGB(0xF0, 0xF0, 0xF0);
    case Face::Part::Highlight:
        return RGB(0xFF, 0xFF, 0xFF);
    case Face::Part::Shadow:
        return RGB(0xA0, 0xA0, 0xA0);
    case Face::Part::Text:
        break;
    }
    return RGB(0, 0, 0);
}

} // namespace

COLORREF Face::Color(Part part)
{
    return DarkScheme() ? LightColor(part) : GetSysColor(SystemIndex(part));
}

HBRUSH Face::Brush(Part part)
{
    if (!DarkScheme())
        return GetSysColorBrush(SystemIndex(part));
    // Built once, at the first request on a dark scheme. The order must follow the enumerators of
    // Part, whose number is the index.
    static const HBRUSH light[] = {CreateSolidBrush(LightColor(Part::Face)), CreateSolidBrush(LightColor(Part::Highlight)),
                                   CreateSolidBrush(LightColor(Part::Shadow)), CreateSolidBrush(LightColor(Part::Text))};
    return light[static_cast<int>(part)];
}
