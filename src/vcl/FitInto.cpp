/*
 * Caps the size first and then clamps the position, because std::clamp needs an upper bound no
 * lower than its lower one.
 */
#include "FitInto.h"

#include <algorithm>

TBounds FitInto(TBounds bounds, const TBounds& area)
{
    bounds.Width = std::min(bounds.Width, area.Width);
    bounds.Height = std::min(bounds.Height, area.Height);
    // Left 1800 with width 800 on an area from 0 to 1920 becomes 1120.
    bounds.Left = std::clamp(bounds.Left, area.Left, area.Left + area.Width - bounds.Width);
    bounds.Top = std::clamp(bounds.Top, area.Top, area.Top + area.Height - bounds.Height);
    return bounds;
}
