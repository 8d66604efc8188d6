#pragma once

#include "Colors.h"

// The contrast of a text colour against its background as WCAG 2 measures it,
// from 1 : 1 to 21 : 1, and the one rule by which every backend draws a stored
// text colour legibly on whatever face it lies on.

double Contrast(TColor a, TColor b);

// The text's own colour where it stands out from the background by `ratio` : 1;
// else the nearest colour of the same hue that does, the text darkened toward
// black or lightened toward white by the fewest steps of 1/255 (black or white,
// whichever contrasts more, where no shade reaches the ratio).
TColor Legible(TColor text, TColor background, double ratio);

// What WCAG 2's level AA asks of text below 18 points (14 points bold).
inline constexpr double NormalTextContrast = 4.5;
