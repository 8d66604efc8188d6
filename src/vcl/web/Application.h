#pragma once

#include "ApplicationBase.h"
#include "Form.h"
#include "Graphics.h"

#include <string>

class Exception;

// The application object (TApplicationBase) of a page: the title, the icon as the
// page's favicons, the error box, and the browser's own event loop, to which Run
// returns with the program still alive. Closing the main form ends the program:
// the forms go, and the end page says so.
class TApplication final : public TApplicationBase<TForm> {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    // Captions the error box; until set, the program's name.
    std::string Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // The page's favicons.
    void SetIcon(const TPicture& small16, const TPicture& large32);

    // The error box: a modal dialog captioned Title(), the stop icon, the message,
    // one OK button.
    void ShowException(const Exception& e) override;

    // The main form has closed: the forms go, the end page comes.
    void End();

    // The application made last and not yet destroyed, or null.
    static TApplication* Running();

private:
    void Warn(const std::string& what) override;
    void Adopted(TForm& form, bool main) override;
    void MessageLoop(TForm& main) override;

    std::string title_ = "kolbrin";
    bool ended_ = false;
};
