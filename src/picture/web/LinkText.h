#pragma once

#include "RunParameters.h"

#include <optional>
#include <string>
#include <string_view>

// A run's link is its three values in the page's address, after the '#':
// "zeilen=1335&teiler=7&pixel=1". The fragment never reaches a server and
// works from the file system as from a web server.
struct LinkTexts {
    std::optional<std::string> Rows;       // zeilen
    std::optional<std::string> Divisor;    // teiler
    std::optional<std::string> MarkerSize; // pixel

    bool Empty() const { return !Rows && !Divisor && !MarkerSize; }
};

// The field texts a fragment (without its '#') gives, read as a browser reads a
// form's query: pairs between '&', the key before the first '=', '+' a space and
// %XX a byte. A key or value whose bytes are not UTF-8 is taken as it stands in
// the address. The first of a repeated key counts; other keys are ignored.
LinkTexts ReadLink(std::string_view fragment);

// The fragment of the link to `run`'s picture, its numbers as the fields would
// show them.
std::string LinkOf(const RunParameters& run);
