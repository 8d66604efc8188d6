#pragma once

#include <cstdint>

// The lower limit: Pascal's rule on the residues modulo |d| alone, no big
// numbers. Returns how many cells d divides (d ≠ 0).
std::int64_t ResidueTriangle(std::int32_t rows, std::int32_t d);
