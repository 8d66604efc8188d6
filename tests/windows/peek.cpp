// peek box CAPTION     the text of the message box captioned CAPTION
// peek focus CAPTION   the focused control of the window captioned CAPTION: its
//                      window class and its text, e.g. "Edit 100"
// peek menu CAPTION    the window that holds the menu open in the thread of the
//                      window captioned CAPTION (under Wine, the menu's own
//                      window for a popup menu): its class and text, as above
// peek bounds CAPTION  the outer bounds of the window captioned CAPTION, frame
//                      included: left, top, width and height
// peek client CAPTION  whether the window captioned CAPTION is "maximised",
//                      "minimised" or "restored", and its client area's width
//                      and height, e.g. "maximised 1272 744"
// peek texts CAPTION   the texts of the controls in the window captioned CAPTION,
//                      one a line, those without text left out
// peek state CAPTION   the window captioned CAPTION as one JSON object: "focus",
//                      the focused control's identifier (0: the window itself;
//                      null: none), "selection", the focused field's selected
//                      range [start, end] (null elsewhere), "menu", whether a
//                      menu of its thread is open, and "controls", for
//                      each control by identifier its "text", "visible",
//                      "enabled" and "box" (left, top, width, height in the
//                      window's client area)
// peek set CAPTION ID TEXT  puts TEXT into the control ID of that window, as
//                      pasting over its whole text would, leaving the focus
// peek face            the session's face colour, as #RRGGBB: what a window in its
//                      light scheme shows where it draws nothing
// peek resize CAPTION WIDTH HEIGHT  restores the window captioned CAPTION and
//                      gives it a client area of WIDTH x HEIGHT, as a person
//                      dragging its frame would
//
// Looks into a window that another program of the same Wine session shows, as
// no X tool can, and prints what it finds; ends with 1 when there is no such
// window or control, with 3 when the window does not answer in five seconds.

#include "Wide.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// A program that hangs, or is slow on a busy machine, must not hold the test
// that asks it for ever.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result)) {
        std::fprintf(stderr, "peek: the window did not answer in five seconds\n");
        std::exit(3);
    }
    return LRESULT(result);
}

// Asked by message: GetWindowText reads only the title that Windows keeps itself,
// which for another program's edit field is not its text.
std::wstring TextOf(HWND window)
{
    std::wstring text(std::size_t(Ask(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(std::size_t(Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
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

// The client area is what the window lays its controls out in as it changes size.
std::wstring Client(const std::wstring& caption)
{
    RECT r;
    const HWND window = FindWindowW(nullptr, caption.c_str());
    if (!window || !GetClientRect(window, &r))
        return {};
    const wchar_t* shown = IsZoomed(window) ? L"maximised " : IsIconic(window) ? L"minimised " : L"restored ";
    return shown + std::to_wstring(r.right) + L' ' + std::to_wstring(r.bottom);
}

// The frame's size follows from the client area the window is to have.
bool Resize(const std::wstring& caption, int width, int height)
{
    const HWND window = FindWindowW(nullptr, caption.c_str());
    if (!window)
        return false;
    if (IsZoomed(window) || IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLongPtrW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                       DWORD(GetWindowLongPtrW(window, GWL_EXSTYLE)));
    return SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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

void AppendJsonString(std::string& json, const std::string& text)
{
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    json += '"';
}

struct StateOf {
    HWND window;
    std::string controls;
};

BOOL CALLBACK AppendControl(HWND control, LPARAM state)
{
    auto& s = *reinterpret_cast<StateOf*>(state);
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, s.window, reinterpret_cast<POINT*>(&r), 2);
    std::string& json = s.controls;
    json += json.empty() ? "" : ", ";
    json += '"' + std::to_string(GetDlgCtrlID(control)) + "\": {\"text\": ";
    AppendJsonString(json, Utf8(TextOf(control)));
    json += std::string(", \"visible\": ") + (IsWindowVisible(control) ? "true" : "false");
    json += std::string(", \"enabled\": ") + (IsWindowEnabled(control) ? "true" : "false");
    json += ", \"box\": [" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", "
        + std::to_string(r.right - r.left) + ", " + std::to_string(r.bottom - r.top) + "]}";
    return TRUE;
}

std::string State(const std::wstring& caption)
{
    const HWND window = FindWindowW(nullptr, caption.c_str());
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!window || !GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread))
        return {};
    const HWND focus = thread.hwndFocus;
    std::string json = "{\"focus\": ";
    json += !focus ? "null" : focus == window ? "0" : std::to_string(GetDlgCtrlID(focus));
    wchar_t className[16] = L"";
    if (focus)
        GetClassNameW(focus, className, 16);
    json += ", \"selection\": ";
    if (lstrcmpiW(className, L"Edit") == 0) {
        DWORD start = 0, end = 0;
        Ask(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        json += '[' + std::to_string(start) + ", " + std::to_string(end) + ']';
    } else {
        json += "null";
    }
    json += std::string(", \"menu\": ") + (thread.hwndMenuOwner ? "true" : "false");
    StateOf state{window, {}};
    EnumChildWindows(window, AppendControl, reinterpret_cast<LPARAM>(&state));
    return json + ", \"controls\": {" + state.controls + "}}";
}

// The dialog manager's own look-up by identifier works in another program's window.
bool Set(const std::wstring& caption, int id, const std::wstring& text)
{
    const HWND window = FindWindowW(nullptr, caption.c_str());
    HWND control = nullptr;
    const auto find = [](HWND child, LPARAM wanted) {
        auto& [wantedId, hit] = *reinterpret_cast<std::pair<int, HWND*>*>(wanted);
        if (GetDlgCtrlID(child) != wantedId)
            return TRUE;
        *hit = child;
        return FALSE;
    };
    std::pair<int, HWND*> wanted{id, &control};
    if (window)
        EnumChildWindows(window, find, reinterpret_cast<LPARAM>(&wanted));
    return control && Ask(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc >= 2 ? argv[1] : "";
    if (what == "set" && argc == 5)
        return Set(Wide(argv[2]), std::atoi(argv[3]), Wide(argv[4])) ? 0 : 1;
    if (what == "face" && argc == 2) {
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        std::printf("#%02X%02X%02X\n", GetRValue(face), GetGValue(face), GetBValue(face));
        return 0;
    }
    if (what == "resize" && argc == 5)
        return Resize(Wide(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])) ? 0 : 1;
    if (what == "state" && argc == 3) {
        const std::string state = State(Wide(argv[2]));
        if (state.empty())
            return 1;
        std::printf("%s\n", state.c_str());
        return 0;
    }
    if (argc != 3 || (what != "box" && what != "focus" && what != "menu" && what != "bounds" && what != "client"
                      && what != "texts")) {
        std::fprintf(stderr,
                     "usage: peek box|focus|menu|bounds|client|texts|state CAPTION, peek set CAPTION ID TEXT, "
                     "peek resize CAPTION WIDTH HEIGHT, or peek face\n");
        return 2;
    }
    const std::wstring caption = Wide(argv[2]);
    const std::wstring found = what == "box"      ? BoxText(caption)
                               : what == "focus"  ? ThreadControl(caption, &GUITHREADINFO::hwndFocus)
                               : what == "menu"   ? ThreadControl(caption, &GUITHREADINFO::hwndMenuOwner)
                               : what == "texts"  ? Texts(caption)
                               : what == "client" ? Client(caption)
                                                  : Bounds(caption);
    if (found.empty())
        return 1;
    std::printf("%s\n", Utf8(found).c_str());
    return 0;
}
