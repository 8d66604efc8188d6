/*
 * Has the Windows shell open an address given as UTF-8.
 */
#include "Shell.h"

#include "Wide.h"

#include <windows.h>

#include <shellapi.h>

void ShellOpen(const char* url)
{
    ShellExecuteW(nullptr, L"open", Wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
