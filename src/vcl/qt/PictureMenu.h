#pragma once

#include "PictureFacts.h"
#include "PictureSaving.h"

#include <QImage>
#include <QMenu>

class QAction;

// The menu of a picture, on the right mouse button and the menu key: "Bild
// kopieren" puts the picture on the clipboard, "Bild speichern unter …" (also
// Ctrl+S anywhere in its window) saves it as a PNG file. Both take exactly the
// device pixels the picture shows, and both are disabled until something has
// been drawn and described.
//
// A save asks for the file in the desktop's own dialog, starting in the user's
// pictures folder and later in the folder of the last save. Its outcome goes to
// the window's status line; a failure also to the error box, and the picture
// stays.
class PictureMenu : public QObject {
    Q_OBJECT

public:
    explicit PictureMenu(QWidget* picture);

    void SetFacts(const PictureFacts& facts);
    void Popup(const QPoint& globalPos) { menu_->popup(globalPos); }

    void Copy();
    void SaveAs();

private:
    QImage Shown() const;
    void Report(const std::string& status);

    QWidget* picture_;
    QMenu* menu_;
    QAction* copy_;
    QAction* save_;
    PictureFacts facts_;
    PictureSaving saving_;
};
