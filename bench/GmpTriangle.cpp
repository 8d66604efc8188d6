/*
 * One row of big numbers is updated in place, and each cell is tested as soon as it holds its
 * value for the current row.
 */
#include "GmpTriangle.h"

#include <gmp.h>

#include <vector>

std::int64_t GmpTriangle(std::int32_t rows, std::int32_t d)
{
    const unsigned long divisor = d < 0 ? 0ul - static_cast<unsigned long>(d) : static_cast<unsigned long>(d);
    // Each coefficient gets room for the largest one up front, so no addition reallocates.
    std::vector<mpz_t> row(std::size_t(rows) + 1);
    for (mpz_t& x : row)
        mpz_init2(x, 4 * 400);
    mpz_set_ui(row[0], 1);

    std::int64_t divisible = 0;
    for (std::int32_t i = 0; i < rows; ++i) {
        // Right to left, so entry n - 1 still holds the previous row's value: 1 2 1 becomes 1 3 3
        // 1.
        for (std::int32_t n = i; n >= 1; --n) {
            mpz_add(row[std::size_t(n)], row[std::size_t(n)], row[std::size_t(n) - 1]);
            divisible += mpz_divisible_ui_p(row[std::size_t(n)], divisor) != 0;
        }
        divisible += mpz_divisible_ui_p(row[0], divisor) != 0;
    }
    for (mpz_t& x : row)
        mpz_clear(x);
    return divisible;
}
