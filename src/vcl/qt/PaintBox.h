#pragma once

#include "Classes.h"
#include "ComponentInterface.h"
#include "KeptCanvas.h"

#include <QWidget>

#include <string>

// A drawing area whose canvas is kept (KeptCanvas). The canvas has the paint box's
// size in device pixels and is shown one to one, so the picture stays crisp at
// every device pixel ratio. A right click, and the menu key through the form, ask
// for its menu (OnContextPopup), which whoever offers one opens.
class TPaintBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Picture READ Picture WRITE SetPicture)

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Whether this is the window's picture, whose menu the menu key asks for where
    // the focused control has none.
    bool Picture() const { return picture_; }
    void SetPicture(bool value) { picture_ = value; }

    // The canvas, as large as the paint box. What is drawn through it appears at the
    // next paint, or at the next Present().
    TCanvas& Canvas();

    // Shows what has been drawn so far, straight away, even while the caller holds the
    // event thread; at most once per KeptCanvas::PresentInterval.
    void Present();

    // What the picture shows, for screen readers.
    void SetAccessibleDescription(const std::string& text);

    // Exactly what the paint box shows, in device pixels: the canvas, and the
    // background where the canvas does not reach.
    PixelSurface Shown() const;

    // Asks for the menu at that point of the screen.
    void ContextPopup(const QPoint& globalPos) { emit OnContextPopup(this, globalPos); }

signals:
    void OnContextPopup(TObject* Sender, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PixelSurface::Pixel Background() const;
    QSize DeviceSize() const;

    KeptCanvas kept_;
    bool picture_ = false;
};

static_assert(vcl::PaintBox<TPaintBox>);
