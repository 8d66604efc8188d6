#pragma once

#include "Colors.h"

#include <optional>
#include <string>

// A control's font as the stored layout gives it: the face the Windows build shows,
// the layout's own family after it, the character height in CSS pixels, bold,
// underline, and the text colour (none: the page's text colour).
struct TFont {
    std::string Face;
    std::string Family;
    int Height = 0;
    bool Bold = false;
    bool Underline = false;
    std::optional<TColor> Color;

    // The CSS font-family list: the face, the family, then what a Linux browser
    // surely has.
    std::string CssFamilies() const;
};

// A colour as CSS writes it, #RRGGBB.
std::string CssColor(TColor color);
