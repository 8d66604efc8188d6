/*
 * Builds the argument list as UTF-8 strings, converting from UTF-16 on Windows and copying argv
 * elsewhere.
 */
#include "Utf8Arguments.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

std::vector<std::string> Utf8Arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv)
{
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        // With an input length of -1 the byte count includes the terminating null, so "é" gives 3
        // bytes and a string of 2.
        std::string argument(bytes > 0 ? bytes - 1 : 0, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
        arguments.push_back(std::move(argument));
    }
    LocalFree(wide);
    return arguments;
#else
    return {argv, argv + argc};
#endif
}
