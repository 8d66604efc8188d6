#pragma once

// The x86 intrinsics, for code compiled for AVX2 or AVX-512 function by function.
// GCC 12's start some results from a deliberately undefined vector, which its own
// -Wuninitialized then reports.
#if defined(__clang__)
#include <immintrin.h>
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif
