#pragma once

#include "PictureCommands.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The picture's commands as the page carries them out. A browser offers no save
// dialog: a save writes into a folder of the in-memory file system, and what it
// wrote there becomes a download under its name (the browser asks where, or not,
// as its user set it) and leaves that folder again; a cancelled or failed save
// leaves nothing, so nothing is downloaded. One command at a time: one asked for
// while a save runs (its progress window lets the page's events through) is
// refused, nothing starts. When the page goes while a save runs (closed or loaded
// anew), the progress window cancels it, and the browser ends the page.
class PageCommands {
public:
    struct Page {
        // Hands a finished file to the browser as a download.
        std::function<void(const std::string& name, const std::vector<std::uint8_t>& bytes)> Download;
    };

    PageCommands(PictureCommands& commands, std::filesystem::path folder, Page page);

    // The folder saves write into, made on demand.
    std::filesystem::path Folder() const;

    void Run(PictureCommand command);

private:
    void HandOver() const;

    PictureCommands& commands_;
    std::filesystem::path folder_;
    Page page_;
    bool running_ = false;
};
