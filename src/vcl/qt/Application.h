#pragma once

#include "ComponentInterface.h"
#include "EventHandler.h"
#include "Graphics.h"

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class Exception;
class TForm;

// The application object: the toolkit's application, the program's title, the
// forms it owns, and the message loop. Every exception that escapes an event
// handler stops there; one of the Exception family is shown in the error box,
// anything else goes to the log. The component layer speaks German, and so do
// Qt's own texts (the fields' menus, the file dialog, the buttons of message
// boxes), whatever the desktop's language.
class TApplication : private EventErrorSink {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Names the application to the desktop and captions the error box; until set,
    // the program file's name.
    std::string Title() const { return QCoreApplication::applicationName().toStdString(); }
    void SetTitle(const std::string& title) { QCoreApplication::setApplicationName(QString::fromStdString(title)); }

    // The icon of every window of the application, in two sizes.
    void SetIcon(const TPicture& small, const TPicture& large);

    // Constructs a form owned by the application, stores it in `reference` and
    // fires its creation event; the first form created is the main window.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        FontConfigurationRead();
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Shows the main window and handles events until it is closed. On Wayland the
    // process ends there (see Application.cpp).
    void Run();

    // Calls an event handler the way the message loop does (DispatchEventHandler):
    // an Exception is shown in the error box; anything else is logged as a warning.
    void Dispatch(const std::function<void()>& handler) { DispatchEventHandler(handler, *this); }

    // The error box: caption Title(), the message (ErrorText), the stop icon, one OK
    // button.
    void ShowException(const Exception& e) override;

private:
    void Warn(const std::string& what) override;
    void FontConfigurationRead();
    void Adopt(std::unique_ptr<TForm> form);

    // The first text a window lays out makes Qt read the system's font
    // configuration, which takes milliseconds; it is read alongside while Qt
    // connects to the display, and is ready by the time the first form is made.
    std::jthread fontConfiguration_;
    QApplication qt_;
    QTranslator qtTexts_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object, from its construction to its end.
extern TApplication* Application;

static_assert(vcl::Application<TApplication> && vcl::ApplicationIcon<TApplication, TPicture>);
