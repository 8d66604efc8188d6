#pragma once

#include <cstdint>

// The peer: the same rows computed with GMP, one mpz_add per coefficient and one
// mpz_divisible_ui_p per cell. Returns how many cells d divides (d ≠ 0).
std::int64_t GmpTriangle(std::int32_t rows, std::int32_t d);
