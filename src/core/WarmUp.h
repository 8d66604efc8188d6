#pragma once

#include "Kernels.h"

// A browser compiles WebAssembly in tiers and gives a function its fast code only
// once it has run a while, so the first run after the page opens would take about
// twice the next. Warming runs the triangle run over a window nobody sees, in
// steps short enough for the page's idle time: one divisor of each kind (the
// kernels come in one variant a kind), each over enough rows that the large
// numbers' code runs too. The row array the steps leave is kept for the next run
// (see PascalRows.cpp). Changes nothing else.
//
// Does step `step` (0, 1, …); true while more steps follow.
bool WarmUpStep(int step, const Kernels& kernels = ProcessKernels().Set);
