/*
 * One row of residues is updated in place, and a cell counts when its residue is 0.
 */
#include "ResidueTriangle.h"

#include <vector>

std::int64_t ResidueTriangle(std::int32_t rows, std::int32_t d)
{
    // Negating as unsigned also covers -2147483648, whose magnitude no int32_t holds.
    const std::uint32_t divisor = d < 0 ? 0u - std::uint32_t(d) : std::uint32_t(d);
    std::vector<std::uint32_t> row(std::size_t(rows) + 1, 0);
    // For d = 1 or -1 this is 0, so every cell counts.
    row[0] = 1 % divisor;

    std::int64_t divisible = 0;
    for (std::int32_t i = 0; i < rows; ++i) {
        for (std::int32_t n = i; n >= 1; --n) {
            // Both residues are below the divisor, so one subtraction reduces their sum.
            const std::uint64_t sum = std::uint64_t{row[std::size_t(n)]} + row[std::size_t(n) - 1];
            row[std::size_t(n)] = std::uint32_t(sum >= divisor ? sum - divisor : sum);
            divisible += row[std::size_t(n)] == 0;
        }
        divisible += row[0] == 0;
    }
    return divisible;
}
