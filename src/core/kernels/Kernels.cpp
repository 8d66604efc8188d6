/*
 * Keeps one table of kernel sets, whose order alone decides which available set wins, and returns
 * a refused name as text beside a set that still runs.
 */
#include "Kernels.h"

#include <cstdlib>
#include <string_view>

const std::array<Kernels, 4>& KernelSets()
{
    // The calls in this table run once, at first use; a set the processor lacks keeps its entry,
    // so that it can still be refused by name.
    static const std::array<Kernels, 4> sets = {{
        {"avx512", AddRowWeighedAvx512(), ReduceAllAvx512()},
        {"avx2", AddRowWeighedAvx2(), ReduceAllAvx2()},
        {"simd128", AddRowWeighedSimd128(), ReduceAllSimd128()},
        {"portable", AddRowWeighedPortable, ReduceAllPortable},
    }};
    return sets;
}

KernelChoice ChooseKernels(const char* name)
{
    // The last entry holds plain functions, never null, so the search below ends there at the
    // latest.
    Kernels fastest = KernelSets().back();
    for (const Kernels& set : KernelSets())
        if (set.Available()) {
            fastest = set;
            break;
        }
    if (name == nullptr || *name == '\0')
        return {fastest, {}};

    // Case counts: "AVX2" is an unknown name, not avx2.
    for (const Kernels& set : KernelSets())
        if (std::string_view(set.Name) == name)
            return set.Available() ? KernelChoice{set, {}}
                                   : KernelChoice{fastest, std::string("KOLBRIN_KERNELS=") + name +
                                                               ": this processor lacks the instructions of that set"};
    std::string names;
    for (const Kernels& set : KernelSets())
        names += (names.empty() ? "" : ", ") + std::string(set.Name);
    return {fastest, std::string("KOLBRIN_KERNELS=") + name + ": no such kernel set (" + names + ")"};
}

const KernelChoice& ProcessKernels()
{
    // Changing the variable after the first call has no effect.
    static const KernelChoice choice = ChooseKernels(std::getenv("KOLBRIN_KERNELS"));
    return choice;
}
