#pragma once

#include "FitInto.h"

#include <cstddef>
#include <functional>
#include <vector>

// The controls a container places by their stored bounds, laid out again at
// another width, for a viewport narrower than the stored window: the stored rows
// kept (controls with equal stored tops side by side), each left edge and width
// stretched by the ratio of the widths, each row as high as its controls now need
// and the stored gap kept below it. The rows start at the stored top margin, and
// the same margin follows the last.
struct ReflowItem {
    TBounds Stored;
    // Sized by its own content (an autosized label): keeps its width, and its room
    // is what it needs now.
    bool SizedByContent = false;
};

struct Reflowed {
    std::vector<TBounds> Places;
    int Height = 0;
};

// needed(i, width, room): the height item i needs at its new width, where room is
// its stored height up to the next row's top.
using ReflowHeight = std::function<int(std::size_t item, int width, int room)>;

Reflowed Reflow(const std::vector<ReflowItem>& items, int width, const ReflowHeight& needed);
