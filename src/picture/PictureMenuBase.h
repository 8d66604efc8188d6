#pragma once

#include "EventHandler.h"
#include "PictureCommands.h"
#include "PictureToolkit.h"
#include "StatusLine.h"

#include <optional>

#include <string>

// What every toolkit's picture menu does alike: it holds the commands, takes the
// pixels its paint box shows, runs a command chosen or keyed as an event handler,
// and writes to the status line of the box's window, keeping to that line's own
// lines. PaintBox and Form are the backend's TPaintBox and TForm; the backend's
// PictureMenu derives from this, says which form the box is in, shows the menu,
// and does the rest of PictureToolkit with its toolkit.
template <class PaintBox, class Form>
class PictureMenuBase : protected PictureToolkit {
public:
    // What the picture now shows.
    void SetFacts(const PictureFacts& facts)
    {
        commands_.SetFacts(facts);
        FactsChanged();
    }

protected:
    explicit PictureMenuBase(PaintBox& picture) : picture_(picture) {}

    PaintBox& Picture() const { return picture_; }
    const PictureCommands& Commands() const { return commands_; }

    // Carries out `command`; its failure goes to the error box.
    void Run(PictureCommand command)
    {
        CallEventHandler([this, command] { commands_.Run(command); });
    }

    // Ctrl+`key` (a capital letter), with Shift or not, anywhere in the window;
    // true when it is one of the menu's keys, which is then carried out.
    bool HandleKey(char key, bool shift)
    {
        const std::optional<PictureCommand> command = commands_.CommandForKey(key, shift);
        if (command)
            Run(*command);
        return command.has_value();
    }

private:
    // The window the paint box is in; null while it is in no form.
    virtual Form* Window() const = 0;
    // For a backend whose menu shows the entries' states as they change.
    virtual void FactsChanged() {}

    PixelSurface Shown() const override { return picture_.Shown(); }

    void ShowStatus(const std::string& text) override
    {
        if (Form* form = Window())
            form->ShowStatus(text);
    }

    bool StatusFits(const std::string& text) const override
    {
        const Form* form = Window();
        const auto* status = form ? form->StatusLine() : nullptr;
        return !status || status->Fits(text, StatusLineLines);
    }

    PaintBox& picture_;
    PictureCommands commands_{*this};
};
