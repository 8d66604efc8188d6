#pragma once

// A window's place in pixels: its left and top edge, its width and height.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TBounds&, const TBounds&) = default;
};

// `bounds` moved onto `area` (a screen's work area), shrunk only where it is larger
// than the area: stored for a large screen, a window may reach past a smaller one,
// and not every window manager brings it back.
TBounds FitInto(TBounds bounds, const TBounds& area);
