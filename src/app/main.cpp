// Kolbrin's start-up: the application object, its title and desktop entry, the main
// window, and the message loop until the window closes. The exit code is always 0.

#include "Application.h"
#include "Exceptions.h"
#include "Images.h"
#include "Kernels.h"
#include "fMain.h"

#include <QIcon>

#include <fontconfig/fontconfig.h>

#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    // The first text the window lays out makes Qt read the system's font
    // configuration, which takes milliseconds; meanwhile Qt is still connecting to
    // the display, so the reading is done alongside and is ready by then.
    std::jthread fontConfiguration([] { FcInit(); });
    TApplication application(argc, argv);
    if (!ProcessKernels().Refusal.empty())
        std::cerr << "kolbrin: " << ProcessKernels().Refusal << "; running " << ProcessKernels().Set.Name << '\n';
    try {
        QIcon icon(Image("kolbrin-16"));
        icon.addPixmap(Image("kolbrin-32"));
        QApplication::setWindowIcon(icon);
        application.SetTitle("Vevedede");
        // Ties the running window to the installed menu entry and its icon.
        QGuiApplication::setDesktopFileName(KOLBRIN_DESKTOP_ID);
        fontConfiguration.join();
        application.CreateForm(frmMain);
        application.Run();
    } catch (const Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
