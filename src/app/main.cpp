// Kolbrin's start-up: the application object, its title and desktop entry, the main
// window, and the message loop until the window closes. The exit code is always 0.

#include "Application.h"
#include "Exceptions.h"
#include "fMain.h"

#include <QIcon>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    try {
        QIcon icon;
        icon.addFile(":/images/kolbrin-16.xpm");
        icon.addFile(":/images/kolbrin-32.xpm");
        QApplication::setWindowIcon(icon);
        application.SetTitle("Vevedede");
        // Ties the running window to the installed menu entry and its icon.
        QGuiApplication::setDesktopFileName("kolbrin");
        application.CreateForm(frmMain);
        application.Run();
    } catch (const Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
