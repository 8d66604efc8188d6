#pragma once

#include "Canvas.h"

#include <cstdint>

// How a run draws its picture, shared by the run on the paint box and by the
// whole triangle drawn again in bands (TriangleBands): both must give the same
// pixels. Coordinates are 64-bit, so that cells far outside are clipped, never
// wrapped; `top` shifts everything up, for a band that starts that far down.

// The cleared picture of a paint box `width` x `height`: black inside the pen's
// one-pixel frame. The brush is blue afterwards, for the markers.
inline void ClearPicture(TCanvas& canvas, std::int64_t width, std::int64_t height, std::int64_t top = 0)
{
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(0, -top, width, height - top);
    canvas.Brush.Color = clBlue;
}

// Where row i of `rows` rows starts across: half a pitch further in for each row
// less than the last, rounded down.
inline std::int64_t RowLeft(std::int32_t rows, std::int32_t i, std::int64_t pitch)
{
    return (rows - i) * pitch / 2;
}

// A cell whose top left corner is (x, y) and whose marker is size pixels wide: a
// marker where the divisor divides the coefficient, else a grey dot at its centre.
inline void DrawCell(TCanvas& canvas, std::int64_t x, std::int64_t y, std::int32_t size, bool divisible)
{
    if (!divisible)
        canvas.SetPixel(x + size / 2, y + size / 2, clGray);
    else if (size == 1)
        canvas.SetPixel(x, y, clWhite);
    else
        canvas.Rectangle(x, y, x + size, y + size);
}
