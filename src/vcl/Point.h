#pragma once

// A point in pixels: where a menu opens (OnContextPopup), in the coordinates of
// the whole screen on a desktop and of the page in a browser.
struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};
