#pragma once

#include "EventHandler.h"

#include <functional>
#include <memory>
#include <vector>

// What every backend's application object does alike: it owns the forms, the first
// of them the main window, shows that one and runs the message loop until it closes,
// and is where the failures of event handlers end (EventErrorSink) while it exists.
// The backend's TApplication derives from it with its TForm, shows the error box and
// the log (ShowException, Warn), runs its toolkit's loop, and calls EndForms in its
// destructor, before the toolkit itself goes.
template <class Form>
class TApplicationBase : protected EventErrorSink {
public:
    TApplicationBase(const TApplicationBase&) = delete;
    TApplicationBase& operator=(const TApplicationBase&) = delete;

    // Constructs a form owned by the application, stores it in `reference` and
    // fires its creation event; the first form created is the main window.
    template <class Made>
    void CreateForm(Made*& reference)
    {
        FormComing();
        auto form = std::make_unique<Made>();
        reference = form.get();
        forms_.push_back(std::move(form));
        Adopted(*reference, forms_.size() == 1);
        reference->DoCreate();
    }

    // Shows the main window and handles events until it is closed.
    void Run()
    {
        if (forms_.empty())
            return;
        forms_.front()->Show();
        MessageLoop(*forms_.front());
    }

    // Calls an event handler the way the message loop does (DispatchEventHandler):
    // an Exception is shown in the error box; anything else is logged as a warning.
    void Dispatch(const std::function<void()>& handler) { DispatchEventHandler(handler, *this); }

protected:
    TApplicationBase() { SetEventErrorSink(this); }
    ~TApplicationBase() { EndForms(); }

    const std::vector<std::unique_ptr<Form>>& Forms() const { return forms_; }

    // Destroys the forms; handlers that fail from then on are no longer the
    // application's to show.
    void EndForms()
    {
        forms_.clear();
        SetEventErrorSink(nullptr);
    }

private:
    // Before each form is constructed.
    virtual void FormComing() {}
    // Once a form is constructed, before its creation event; `main` for the first.
    virtual void Adopted(Form&, bool /*main*/) {}
    // Handles events until the main window has closed.
    virtual void MessageLoop(Form& main) = 0;

    std::vector<std::unique_ptr<Form>> forms_;
};
