/*
 * Sums a panel's insets inwards: two bevels around border width 2 give 3 and 4.
 */
#include "PanelInsets.h"

PanelInsets PanelInsetsOf(bool outerBevel, int borderWidth, bool innerBevel)
{
    const int innerBevelAt = (outerBevel ? 1 : 0) + borderWidth;
    return {innerBevelAt, innerBevelAt + (innerBevel ? 1 : 0)};
}
