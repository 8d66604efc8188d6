#pragma once

#include "AddWeighed.h"
#include "Remainders.h"

#include <array>
#include <string>

// One set of the run's kernels, the weighed row addition and the remainders,
// written for one family of processors.
struct Kernels {
    const char* Name;
    AddRowWeighed AddRow;  // nullptr where the processor lacks the instructions
    ReduceAll Reduce;      // likewise

    bool Available() const { return AddRow != nullptr && Reduce != nullptr; }
};

// Every set by name, fastest first: avx512, avx2, simd128 (WebAssembly's),
// portable. The last runs anywhere.
const std::array<Kernels, 4>& KernelSets();

struct KernelChoice {
    Kernels Set;
    std::string Refusal;  // why the named set was refused; empty when it was not
};

// The set called `name`; without a name (nullptr or empty) the fastest that the
// processor has. An unknown name, or a set the processor lacks, is refused with
// the fastest in its place.
KernelChoice ChooseKernels(const char* name);

// The choice for this process, made once from the environment variable
// KOLBRIN_KERNELS; the programs report its refusal.
const KernelChoice& ProcessKernels();
