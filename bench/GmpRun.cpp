// gmp-run ROWS DIVISOR REPEAT
//
// The peer of `render-run ROWS DIVISOR … REPEAT` as a whole process: the same rows
// with GMP, REPEAT times; prints how many cells the divisor divides.

#include "GmpTriangle.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int rows = argc == 4 ? std::atoi(argv[1]) : 0;
    const int divisor = argc == 4 ? std::atoi(argv[2]) : 0;
    const int repeat = argc == 4 ? std::atoi(argv[3]) : 0;
    if (rows < 1 || divisor == 0 || repeat < 1) {
        std::fprintf(stderr, "usage: gmp-run ROWS DIVISOR REPEAT (all whole numbers, DIVISOR not 0)\n");
        return 2;
    }
    long long divisible = 0;
    for (int run = 0; run < repeat; ++run)
        divisible = GmpTriangle(rows, divisor);
    std::printf("%lld\n", divisible);
    return 0;
}
