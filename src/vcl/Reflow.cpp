/*
 * Lays items out again in one pass from top to bottom. A sorted map groups them by stored top,
 * then a running top moves down by each row's new height and gap. The caller's callback supplies
 * the heights, and Places keeps the order of the items.
 */
#include "Reflow.h"

#include <algorithm>
#include <cmath>
#include <map>

Reflowed Reflow(const std::vector<ReflowItem>& items, int width, const ReflowHeight& needed)
{
    Reflowed out;
    out.Places.resize(items.size());
    if (items.empty())
        return out;
    // The stored width: the controls' far right edge and as much again as the
    // nearest stands off the left.
    int left = items.front().Stored.Left, right = 0;
    for (const ReflowItem& item : items) {
        left = std::min(left, item.Stored.Left);
        right = std::max(right, item.Stored.Left + item.Stored.Width);
    }
    // Stored edges 8 and 392 count as 400 wide, so a width of 200 halves each left edge.
    const double stretch = right + left > 0 ? double(width) / (right + left) : 1.0;

    std::map<int, std::vector<std::size_t>> rows; // by stored top
    for (std::size_t i = 0; i < items.size(); ++i)
        rows[items[i].Stored.Top].push_back(i);

    const int margin = rows.begin()->first;
    int top = margin;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const auto next = std::next(row);
        int storedBottom = row->first, height = 0;
        for (std::size_t i : row->second) {
            const TBounds& stored = items[i].Stored;
            const int newLeft = int(std::lround(stored.Left * stretch));
            const int newWidth = items[i].SizedByContent ? stored.Width : int(std::lround(stored.Width * stretch));
            int room = stored.Height;
            if (next != rows.end())
                room = std::min(room, next->first - row->first);
            const int now = needed(i, newWidth, room);
            // A lone label stored 40 high that now needs 15 ends its row at 15; the rest counts as
            // gap.
            if (items[i].SizedByContent)
                room = now;
            out.Places[i] = {newLeft, top, newWidth, now};
            storedBottom = std::max(storedBottom, row->first + room);
            height = std::max(height, now);
        }
        // Zero when a label's needed height reaches past the next stored top, so the next row
        // never starts inside this one.
        const int gap = next == rows.end() ? margin : std::max(0, next->first - storedBottom);
        top += height + gap;
    }
    out.Height = top;
    return out;
}
