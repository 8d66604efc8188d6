/*
 * Writes a font's families and a colour as CSS text.
 */
#include "Font.h"

#include <cstdio>

std::string TFont::CssFamilies() const
{
    return '"' + Face + "\", \"" + Family + "\", \"DejaVu Sans\", sans-serif";
}

std::string CssColor(TColor color)
{
    // "#", six digits and the NUL.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
    return text;
}
