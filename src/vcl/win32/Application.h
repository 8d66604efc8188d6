#pragma once

#include "ComponentInterface.h"
#include "EventHandler.h"
#include "Graphics.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Exception;
class TForm;

// The application object: the program's title and icon, the forms it owns, and
// the message loop with the dialog keys. Every exception that escapes an event
// handler stops there; one of the Exception family is shown in the error box,
// anything else goes to standard error.
class TApplication : private EventErrorSink {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Captions the error box; until set, the program file's name.
    std::string Title() const;
    void SetTitle(const std::string& title);

    // The icon of the forms, in the title bar and the taskbar: the one the program
    // file carries, or the pictures where it carries none.
    void SetIcon(const TPicture& small16, const TPicture& large32);

    // Constructs a form owned by the application, stores it in `reference` and
    // fires its creation event; the first form created is the main window.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Shows the main window and handles messages until it is closed.
    void Run();

    // Calls an event handler the way the message loop does (DispatchEventHandler):
    // an Exception is shown in the error box; anything else is written to standard
    // error as a warning.
    void Dispatch(const std::function<void()>& handler) { DispatchEventHandler(handler, *this); }

    // The error box: caption Title(), the message, the stop icon, one OK button.
    void ShowException(const Exception& e) override;

private:
    void Warn(const std::string& what) override;
    void Adopt(std::unique_ptr<TForm> form);

    std::vector<std::unique_ptr<TForm>> forms_;
    HICON smallIcon_ = nullptr;
    HICON largeIcon_ = nullptr;
};

// The one application object, from its construction to its end.
extern TApplication* Application;

static_assert(vcl::Application<TApplication> && vcl::ApplicationIcon<TApplication, TPicture>);
