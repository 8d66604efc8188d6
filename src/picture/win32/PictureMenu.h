#pragma once

#include "Form.h"
#include "Label.h"
#include "PaintBox.h"
#include "PictureCommands.h"
#include "PictureMenuBase.h"

#include <windows.h>

// The picture's menu on Win32 (PictureCommands says what it does) for a paint
// box, opened where the box asks for its menu, its keys the form's shortcuts: a
// popup menu of the commands' entries, and Windows' own save dialog, clipboard
// and the window's status line.
class PictureMenu : private PictureMenuBase<TPaintBox, TForm> {
public:
    explicit PictureMenu(TPaintBox& picture);
    ~PictureMenu() override;
    PictureMenu(const PictureMenu&) = delete;
    PictureMenu& operator=(const PictureMenu&) = delete;

    using PictureMenuBase::SetFacts;

private:
    // Shows the menu at that point of the screen and carries out what is chosen.
    void Popup(POINT screen);

    // The picture's window, whose status line and shortcuts the menu uses.
    TForm* Window() const override;
    HWND Owner() const;

    std::filesystem::path PicturesFolder() const override;
    std::filesystem::path HomeFolder() const override;
    std::filesystem::path AskSaveFile(const std::string& title, const std::filesystem::path& folder,
                                      const std::string& name) override;
    void PutOnClipboard(const PixelSurface& picture, const PictureFacts& facts) override;
    std::unique_ptr<ProgressWindow> ShowProgress(const std::string& title, const std::string& text) override;
};
