/*
 * Writes a picture or a whole triangle to a file and passes the outcome to the caller's report
 * function as text. A successful save also sets the folder that StartFolder offers next. Write
 * errors are reported first and then rethrown, so the caller must still handle them.
 */
#include "PictureSaving.h"

#include "PngFile.h"
#include "SafeWrite.h"

namespace fs = std::filesystem;

namespace {

std::string NameOf(const fs::path& file)
{
    // u8string gives UTF-8 in char8_t, which std::string doesn't take directly, so the bytes are
    // copied one by one.
    const std::u8string name = file.filename().u8string();
    return std::string(name.begin(), name.end());
}

} // namespace

fs::path PictureSaving::StartFolder(const fs::path& pictures, const fs::path& home) const
{
    if (!lastFolder_.empty())
        return lastFolder_;
    // A failed lookup counts as no folder and leads to home, not to an exception.
    std::error_code ignored;
    return !pictures.empty() && fs::is_directory(pictures, ignored) ? pictures : home;
}

void PictureSaving::Save(const PixelSurface& shown, const PictureFacts& facts, const fs::path& file,
                         const std::function<void(const std::string&)>& report)
{
    const std::vector<std::uint8_t> png = EncodePng(shown, {{"Title", facts.Title}, {"Software", facts.Software}});
    try {
        WriteFileSafely(file, png);
    } catch (const EWriteError& e) {
        report("Bild nicht gespeichert: " + e.Reason() + ".");
        throw;
    }
    lastFolder_ = file.parent_path();
    report("Bild gespeichert als „" + NameOf(file) + "“.");
}

bool PictureSaving::SaveWhole(const PictureFacts& facts, const fs::path& file, const SaveProgress& progress,
                              const std::function<void(const std::string&)>& report)
{
    try {
        // False means cancelled, not failed: it returns before lastFolder_ changes, while failures
        // arrive as EWriteError.
        if (!SaveWholeTriangle(facts, file, progress)) {
            report("Speichern abgebrochen, nichts geschrieben.");
            return false;
        }
    } catch (const EWriteError& e) {
        report("Bild nicht gespeichert: " + e.Reason() + ".");
        throw;
    }
    lastFolder_ = file.parent_path();
    report("Ganzes Dreieck gespeichert als „" + NameOf(file) + "“.");
    return true;
}
