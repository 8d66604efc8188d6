// The sizes of the picture's PNG files and the time it takes to make them: the
// picture of a maximised window after the default run and after 1335 rows with
// markers of 1 pixel, and the whole triangle of 1335 rows with markers of 1 and
// of 23 pixels, the largest that is saved. Each whole triangle is saved in a
// process of its own, whose peak memory is reported too. Reports only.
//
// picture_files [ROUNDS]   (default 11; the median time is shown)

#include "OffscreenWindow.h"
#include "PngFile.h"
#include "TriangleRun.h"
#include "WholeTriangle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The paint box of a maximised window on a 1600 x 900 screen.
void WindowPicture(const char* name, const char* rows, const char* size, int rounds)
{
    OffscreenWindow window(1400, 844);
    window.Zeilen = rows;
    window.PSize = size;
    RunTriangle(window);
    std::vector<double> times;
    std::size_t bytes = 0;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        bytes = EncodePng(window.Canvas.Surface(), {{"Title", "Pascal'sches Dreieck"}, {"Software", "Kolbrin"}}).size();
        times.push_back(Milliseconds(start));
    }
    std::printf("%-40s %5d x %-5d %10zu %10.1f %8s\n", name, 1400, 844, bytes, Median(times), "");
}

void WholeTriangle(const char* name, std::int32_t rows, std::int32_t size, int rounds)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kolbrin-bench-ganz.png";
    const PictureFacts facts = FactsOfRun({rows, 14, size});
    std::vector<double> times;
    long peakKb = 0;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0)
            _exit(SaveWholeTriangle(facts, file, [](double) { return true; }) ? 0 : 1);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        times.push_back(Milliseconds(start));
        peakKb = std::max(peakKb, usage.ru_maxrss);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "picture_files: the save of %s failed\n", name);
            std::exit(1);
        }
    }
    const WholeTriangleSize pixels = SizeOfWholeTriangle(rows, size);
    std::printf("%-40s %5lld x %-5lld %10ju %10.1f %8.1f\n", name, static_cast<long long>(pixels.Width),
                static_cast<long long>(pixels.Height), std::uintmax_t(std::filesystem::file_size(file)), Median(times),
                double(peakKb) / 1024);
    std::filesystem::remove(file);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    std::printf("%-40s %13s %10s %10s %8s\n", "picture", "pixels", "bytes", "ms", "peak MB");
    WindowPicture("window: 100 rows, divisor 14, marker 5", "100", "5", rounds);
    WindowPicture("window: 1335 rows, divisor 14, marker 1", "1335", "1", rounds);
    WholeTriangle("whole: 1335 rows, divisor 14, marker 1", MaxRows, 1, rounds);
    WholeTriangle("whole: 1335 rows, divisor 14, marker 23", MaxRows, 23, std::max(1, rounds / 5));
}
