// peek box CAPTION     the text of the message box captioned CAPTION
// peek focus CAPTION   the focused control of the window captioned CAPTION: its
//                      window class and its text, e.g. "Edit 100"
// peek menu CAPTION    the window that holds the menu open in the thread of the
//                      window captioned CAPTION (under Wine, the menu's own
//                      window for a popup menu): its class and text, as above
// peek bounds CAPTION  the outer bounds of the window captioned CAPTION, frame
//                      included: left, top, width and height
// peek texts CAPTION   the texts of the controls in the window captioned CAPTION,
//                      one a line, those without text left out
//
// Looks into a window that another program of the same Wine session shows, as
// no X tool can, and prints what it finds; ends with 1 when there is no such
// window or control.

#include "Wide.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Asked by message: GetWindowText reads only the title that Windows keeps itself,
// which for another program's edit field is not its text.
std::wstring TextOf(HWND window)
{
    std::wstring text(std::size_t(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(std::size_t(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The message is the box's static control that shows text rather than the icon.
BOOL CALLBACK FindMessage(HWND control, LPARAM found)
{
    wchar_t className[16] = L"";
    GetClassNameW(control, className, 16);
    const bool icon = (GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    const std::wstring text = TextOf(control);
    if (lstrcmpiW(className, L"Static") != 0 || icon || text.empty())
        return TRUE;
    *reinterpret_cast<std::wstring*>(found) = text;
    return FALSE;
}

std::wstring BoxText(const std::wstring& caption)
{
    // Message boxes are dialogs, of the class #32770.
    const HWND box = FindWindowW(L"#32770", caption.c_str());
    std::wstring message;
    if (box)
        EnumChildWindows(box, FindMessage, reinterpret_cast<LPARAM>(&message));
    return message;
}

// The control that the thread of the window captioned CAPTION names in the field
// chosen of its GUI state (the focus, the menu's owner): its class and text.
std::wstring ThreadControl(const std::wstring& caption, HWND GUITHREADINFO::*field)
{
    const HWND window = FindWindowW(nullptr, caption.c_str());
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!window || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) || !(thread.*field))
        return {};
    wchar_t className[64] = L"";
    GetClassNameW(thread.*field, className, 64);
    return std::wstring(className) + L' ' + TextOf(thread.*field);
}

std::wstring Bounds(const std::wstring& caption)
{
    RECT r;
    const HWND window = FindWindowW(nullptr, caption.c_str());
    if (!window || !GetWindowRect(window, &r))
        return {};
    return std::to_wstring(r.left) + L' ' + std::to_wstring(r.top) + L' ' + std::to_wstring(r.right - r.left) + L' '
        + std::to_wstring(r.bottom - r.top);
}

BOOL CALLBACK CollectText(HWND control, LPARAM texts)
{
    const std::wstring text = TextOf(control);
    if (!text.empty())
        *reinterpret_cast<std::wstring*>(texts) += text + L'\n';
    return TRUE;
}

std::wstring Texts(const std::wstring& caption)
{
    const HWND window = FindWindowW(nullptr, caption.c_str());
    std::wstring texts;
    if (window)
        EnumChildWindows(window, CollectText, reinterpret_cast<LPARAM>(&texts));
    // printf adds the last line's end.
    if (!texts.empty())
        texts.pop_back();
    return texts;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc == 3 ? argv[1] : "";
    if (what != "box" && what != "focus" && what != "menu" && what != "bounds" && what != "texts") {
        std::fprintf(stderr, "usage: peek box|focus|menu|bounds|texts CAPTION\n");
        return 2;
    }
    const std::wstring caption = Wide(argv[2]);
    const std::wstring found = what == "box"     ? BoxText(caption)
                               : what == "focus" ? ThreadControl(caption, &GUITHREADINFO::hwndFocus)
                               : what == "menu"  ? ThreadControl(caption, &GUITHREADINFO::hwndMenuOwner)
                               : what == "texts" ? Texts(caption)
                                                 : Bounds(caption);
    if (found.empty())
        return 1;
    std::printf("%s\n", Utf8(found).c_str());
    return 0;
}
