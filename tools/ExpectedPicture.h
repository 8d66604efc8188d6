#pragma once

#include "OffscreenWindow.h"

#include <cstdint>
#include <string>
#include <vector>

// The picture a run of `rows` rows with divisor d and marker size `size` must leave
// on a width x height paint box, drawn without the canvas and without XLongInt:
// divisibility comes from Pascal's rule on residues modulo |d| (d must not be 0).
// The tests and the fuzzers hold the run against it.
std::vector<PixelSurface::Pixel> ExpectedPicture(int rows, std::int32_t d, std::int64_t size, int width, int height);

// The window's paint box, row after row, in the form ExpectedPicture returns.
std::vector<PixelSurface::Pixel> PictureOf(const OffscreenWindow& window);

// Where two pictures of the same width first differ, for a readable failure; empty
// when they are equal.
std::string FirstDifference(const std::vector<PixelSurface::Pixel>& actual,
                            const std::vector<PixelSurface::Pixel>& expected, int width);
