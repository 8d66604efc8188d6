// Whole runs at the largest row count, and the remainder alone. Reports only.
// KOLBRIN_KERNELS picks the kernel set; one that is unknown or that the processor
// lacks ends it with 2.

#include "Kernels.h"
#include "OffscreenWindow.h"
#include "TriangleRun.h"
#include "Uxlongint.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

namespace {

void BM_WholeRun(benchmark::State& state)
{
    OffscreenWindow window(1920, 1080);
    window.Zeilen = std::to_string(MaxRows);
    window.Modul = "14";
    window.PSize = std::to_string(state.range(0));
    for (auto _ : state)
        RunTriangle(window);
}
BENCHMARK(BM_WholeRun)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_ModFullNumber(benchmark::State& state)
{
    XLongInt number;
    for (int i = 0; i < XLongInt::Capacity; ++i)
        number.Digits[i] = 9999 - i;
    number.Count = XLongInt::Capacity;
    for (auto _ : state)
        benchmark::DoNotOptimize(number.Mod(14));
}
BENCHMARK(BM_ModFullNumber);

} // namespace

int main(int argc, char** argv)
{
    if (!ProcessKernels().Refusal.empty()) {
        std::cerr << "run_bench: " << ProcessKernels().Refusal << '\n';
        return 2;
    }
    benchmark::AddCustomContext("kernels", ProcessKernels().Set.Name);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
