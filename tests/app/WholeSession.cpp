// Linked with the program's own start-up (main.cpp): once the main window is up, a
// person's whole session is played through it: several runs, an error box, Esc.
// The program then ends as it always does, so in the sanitizer build LeakSanitizer
// sees everything the session left behind. A wrong turn stops it with a message.

#include "MainWindowFixture.h"
#include "ModalCatcher.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

void Expect(bool holds, const char* what)
{
    if (!holds)
        qFatal("whole session: %s", what);
}

void PlaySession()
{
    Expect(QTest::qWaitForWindowActive(frmMain), "the main window did not become active");
    ModalCatcher catcher;
    Expect(frmMain->windowIcon().availableSizes() == QList<QSize>{{16, 16}, {32, 32}},
           "the window lacks the program's icon");
    // On X11 the window's class comes from the program file's name; on Wayland only
    // this name ties the window to its menu entry and icon.
    Expect(QGuiApplication::desktopFileName() == KOLBRIN_DESKTOP_ID, "the desktop was not told the menu entry's name");

    struct Run {
        const char *rows, *divisor, *size;
    };
    for (const Run run : {Run{"100", "14", "5"}, Run{"400", "7", "1"}, Run{"60", "-6", "3"}}) {
        frmMain->txtZeilen->setText(run.rows);
        frmMain->txtModul->setText(run.divisor);
        frmMain->txtPSize->setText(run.size);
        Press(*frmMain, Qt::Key_Return);
        Expect(frmMain->lblMsg->text() == "Neue Werte eingeben und ab geht die Post...", "a run was refused");
    }

    frmMain->txtModul->setText("0");
    Press(*frmMain, Qt::Key_Return);
    Expect(catcher.boxes.size() == 1 && catcher.boxes.front().text == "Division by zero.", "no error box");

    Press(*frmMain, Qt::Key_Escape);
    Expect(!frmMain->isVisible(), "Esc left the window open");
}

// Runs as the application object comes up, before start-up creates the window.
void ScheduleSession()
{
    QTimer::singleShot(0, qApp, PlaySession);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleSession)
