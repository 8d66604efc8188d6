#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The program's texts are UTF-8; Windows' W functions take UTF-16. A text that is
// not valid in one becomes U+FFFD where it breaks in the other.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

// A window's text, as Windows keeps it for the windows of this program.
std::wstring WindowText(HWND window);
