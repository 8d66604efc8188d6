#include "Font.h"

#include "Contrast.h"
#include "Face.h"
#include <map>
#include <tuple>

HFONT TFont::Handle(UINT dpi) const
{
    // A handful of fonts at one or two resolutions: they live as long as the program.
    static std::map<std::tuple<std::wstring, int, bool, bool>, HFONT> made;
    // A negative height asks for the character height, without the internal leading.
    const int pixels = -MulDiv(Height, int(dpi), 96);
    HFONT& font = made[{Family, pixels, Bold, Underline}];
    if (!font) {
        LOGFONTW logFont{};
        logFont.lfHeight = pixels;
        logFont.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
        logFont.lfUnderline = Underline;
        logFont.lfCharSet = DEFAULT_CHARSET;
        logFont.lfQuality = DEFAULT_QUALITY;
        Family.copy(logFont.lfFaceName, LF_FACESIZE - 1);
        font = CreateFontIndirectW(&logFont);
    }
    return font;
}

COLORREF TFont::TextColor() const
{
    // TColor keeps red in the low byte, as COLORREF does. Labels and panels draw
    // on the face: a stored colour too faint there (the message line's pure red)
    // is drawn in the nearest shade of its hue that reads.
    return Color ? COLORREF(Legible(*Color, Face::Color(Face::Part::Face), NormalTextContrast))
                 : Face::Color(Face::Part::Text);
}
