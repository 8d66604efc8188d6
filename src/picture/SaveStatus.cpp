/*
 * Builds the status texts for a save, shortening only the file name or the reason and leaving the
 * fixed words whole.
 */
#include "SaveStatus.h"

#include "MiddleEllipsis.h"

namespace {

std::string Framed(const std::string& before, const std::string& variable, const std::string& after,
                   const StatusMeasure& fits)
{
    // Used both to measure and to build the result, so what was tested is exactly what is shown.
    const auto framed = [&](const std::string& shown) { return before + shown + after; };
    return framed(ShortenInMiddle(variable, framed, fits));
}

} // namespace

std::string SavedStatus(const std::filesystem::path& file, const StatusMeasure& fits, const std::string& what)
{
    const std::u8string name = file.filename().u8string();
    return Framed(what + " gespeichert als „", std::string(name.begin(), name.end()), "“.", fits);
}

std::string NotSavedStatus(const std::string& reason, const StatusMeasure& fits)
{
    return Framed("Bild nicht gespeichert: ", reason, ".", fits);
}
