#pragma once

#include "Kernels.h"

class TriangleWindow;

// The largest row count whose coefficients all fit in XLongInt.
constexpr int MaxRows = 1335;

// One run: reads the rows, divisor and marker size from the window, computes those
// rows of Pascal's triangle exactly and draws every coefficient as one cell: a
// marker where the divisor divides it, a grey dot elsewhere.
//
// A field that holds no whole number raises EConvertError before anything changes.
// A divisor of 0 raises EDivByZero from the first cell, after the window has been
// returned to its idle state.
void RunTriangle(TriangleWindow& window, const Kernels& kernels = ProcessKernels().Set);
