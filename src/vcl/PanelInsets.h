#pragma once

// Where a panel's parts begin, in layout pixels in from its edge: the outer bevel at
// the edge, the border width inside it, then the inner bevel, and the child area
// inside all three. A bevel that is drawn is one layout pixel wide.
struct PanelInsets {
    int InnerBevel = 0;
    int Content = 0;
};

PanelInsets PanelInsetsOf(bool outerBevel, int borderWidth, bool innerBevel);
