#include "BoxLayout.h"

#include <algorithm>

std::vector<int> ShareLength(int length, const std::vector<BoxItemLimits>& items)
{
    std::vector<int> lengths;
    int left = length;
    for (const BoxItemLimits& item : items) {
        lengths.push_back(item.Minimum);
        left -= item.Minimum;
    }
    // Each round gives the growing items equal parts, the first ones a pixel more
    // where it does not divide; an item that reaches its maximum drops out, and
    // what it could not take goes round again.
    for (;;) {
        std::vector<std::size_t> growing;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (lengths[i] < items[i].Maximum)
                growing.push_back(i);
        if (left <= 0 || growing.empty())
            return lengths;
        const int share = left / int(growing.size());
        int extra = left % int(growing.size());
        for (std::size_t i : growing) {
            const int wanted = share + (extra > 0 ? 1 : 0);
            extra -= extra > 0 ? 1 : 0;
            const int given = std::min(wanted, items[i].Maximum - lengths[i]);
            lengths[i] += given;
            left -= given;
        }
    }
}

std::vector<TBounds> PlaceInBox(bool across, const TBounds& area, const std::vector<BoxItemLimits>& items)
{
    const std::vector<int> lengths = ShareLength(std::max(0, across ? area.Width : area.Height), items);
    std::vector<TBounds> places;
    int at = across ? area.Left : area.Top;
    for (int length : lengths) {
        if (across)
            places.push_back({at, area.Top, length, std::max(0, area.Height)});
        else
            places.push_back({area.Left, at, std::max(0, area.Width), length});
        at += length;
    }
    return places;
}
