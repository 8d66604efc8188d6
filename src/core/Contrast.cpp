#include "Contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

double Linear(std::uint8_t channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(TColor c)
{
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

TColor FromChannels(int r, int g, int b)
{
    return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

// The colour moved `step` of 255 steps of the way to `end` (0 black, 255 white):
// each channel keeps its share of the distance, so the hue stays.
TColor Toward(TColor c, int end, int step)
{
    const auto channel = [&](int v) { return v + int(std::lround((end - v) * step / 255.0)); };
    return FromChannels(channel(RedOf(c)), channel(GreenOf(c)), channel(BlueOf(c)));
}

// The fewest steps toward `end` that reach the ratio; 256 where none does.
int StepsToReach(TColor text, TColor background, double ratio, int end)
{
    for (int step = 1; step <= 255; ++step)
        if (Contrast(Toward(text, end, step), background) >= ratio)
            return step;
    return 256;
}

} // namespace

double Contrast(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor Legible(TColor text, TColor background, double ratio)
{
    if (Contrast(text, background) >= ratio)
        return text;
    const int darker = StepsToReach(text, background, ratio, 0);
    const int lighter = StepsToReach(text, background, ratio, 255);
    if (darker <= 255 || lighter <= 255)
        return darker <= lighter ? Toward(text, 0, darker) : Toward(text, 255, lighter);
    return Contrast(clBlack, background) >= Contrast(clWhite, background) ? clBlack : clWhite;
}
