/*
 * Runs one picture command at a time and afterwards hands every file found in the save folder to
 * the page. running_ covers the command itself, during which page events can call Run again; such
 * a call returns without doing anything.
 */
#include "PageCommands.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

PageCommands::PageCommands(PictureCommands& commands, fs::path folder, Page page)
    : commands_(commands)
    , folder_(std::move(folder))
    , page_(std::move(page))
{
}

fs::path PageCommands::Folder() const
{
    fs::create_directories(folder_);
    return folder_;
}

void PageCommands::Run(PictureCommand command)
{
    if (running_)
        return;
    running_ = true;
    try {
        commands_.Run(command);
    } catch (...) {
        // Cleared before HandOver, so that an exception there cannot leave later commands refused.
        running_ = false;
        HandOver();
        throw;
    }
    running_ = false;
    HandOver();
}

void PageCommands::HandOver() const
{
    std::error_code none;
    // Folder makes the directory only when asked, so a command that saved nothing may find none.
    if (!fs::is_directory(folder_, none))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        file.close();
        // The bytes are already in memory. Removing the file first keeps a later command from
        // handing it over again.
        fs::remove(entry.path());
        const std::u8string name = entry.path().filename().u8string();
        page_.Download(std::string(name.begin(), name.end()), bytes);
    }
}
