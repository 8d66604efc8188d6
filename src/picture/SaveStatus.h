#pragma once

#include <filesystem>
#include <functional>
#include <string>

// What the status line says after a picture was saved, or was not: the file's
// name, or the reason, shortened in its middle (ShortenInMiddle) until `fits`
// holds for the whole text. The full path belongs to the error box.
using StatusMeasure = std::function<bool(const std::string&)>;

// `what` saved: "Bild" or "Ganzes Dreieck".
std::string SavedStatus(const std::filesystem::path& file, const StatusMeasure& fits, const std::string& what = "Bild");
std::string NotSavedStatus(const std::string& reason, const StatusMeasure& fits);
