// box-text CAPTION
//
// Prints the text of the message box captioned CAPTION that another program of
// the same Wine session shows, and ends with 0; ends with 1 when there is none.
// The tests read the error box with it, which no X tool can.

#include "Wide.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The message is the box's static control that shows text rather than the icon.
BOOL CALLBACK FindMessage(HWND control, LPARAM found)
{
    wchar_t className[16] = L"";
    GetClassNameW(control, className, 16);
    const bool icon = (GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (lstrcmpiW(className, L"Static") != 0 || icon || GetWindowTextLengthW(control) == 0)
        return TRUE;
    std::wstring text(std::size_t(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(control, text.data(), int(text.size()))));
    *reinterpret_cast<std::wstring*>(found) = text;
    return FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: box-text CAPTION\n");
        return 2;
    }
    // Message boxes are dialogs, of the class #32770.
    const HWND box = FindWindowW(L"#32770", Wide(argv[1]).c_str());
    std::wstring message;
    if (box)
        EnumChildWindows(box, FindMessage, reinterpret_cast<LPARAM>(&message));
    if (message.empty())
        return 1;
    std::printf("%s\n", Utf8(message).c_str());
    return 0;
}
