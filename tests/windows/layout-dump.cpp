// layout-dump [--measured]
//
// Builds the real main window of the Win32 build (not shown), gives it a client
// area of 559 x 458 layout pixels and prints one line per control, the form first
// and then every control in the order the layout makes them:
//
//     NAME PARENT X Y WIDTH HEIGHT[ TEXT]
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
// these must equal. Any other resolution than 96 dots per inch is
// refused with exit code 2 unless --measured is given, which prints what that
// resolution gives.

#include "Application.h"
#include "Wide.h"
#include "fMain.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void PrintLine(const std::string& name, const std::string& parent, const RECT& r, bool sized,
               const std::string& text)
{
    std::string line = name + ' ' + parent + ' ' + std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ';
    line += sized ? std::to_string(r.right - r.left) + ' ' + std::to_string(r.bottom - r.top) : "* *";
    line += ' ' + text;
    std::printf("%s\n", line.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const bool measured = argc == 2 && std::strcmp(argv[1], "--measured") == 0;
    if (argc > 2 || (argc == 2 && !measured)) {
        std::fprintf(stderr, "usage: layout-dump [--measured]\n");
        return 2;
    }
    TApplication application(argc, argv);
    application.CreateForm(frmMain);
    if (frmMain->Dpi() != 96 && !measured) {
        std::fprintf(stderr, "layout-dump: the screen has %u dots per inch; the layout's pixels are those at 96\n",
                     frmMain->Dpi());
        return 2;
    }
    frmMain->SetClientSize(559, 458);

    RECT client;
    GetClientRect(frmMain->Handle(), &client);
    PrintLine(frmMain->Name(), "-", client, true, Utf8(WindowText(frmMain->Handle())));
    frmMain->ForEachControl([measured](TControl* control) {
        RECT r;
        GetWindowRect(control->Handle(), &r);
        MapWindowPoints(nullptr, control->Parent()->Handle(), reinterpret_cast<POINT*>(&r), 2);
        PrintLine(control->Name(), control->Parent()->Name(), r, measured || !control->AutoSized(),
                  Utf8(WindowText(control->Handle())));
    });
    return 0;
}
