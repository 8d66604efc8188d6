#pragma once

#include <cstdint>

// What a finished run drew from: its rows, divisor and marker size, as the fields
// gave them. The run hands it on as it is, so that whoever describes or draws the
// picture again reads the same three numbers.
struct RunParameters {
    std::int32_t Rows = 0;
    std::int32_t Divisor = 0;
    std::int32_t MarkerSize = 0;

    bool operator==(const RunParameters&) const = default;
};
