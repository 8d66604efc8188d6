#pragma once

#include "PngFile.h"

#include <cstdint>
#include <string>
#include <vector>

// What a picture shows, in the program's words: for those who cannot see it, and
// for the file it is saved in.
struct PictureFacts {
    std::string Description; // read out by screen readers
    std::string Title;       // the saved file's title
    std::string Software;    // the program and its version, in the saved file
    std::string FileName;    // the name a save suggests

    // The run that drew the picture, from which its whole triangle is drawn again
    // (WholeTriangle.h). Rows is 0 while the picture is no finished run's: before
    // the first run, and from the start of a run until it has drawn everything, so
    // after a refused or failed run too.
    std::int32_t Rows = 0;
    std::int32_t Divisor = 0;
    std::int32_t MarkerSize = 0;
};

// The saved file's text chunks: its title and the program that made it.
std::vector<PngText> PngTextsOf(const PictureFacts& facts);
