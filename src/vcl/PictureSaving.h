#pragma once

#include "PictureFacts.h"
#include "PixelSurface.h"
#include "WholeTriangle.h"

#include <filesystem>
#include <functional>
#include <string>

// What saving a picture means on every desktop: the folder the save dialog starts
// in, the file it writes and what the status line says about it. Only the dialog
// and the pixels come from the toolkit.
class PictureSaving {
public:
    // The folder of the last successful save in this session; before one, the
    // user's pictures folder if there is one, else the home folder.
    std::filesystem::path StartFolder(const std::filesystem::path& pictures, const std::filesystem::path& home) const;

    // Writes `shown` as the PNG file `file`, with the facts' title and software,
    // safely (WriteFileSafely). `report` gets the status line's text: the file's
    // name, or why it failed, after which the EWriteError goes on to the caller
    // for the error box.
    void Save(const PixelSurface& shown, const PictureFacts& facts, const std::filesystem::path& file,
              const std::function<void(const std::string&)>& report);

    // Writes the facts' whole triangle as the PNG file `file` (SaveWholeTriangle),
    // reporting as Save does: "Ganzes Dreieck gespeichert als „…“." or why it
    // failed, after which the EWriteError goes on. A save that `progress` cancels
    // reports "Speichern abgebrochen, nichts geschrieben." and returns false.
    bool SaveWhole(const PictureFacts& facts, const std::filesystem::path& file, const SaveProgress& progress,
                   const std::function<void(const std::string&)>& report);

private:
    std::filesystem::path lastFolder_;
};
