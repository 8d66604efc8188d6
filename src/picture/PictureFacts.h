#pragma once

#include "PngFile.h"
#include "RunParameters.h"

#include <optional>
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
    // (WholeTriangle.h). None while the picture is no finished run's: before the
    // first run, and from the start of a run until it has drawn everything, so
    // after a refused or failed run too.
    std::optional<RunParameters> Run;
};

// The facts of the picture that `run` drew, in German:
// "Zeilen: 100. Markiert: die durch 14 teilbaren Zahlen." read out,
// "Pascal'sches Dreieck: 100 Zeilen, durch 14 teilbare Zahlen markiert" as the
// file's title, "Pascal-Dreieck 100 Zeilen Teiler 14.png" offered as its name.
PictureFacts FactsOfRun(const RunParameters& run);

// The saved file's text chunks: its title and the program that made it.
std::vector<PngText> PngTextsOf(const PictureFacts& facts);
