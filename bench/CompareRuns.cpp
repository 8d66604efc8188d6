// compare_runs [ROUNDS]
//
// The triangle at the largest row count, four ways in one process on the same
// inputs: the whole run with its drawing, the same computation without drawing,
// GMP as the peer and the residue recurrence as the lower limit. The candidates
// take turns for ROUNDS rounds (default 11); each one's median time is printed
// with its ratio to GMP's.

#include "GmpTriangle.h"
#include "OffscreenWindow.h"
#include "PascalRows.h"
#include "ResidueTriangle.h"
#include "TriangleRun.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int Marker = 1;

struct Candidate {
    const char* name;
    std::function<std::int64_t()> run; // how many cells the divisor divides; -1 when not counted
    std::vector<double> ms;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

std::int64_t Computation(std::int32_t d)
{
    PascalRows triangle(MaxRows, d);
    std::int64_t divisible = 0;
    for (std::int32_t i = 0; i < MaxRows; ++i)
        triangle.Next([&](std::int32_t, bool isDivisible) { divisible += isDivisible; });
    return divisible;
}

// Runs every candidate once per round and returns false when their counts disagree.
bool Compare(std::int32_t d, int rounds)
{
    OffscreenWindow window(Width, Height);
    window.Zeilen = std::to_string(MaxRows);
    window.Modul = std::to_string(d);
    window.PSize = std::to_string(Marker);
    std::vector<Candidate> candidates = {
        {"whole run, drawing included", [&] { RunTriangle(window); return std::int64_t{-1}; }, {}},
        {"computation, no drawing", [d] { return Computation(d); }, {}},
        {"GMP", [d] { return GmpTriangle(MaxRows, d); }, {}},
        {"residues only", [d] { return ResidueTriangle(MaxRows, d); }, {}},
    };

    std::int64_t divisible = -1;
    for (int round = 0; round < rounds; ++round) {
        for (Candidate& c : candidates) {
            const auto start = std::chrono::steady_clock::now();
            const std::int64_t count = c.run();
            c.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (count < 0)
                continue;
            if (divisible >= 0 && count != divisible) {
                std::printf("d = %d: %s counts %lld divisible cells, the others %lld\n", d, c.name,
                            static_cast<long long>(count), static_cast<long long>(divisible));
                return false;
            }
            divisible = count;
        }
    }

    const double gmp = Median(candidates[2].ms);
    std::printf("d = %d: %lld of %d cells divisible\n", d, static_cast<long long>(divisible),
                MaxRows * (MaxRows + 1) / 2);
    for (const Candidate& c : candidates)
        std::printf("  %-28s %8.2f ms  %5.2f x GMP\n", c.name, Median(c.ms), Median(c.ms) / gmp);
    std::printf("  computation / residues: %.1f x\n", Median(candidates[1].ms) / Median(candidates[3].ms));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
    if (argc > 2 || rounds < 1) {
        std::fprintf(stderr, "usage: compare_runs [ROUNDS]\n");
        return 2;
    }
    std::printf("%d rows, marker %d, paint box %d x %d: medians of %d rounds\n", MaxRows, Marker, Width, Height,
                rounds);
    for (const std::int32_t d : {14, 2, 1000003})
        if (!Compare(d, rounds))
            return 1;
    return 0;
}
