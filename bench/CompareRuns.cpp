// compare_runs [ROUNDS]
//
// The triangle at the largest row count in one process on the same inputs: with
// each kernel set this processor has, the whole run with its drawing and the same
// computation without drawing; GMP as the peer and the residue recurrence as the
// lower limit. The candidates take turns for ROUNDS rounds (default 11); each
// one's median time is printed with its ratio to GMP's. KOLBRIN_KERNELS keeps to
// one set; one that is unknown or that the processor lacks ends it with 2.
//
// The Windows and WebAssembly builds have no GMP to link: there it prints the
// times alone, for wine-runs.sh and wasm-runs.sh to set beside the Linux build's.

#include "Kernels.h"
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

#ifdef KOLBRIN_WITH_GMP
#include "GmpTriangle.h"
constexpr bool WithGmp = true;
#else
constexpr bool WithGmp = false;
#endif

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

std::int64_t Computation(std::int32_t d, const Kernels& kernels)
{
    PascalRows triangle(MaxRows, d, kernels);
    std::int64_t divisible = 0;
    for (std::int32_t i = 0; i < MaxRows; ++i)
        triangle.Next([&](std::int32_t, bool isDivisible) { divisible += isDivisible; });
    return divisible;
}

// The sets to compare: the one KOLBRIN_KERNELS names, else all this processor has.
std::vector<Kernels> SetsToCompare()
{
    if (std::getenv("KOLBRIN_KERNELS") != nullptr)
        return {ProcessKernels().Set};
    std::vector<Kernels> sets;
    for (const Kernels& set : KernelSets())
        if (set.Available())
            sets.push_back(set);
    return sets;
}

// Runs every candidate once per round and returns false when their counts disagree.
bool Compare(std::int32_t d, int rounds)
{
    OffscreenWindow window(Width, Height);
    window.Zeilen = std::to_string(MaxRows);
    window.Modul = std::to_string(d);
    window.PSize = std::to_string(Marker);
    const std::vector<Kernels> sets = SetsToCompare();
    // Each set's whole run and computation, then the residues and GMP.
    std::vector<Candidate> candidates;
    for (const Kernels& set : sets) {
        candidates.push_back({set.Name, [&window, &set] { RunTriangle(window, set); return std::int64_t{-1}; }, {}});
        candidates.push_back({set.Name, [d, &set] { return Computation(d, set); }, {}});
    }
    const std::size_t references = candidates.size();
    candidates.push_back({"residues only", [d] { return ResidueTriangle(MaxRows, d); }, {}});
#ifdef KOLBRIN_WITH_GMP
    candidates.push_back({"GMP", [d] { return GmpTriangle(MaxRows, d); }, {}});
#endif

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

    const double gmp = WithGmp ? Median(candidates.back().ms) : 0;
    const auto column = [gmp](const Candidate& c) {
        std::printf("  %8.2f ms", Median(c.ms));
        if (WithGmp)
            std::printf(" %5.2f x", Median(c.ms) / gmp);
    };
    std::printf("d = %d: %lld of %d cells divisible\n", d, static_cast<long long>(divisible),
                MaxRows * (MaxRows + 1) / 2);
    const int width = WithGmp ? 21 : 13;
    std::printf("  %-14s %*s %*s\n", "", width, "whole run", width, "computation");
    for (std::size_t i = 0; i < references; i += 2) {
        std::printf("  %-14s", candidates[i].name);
        column(candidates[i]);
        column(candidates[i + 1]);
        std::printf("\n");
    }
    for (std::size_t i = references; i < candidates.size(); ++i) {
        std::printf("  %-14s %*s", candidates[i].name, width, "");
        column(candidates[i]);
        std::printf("\n");
    }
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
    if (!ProcessKernels().Refusal.empty()) {
        std::fprintf(stderr, "compare_runs: %s\n", ProcessKernels().Refusal.c_str());
        return 2;
    }
    std::printf("%d rows, marker %d, paint box %d x %d: medians of %d rounds%s\n", MaxRows, Marker, Width, Height,
                rounds, WithGmp ? ", times x GMP's" : "");
    // The widest weights come with the largest divisors, the smallest with 2.
    for (const std::int32_t d : {14, 2, 1000003, 2147483647, -2147483647 - 1})
        if (!Compare(d, rounds))
            return 1;
    return 0;
}
