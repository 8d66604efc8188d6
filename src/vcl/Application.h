#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Exception;
class TForm;

// The application object: the toolkit's application, the program's title, the
// forms it owns, and the message loop. Every exception that escapes an event
// handler stops there; one of the Exception family is shown in the error box,
// anything else goes to the log. The component layer speaks German, and so do
// Qt's own texts (the fields' menus, the file dialog, the buttons of message
// boxes), whatever the desktop's language.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Names the application to the desktop and captions the error box; until set,
    // the program file's name.
    static QString Title() { return QCoreApplication::applicationName(); }
    static void SetTitle(const QString& title) { QCoreApplication::setApplicationName(title); }

    // Constructs a form owned by the application, stores it in `reference` and
    // fires its creation event; the first form created is the main window.
    template <class Form>
    void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Shows the main window and handles events until it is closed.
    void Run();

    // Calls an event handler the way the message loop does: whatever escapes it is
    // caught here. An Exception is shown in the error box; anything else is logged
    // as a warning.
    void Dispatch(const std::function<void()>& handler);

    // The error box: caption Title(), the message, the stop icon, one OK button.
    void ShowException(const Exception& e);

    // The error box's text: a message whose last character comes after "." in code
    // point order gets one.
    static QString ErrorText(const std::string& message);

private:
    void Adopt(std::unique_ptr<TForm> form);

    QApplication qt_;
    QTranslator qtTexts_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object, from its construction to its end.
extern TApplication* Application;

// How a control calls its event handler: through the application's Dispatch, or
// straight when the control lives in a Qt program without the application object.
void CallEventHandler(const std::function<void()>& handler);
