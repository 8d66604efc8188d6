#pragma once

#include <string>

// What a picture shows, in the program's words: for those who cannot see it, and
// for the file it is saved in.
struct PictureFacts {
    std::string Description; // read out by screen readers
    std::string Title;       // the saved file's title
    std::string Software;    // the program and its version, in the saved file
    std::string FileName;    // the name a save suggests
};
