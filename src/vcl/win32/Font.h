#pragma once

#include "Colors.h"

#include <windows.h>

#include <optional>
#include <string>

// A control's font as the stored layout gives it: the face, the character height in
// pixels at 96 dots per inch, bold, underline, and the text colour (none: the
// system's window text colour).
struct TFont {
    std::wstring Family;
    int Height = 0;
    bool Bold = false;
    bool Underline = false;
    std::optional<TColor> Color;

    // The GDI font at `dpi` dots per inch, made once and kept to the end.
    HFONT Handle(UINT dpi) const;
    COLORREF TextColor() const;
};
