// layout-dump [--measured | --fonts | --text-boxes]
//
// Builds the real main window of the Win32 build (not shown), gives it a client
// area of 559 x 458 layout pixels and prints one line per control, the form first
// and then every control in the order the layout makes them:
//
//     NAME PARENT X Y WIDTH HEIGHT TEXT
//
// - NAME: the control's name in the layout; PARENT: its parent's name, "-" for
//   the form.
// - X Y WIDTH HEIGHT: integers, the place within the parent's client area (for
//   the form: 0 0 and the client area's size), in device pixels, which at 96 dots
//   per inch are the layout's pixels. An AutoSize label prints "* *" for WIDTH
//   and HEIGHT, which depend on the font's metrics, unless --measured is given.
// - TEXT: the caption or field text as UTF-8, "&" kept: the rest of the line, after
//   one space also when it is empty (the paint box has none).
//
// Hidden controls are printed like the others. Fields are separated by single
// spaces and lines end in "\n", as in the Qt build's layout_dump, whose lines
// these must equal. Any other resolution than 96 dots per inch is refused with
// exit code 2; --measured prints what any resolution gives.
//
// --fonts prints instead, in the same order and at any resolution, the font each
// control writes with:
//
//     NAME HEIGHT STYLE FACE
//
// HEIGHT is the character height asked for in device pixels, STYLE one of
// regular, bold, underline and bold+underline; a control of Windows' own that has
// been given no font prints "system" alone after its name.
//
// --text-boxes prints instead, for every control that is visible when the window
// is and shows a text, where it lies in the form's client area:
//
//     NAME CLASS X Y WIDTH HEIGHT
//
// with CLASS its Windows class name, for finding its text on a screenshot of the
// window at the same size.
//
// --ids prints instead every control's name and identifier, which peek prints
// for the controls of a running program:
//
//     NAME ID

#include "Application.h"
#include "Wide.h"
#include "fMain.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

void PrintPlace(const std::string& name, const std::string& parent, const RECT& r, bool sized,
                const std::string& text)
{
    std::string line = name + ' ' + parent + ' ' + std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ';
    line += sized ? std::to_string(r.right - r.left) + ' ' + std::to_string(r.bottom - r.top) : "* *";
    std::printf("%s %s\n", line.c_str(), text.c_str());
}

// The font a control answers WM_GETFONT with; our own window classes draw with
// their stored font and do not answer.
void PrintFont(TControl& control, UINT dpi)
{
    wchar_t className[32] = L"";
    GetClassNameW(control.Handle(), className, 32);
    const bool ours = std::wcsncmp(className, L"Kolbrin", 7) == 0;
    const auto font = ours ? control.Font().Handle(dpi)
                           : reinterpret_cast<HFONT>(SendMessageW(control.Handle(), WM_GETFONT, 0, 0));
    LOGFONTW spec{};
    if (!font || !GetObjectW(font, sizeof spec, &spec)) {
        std::printf("%s system\n", control.Name().c_str());
        return;
    }
    const bool bold = spec.lfWeight >= FW_BOLD;
    const char* style = bold && spec.lfUnderline ? "bold+underline" : bold ? "bold" : spec.lfUnderline ? "underline"
                                                                                                       : "regular";
    std::printf("%s %ld %s %s\n", control.Name().c_str(), -spec.lfHeight, style, Utf8(spec.lfFaceName).c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 2 ? argv[1] : "";
    if (argc > 2 || (argc == 2 && mode != "--measured" && mode != "--fonts" && mode != "--text-boxes" && mode != "--ids")) {
        std::fprintf(stderr, "usage: layout-dump [--measured | --fonts | --text-boxes | --ids]\n");
        return 2;
    }
    TApplication application(argc, argv);
    application.CreateForm(frmMain);
    const UINT dpi = frmMain->Dpi();
    if (mode == "--ids") {
        frmMain->ForEachControl([](TControl* control) {
            std::printf("%s %d\n", control->Name().c_str(), GetDlgCtrlID(control->Handle()));
        });
        return 0;
    }
    if (dpi != 96 && mode.empty()) {
        std::fprintf(stderr, "layout-dump: the screen has %u dots per inch; the layout's pixels are those at 96\n",
                     dpi);
        return 2;
    }
    frmMain->SetClientSize(559, 458);

    if (mode == "--fonts") {
        PrintFont(*frmMain, dpi);
        frmMain->ForEachControl([dpi](TControl* control) { PrintFont(*control, dpi); });
        return 0;
    }
    if (mode == "--text-boxes") {
        frmMain->ForEachControl([](TControl* control) {
            const std::string text = Utf8(WindowText(control->Handle()));
            if (text.empty() || !(GetWindowLongPtrW(control->Handle(), GWL_STYLE) & WS_VISIBLE))
                return;
            wchar_t className[32] = L"";
            GetClassNameW(control->Handle(), className, 32);
            RECT r;
            GetWindowRect(control->Handle(), &r);
            MapWindowPoints(nullptr, frmMain->Handle(), reinterpret_cast<POINT*>(&r), 2);
            std::printf("%s %s %ld %ld %ld %ld\n", control->Name().c_str(), Utf8(className).c_str(), r.left, r.top,
                        r.right - r.left, r.bottom - r.top);
        });
        return 0;
    }
    RECT client;
    GetClientRect(frmMain->Handle(), &client);
    PrintPlace(frmMain->Name(), "-", client, true, Utf8(WindowText(frmMain->Handle())));
    frmMain->ForEachControl([&mode](TControl* control) {
        RECT r;
        GetWindowRect(control->Handle(), &r);
        MapWindowPoints(nullptr, control->Parent()->Handle(), reinterpret_cast<POINT*>(&r), 2);
        PrintPlace(control->Name(), control->Parent()->Name(), r, mode == "--measured" || !control->AutoSized(),
                   Utf8(WindowText(control->Handle())));
    });
    return 0;
}
