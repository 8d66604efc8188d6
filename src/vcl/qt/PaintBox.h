#pragma once

#include "ComponentInterface.h"
#include "Canvas.h"
#include "PictureFacts.h"
#include "PictureMenu.h"

#include <QElapsedTimer>
#include <QWidget>


// A drawing area whose canvas is kept: what was drawn survives every repaint, and a
// resize keeps it in place while new area shows the window's background. Once told
// what the picture shows, its menu copies and saves it (PictureMenu).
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
    // event thread; at most once per PresentIntervalMs (about sixty times a second),
    // as more would only slow the drawing down.
    void Present();
    static constexpr int PresentIntervalMs = 16;

    // What has been drawn, for screen readers and for the picture's menu, whose
    // entries stay disabled until then.
    void SetPictureFacts(const PictureFacts& facts);

    // Opens the picture's menu at that point of the screen.
    void PopupMenu(const QPoint& globalPos) { menu_.Popup(globalPos); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PixelSurface::Pixel Background() const;

    TCanvas canvas_;
    bool picture_ = false;
    QElapsedTimer sincePresent_;
    PictureMenu menu_;
};

static_assert(vcl::PaintBox<TPaintBox>);
