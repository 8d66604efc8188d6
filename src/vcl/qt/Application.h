#pragma once

#include "ApplicationBase.h"
#include "Form.h"
#include "Graphics.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <string>
#include <thread>

class Exception;

// The application object (TApplicationBase): the toolkit's application, the
// program's title, and Qt's message loop. Every exception that escapes an event
// handler stops there; one of the Exception family is shown in the error box,
// anything else goes to the log. The component layer speaks German, and so do
// Qt's own texts (the fields' menus, the file dialog, the buttons of message
// boxes), whatever the desktop's language.
class TApplication : public TApplicationBase<TForm> {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Names the application to the desktop and captions the error box; until set,
    // the program file's name.
    std::string Title() const { return QCoreApplication::applicationName().toStdString(); }
    void SetTitle(const std::string& title) { QCoreApplication::setApplicationName(QString::fromStdString(title)); }

    // The icon of every window of the application, in two sizes.
    void SetIcon(const TPicture& small, const TPicture& large);

    // The error box: caption Title(), the message (ErrorText), the stop icon, one OK
    // button.
    void ShowException(const Exception& e) override;

private:
    void Warn(const std::string& what) override;
    void FontConfigurationRead();
    void FormComing() override { FontConfigurationRead(); }
    // On Wayland the process ends with the loop (see Application.cpp).
    void MessageLoop(TForm& main) override;

    // The first text a window lays out makes Qt read the system's font
    // configuration, which takes milliseconds; it is read alongside while Qt
    // connects to the display, and is ready by the time the first form is made.
    std::jthread fontConfiguration_;
    QApplication qt_;
    QTranslator qtTexts_;
};
