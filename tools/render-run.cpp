// render-run ROWS DIVISOR SIZE WIDTH HEIGHT OUT.ppm [REPEAT]
// render-run --whole ROWS DIVISOR SIZE OUT.png
//
// One triangle run through the same code as the window, on an off-screen paint box
// of WIDTH x HEIGHT pixels. ROWS, DIVISOR and SIZE are taken as the three field
// texts. Writes the paint box as a binary PPM and prints the message line and the
// readout; an error of the run is printed and ends the tool with 1.
//
// REPEAT (default 1) runs the same run that many times on the same window and
// writes the last picture, so that timing the whole process measures runs rather
// than start-up.
//
// --whole saves the run's whole triangle, as the program's "Ganzes Dreieck
// speichern" does, through the same code: the picture the run leaves on a paint
// box of exactly the triangle's size, as a PNG file, and prints "size=WxH". A
// refused run and a triangle beyond the size limit print "msg=" and the message
// line's text, a run of 0 rows says that it has no triangle; each ends the tool
// with 1.
//
// KOLBRIN_KERNELS picks the kernel set; one that is unknown or that the processor
// lacks ends the tool with 2.

#include "Exceptions.h"
#include "Kernels.h"
#include "OffscreenWindow.h"
#include "TriangleRun.h"
#include "Utf8Arguments.h"
#include "WholeTriangle.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool WritePpm(const PixelSurface& surface, const std::string& path)
{
    // The path is UTF-8 on every system, Windows included.
    std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    out << "P6\n" << surface.Width() << ' ' << surface.Height() << "\n255\n";
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const PixelSurface::Pixel p = surface.At(x, y);
            const char rgb[3] = {char(p >> 16 & 0xFF), char(p >> 8 & 0xFF), char(p & 0xFF)};
            out.write(rgb, 3);
        }
    }
    return bool(out);
}

// A whole number from 1 to max, or the tool ends with 2 naming what it is.
int Count(const std::string& text, int max, const char* what)
{
    const int value = std::atoi(text.c_str());
    if (value < 1 || value > max) {
        std::cerr << "render-run: " << what << " run from 1 to " << max << ", not '" << text << "'\n";
        std::exit(2);
    }
    return value;
}

int WholeTriangle(const std::vector<std::string>& arguments)
{
    // The run itself reads and checks the fields; its paint box need not hold anything.
    OffscreenWindow window(1, 1);
    window.Zeilen = arguments[2];
    window.Modul = arguments[3];
    window.PSize = arguments[4];
    try {
        RunTriangle(window);
    } catch (const Exception& e) {
        std::cout << "error=" << e.Message() << '\n';
        return 1;
    }
    if (!window.Described) { // refused
        std::cout << "msg=" << window.Msg << '\n';
        return 1;
    }
    // The program's own facts of the run, texts and all.
    const PictureFacts facts = FactsOfRun(*window.Described);
    if (!HasWholeTriangle(facts)) {
        std::cerr << "render-run: a run of 0 rows has no triangle\n";
        return 1;
    }
    if (const std::string refusal = WholeTriangleRefusal(facts); !refusal.empty()) {
        std::cout << "msg=" << refusal << '\n';
        return 1;
    }
    try {
        const std::string& out = arguments[5];
        SaveWholeTriangle(facts, std::filesystem::path(std::u8string(out.begin(), out.end())),
                          [](double) { return true; });
    } catch (const Exception& e) {
        std::cout << "error=" << e.Message() << '\n';
        return 1;
    }
    const WholeTriangleSize size = SizeOfWholeTriangle(window.Described->Rows, window.Described->MarkerSize);
    std::cout << "size=" << size.Width << 'x' << size.Height << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    const bool whole = arguments.size() == 6 && arguments[1] == "--whole";
    if (!whole && arguments.size() != 7 && arguments.size() != 8) {
        std::cerr << "usage: render-run ROWS DIVISOR SIZE WIDTH HEIGHT OUT.ppm [REPEAT]\n"
                     "       render-run --whole ROWS DIVISOR SIZE OUT.png\n";
        return 2;
    }
    if (!ProcessKernels().Refusal.empty()) {
        std::cerr << "render-run: " << ProcessKernels().Refusal << '\n';
        return 2;
    }
    if (whole)
        return WholeTriangle(arguments);
    const int repeat = arguments.size() == 8 ? Count(arguments[7], 1000000, "repeat counts") : 1;
    OffscreenWindow window(Count(arguments[4], 16384, "paint box sizes"), Count(arguments[5], 16384, "paint box sizes"));
    window.Zeilen = arguments[1];
    window.Modul = arguments[2];
    window.PSize = arguments[3];
    try {
        for (int run = 0; run < repeat; ++run)
            RunTriangle(window);
    } catch (const Exception& e) {
        std::cout << "error=" << e.Message() << '\n';
        return 1;
    }
    if (!WritePpm(window.Canvas.Surface(), arguments[6])) {
        std::cerr << "render-run: cannot write " << arguments[6] << '\n';
        return 2;
    }
    std::cout << "msg=" << window.Msg << "\nreadout=" << window.MaxUsed << '\n';
    return 0;
}
