#pragma once

#include <windows.h>

// The colours of the window's face, its bevels and its plain texts: the system's,
// except on a dark colour scheme (a face darker than its text, the high-contrast
// ones among them), where the window keeps the light face that the layout's blue
// and red texts are chosen for, as the Qt build does on a dark theme. Buttons and
// fields keep the system's colours, in which Windows draws them.
namespace Face {

enum class Part { Face, Highlight, Shadow, Text };

COLORREF Color(Part part);
// A brush of that colour, kept by the system or by us: never to be deleted.
HBRUSH Brush(Part part);

} // namespace Face
