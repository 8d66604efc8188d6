#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the fuzzer with the reason when a check fails; libFuzzer keeps the input
// that led there.
inline void Require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "finding: %s\n", what);
        std::abort();
    }
}

// Whether f raises an exception of type E. Any other exception passes through and
// ends the fuzzer as a finding.
template <class E, class F>
bool Raises(F f)
{
    try {
        f();
    } catch (const E&) {
        return true;
    }
    return false;
}
