#pragma once

#include "PictureFacts.h"
#include "PictureSaving.h"

#include <windows.h>

class TPaintBox;

// The menu of a picture, on the right mouse button and the menu key: "Bild
// kopieren" puts the picture on the clipboard, "Bild speichern unter …" (also
// Ctrl+S anywhere in its window) saves it as a PNG file. Both take exactly the
// device pixels the picture shows, and both are disabled until something has
// been drawn and described.
//
// A save asks for the file in Windows' own save dialog, starting in the user's
// pictures folder and later in the folder of the last save. Its outcome goes to
// the window's status line; a failure also to the error box, and the picture
// stays.
class PictureMenu {
public:
    explicit PictureMenu(TPaintBox& picture) : picture_(picture) {}

    void SetFacts(const PictureFacts& facts);

    // Shows the menu at that point of the screen and carries out what is chosen.
    void Popup(POINT screen);

    void Copy();
    void SaveAs();

private:
    HWND Owner() const;
    void Report(const std::string& status);

    TPaintBox& picture_;
    PictureFacts facts_;
    bool described_ = false;
    PictureSaving saving_;
};
