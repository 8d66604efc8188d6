#pragma once

#include "PictureToolkit.h"
#include "StatusLine.h"

#include <string>

// What every toolkit's picture menu does alike: it takes the pixels its paint box
// shows, and writes to the status line of the box's window, keeping to that line's
// own lines. PaintBox and Form are the backend's TPaintBox and TForm; the backend's
// PictureMenu derives from this, says which form the box is in, and does the rest
// of PictureToolkit with its toolkit.
template <class PaintBox, class Form>
class PictureMenuBase : protected PictureToolkit {
protected:
    explicit PictureMenuBase(PaintBox& picture) : picture_(picture) {}

    PaintBox& Picture() const { return picture_; }

private:
    // The window the paint box is in; null while it is in no form.
    virtual Form* Window() const = 0;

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
};
