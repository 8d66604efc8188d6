#pragma once

#include <string>
#include <vector>

// The program's arguments in UTF-8, as typed. Windows hands main its arguments in
// the ANSI code page, which loses every character outside it, so there they are
// read again from the wide command line.
std::vector<std::string> Utf8Arguments(int argc, char** argv);
