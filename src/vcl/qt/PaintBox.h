#pragma once

#include "PaintBoxBase.h"
#include "PictureFacts.h"
#include "PictureMenu.h"

#include <QWidget>

// A drawing area whose canvas is kept (TPaintBoxBase), shown one to one in device
// pixels, so the picture stays crisp at every device pixel ratio. Once told what
// the picture shows, its menu copies and saves it (PictureMenu).
class TPaintBox : public QWidget, public TPaintBoxBase {
    Q_OBJECT
    Q_PROPERTY(bool Picture READ Picture WRITE SetPicture)

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // What has been drawn, for screen readers and for the picture's menu, whose
    // entries stay disabled until then.
    void SetPictureFacts(const PictureFacts& facts);

    // Opens the picture's menu at that point of the screen.
    void PopupMenu(const QPoint& globalPos) { menu_.Popup(globalPos); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    DeviceSize SizeInDevicePixels() const override;
    PixelSurface::Pixel Background() const override;
    void Invalidate() override { update(); }
    void PaintNow() override { repaint(); }
    // Cuts the canvas to the box's size in device pixels.
    void FitCanvas();

    PictureMenu menu_;
};
