#pragma once

#include "FitInto.h"

#include <vector>

// How a row or column of controls shares a length: each gets at least its minimum,
// and what is left goes in equal parts to those below their maximum, none beyond
// it. A length too short for the minimums gives each its minimum all the same, so
// the last ones are cut off, as in a low window.
struct BoxItemLimits {
    int Minimum = 0;
    int Maximum = UnlimitedLength;

    static constexpr int UnlimitedLength = 16777215;
};

std::vector<int> ShareLength(int length, const std::vector<BoxItemLimits>& items);

// The places of a row (across) or a column of items inside `area`: one after the
// other from its left or top, each its share of the area's length (ShareLength)
// and the whole breadth.
std::vector<TBounds> PlaceInBox(bool across, const TBounds& area, const std::vector<BoxItemLimits>& items);
