#pragma once

#include "ApplicationBase.h"
#include "Form.h"
#include "Graphics.h"

#include <windows.h>

#include <string>

class Exception;

// The application object (TApplicationBase): the program's title and icon, and
// the message loop with the dialog keys. Every exception that escapes an event
// handler stops there; one of the Exception family is shown in the error box,
// anything else goes to standard error.
class TApplication : public TApplicationBase<TForm> {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Captions the error box; until set, the program file's name.
    std::string Title() const;
    void SetTitle(const std::string& title);

    // The icon of the forms, in the title bar and the taskbar: the one the program
    // file carries, or the pictures where it carries none.
    void SetIcon(const TPicture& small16, const TPicture& large32);

    // The error box: caption Title(), the message, the stop icon, one OK button.
    void ShowException(const Exception& e) override;

private:
    void Warn(const std::string& what) override;
    void Adopted(TForm& form, bool main) override;
    void MessageLoop(TForm& main) override;

    HICON smallIcon_ = nullptr;
    HICON largeIcon_ = nullptr;
};
