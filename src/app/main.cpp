// Kolbrin's start-up: the application object, its title and icon, the main window,
// and the message loop until the window closes. The exit code is always 0.

#include "Application.h"
#include "Exceptions.h"
#include "Images.h"
#include "Kernels.h"
#include "fMain.h"

#include <iostream>

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    if (!ProcessKernels().Refusal.empty())
        std::cerr << "kolbrin: " << ProcessKernels().Refusal << "; running " << ProcessKernels().Set.Name << '\n';
    try {
        application.SetIcon(Image("kolbrin-16"), Image("kolbrin-32"));
        application.SetTitle("Vevedede");
        application.CreateForm(frmMain);
        application.Run();
    } catch (const Exception& e) {
        application.ShowException(e);
    }
    return 0;
}
