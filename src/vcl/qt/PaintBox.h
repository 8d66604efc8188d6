#pragma once

#include "ComponentInterface.h"
#include "KeptCanvas.h"
#include "PictureFacts.h"
#include "PictureMenu.h"

#include <QWidget>

// A drawing area whose canvas is kept (KeptCanvas). The canvas has the paint box's
// size in device pixels and is shown one to one, so the picture stays crisp at
// every device pixel ratio. Once told what the picture shows, its menu copies and
// saves it (PictureMenu).
class TPaintBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Picture READ Picture WRITE SetPicture)

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Whether this is the window's picture, which the menu key opens the menu of
    // where the focused control has none.
    bool Picture() const { return picture_; }
    void SetPicture(bool value) { picture_ = value; }

    // The canvas, as large as the paint box. What is drawn through it appears at the
    // next paint, or at the next Present().
    TCanvas& Canvas();

    // Shows what has been drawn so far, straight away, even while the caller holds the
    // event thread; at most once per KeptCanvas::PresentInterval.
    void Present();

    // What has been drawn, for screen readers and for the picture's menu, whose
    // entries stay disabled until then.
    void SetPictureFacts(const PictureFacts& facts);

    // Exactly what the paint box shows, in device pixels: the canvas, and the
    // background where the canvas does not reach.
    PixelSurface Shown() const;

    // Opens the picture's menu at that point of the screen.
    void PopupMenu(const QPoint& globalPos) { menu_.Popup(globalPos); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PixelSurface::Pixel Background() const;
    QSize DeviceSize() const;
    // Cuts the canvas to the box's size in device pixels.
    void FitCanvas();

    KeptCanvas kept_;
    bool picture_ = false;
    PictureMenu menu_;
};

static_assert(vcl::PaintBox<TPaintBox>);
