/*
 * Checks how a requested name leads to a kernel set, with or without a refusal text. Fastest()
 * supplies the expected set by walking KernelSets() in order, so the tests hold on processors with
 * different instructions. A name that cannot be honoured must still yield that set, together with
 * the reason.
 */
#include "Kernels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* Fastest()
{
    // The first available entry counts as the fastest, so the order of the list matters.
    for (const Kernels& set : KernelSets())
        if (set.Available())
            return set.Name;
    return "none";
}

TEST(KernelChoice, WithoutANameTheFastestSetThisProcessorHas)
{
    // The cast gives both list elements one type; a bare nullptr beside "" would not let the loop
    // deduce its list.
    for (const char* name : {static_cast<const char*>(nullptr), ""}) {
        const KernelChoice choice = ChooseKernels(name);
        EXPECT_STREQ(choice.Set.Name, Fastest());
        EXPECT_EQ(choice.Refusal, "");
    }
    EXPECT_STREQ(KernelSets().back().Name, "portable");
    EXPECT_TRUE(KernelSets().back().Available()) << "the portable set runs everywhere";
}

TEST(KernelChoice, EverySetByNameOrRefusedWhereTheProcessorLacksIt)
{
    for (const Kernels& set : KernelSets()) {
        SCOPED_TRACE(set.Name);
        const KernelChoice choice = ChooseKernels(set.Name);
        if (set.Available()) {
            EXPECT_STREQ(choice.Set.Name, set.Name);
            EXPECT_EQ(choice.Refusal, "");
        } else {
            EXPECT_STREQ(choice.Set.Name, Fastest());
            EXPECT_EQ(choice.Refusal,
                      std::string("KOLBRIN_KERNELS=") + set.Name + ": this processor lacks the instructions of that set");
        }
    }
}

#if defined(__wasm_simd128__)
// Were the set missing from this build, its kernel tests would only be skipped.
TEST(KernelChoice, WebAssemblyWithSimdTakesTheSimd128Set)
{
    EXPECT_STREQ(ChooseKernels(nullptr).Set.Name, "simd128");
}
#endif

TEST(KernelChoice, UnknownNamesAreRefusedForTheFastestSet)
{
    // Names must match exactly: case, a trailing blank and a list of names each count as unknown.
    for (const char* name : {"sse2", "AVX2", "avx2 ", "portable,avx2"}) {
        SCOPED_TRACE(name);
        const KernelChoice choice = ChooseKernels(name);
        EXPECT_STREQ(choice.Set.Name, Fastest());
        EXPECT_EQ(choice.Refusal,
                  std::string("KOLBRIN_KERNELS=") + name + ": no such kernel set (avx512, avx2, simd128, portable)");
    }
}

} // namespace
