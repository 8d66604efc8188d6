#pragma once

#include "Kernels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Every kernel set, for tests that run once on each (testing::ValuesIn); each
// such test starts with SKIP_WITHOUT, so a set the processor lacks shows as skipped.
inline std::vector<Kernels> EveryKernelSet()
{
    return {KernelSets().begin(), KernelSets().end()};
}

inline void PrintTo(const Kernels& kernels, std::ostream* out)
{
    *out << kernels.Name;
}

#define SKIP_WITHOUT(kernels)                                                                                   \
    if (!(kernels).Available())                                                                                 \
    GTEST_SKIP() << "this processor lacks the instructions of the " << (kernels).Name << " kernels"
