#pragma once

#include <functional>
#include <string>

// Shortens `text` (UTF-8) in its middle with "…", keeping as much of its start and
// of its end as lets `fits(framed(shortened))` hold, so that a file's name keeps
// its first words and its extension. Returns `text` itself when it fits whole,
// and "…" alone when nothing of it fits. Whole code points are kept or dropped.
std::string ShortenInMiddle(const std::string& text, const std::function<std::string(const std::string&)>& framed,
                            const std::function<bool(const std::string&)>& fits);
