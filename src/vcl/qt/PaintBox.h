#pragma once

#include "Classes.h"
#include "PaintBoxBase.h"
#include "Point.h"

#include <QWidget>

#include <string>

// A drawing area whose canvas is kept (TPaintBoxBase), shown one to one in device
// pixels, so the picture stays crisp at every device pixel ratio. A right click,
// and the menu key through the form, ask for its menu (OnContextPopup), which
// whoever offers one opens.
class TPaintBox : public QWidget, public TPaintBoxBase {
    Q_OBJECT
    Q_PROPERTY(bool Picture READ Picture WRITE SetPicture)

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // What the picture shows, for screen readers.
    void SetAccessibleDescription(const std::string& text);

    // Asks for the menu at that point of the screen.
    void ContextPopup(const QPoint& globalPos) { emit OnContextPopup(this, {globalPos.x(), globalPos.y()}); }
    // Asks for the menu at the box's top left corner, as for the menu key.
    void ContextPopup() { ContextPopup(mapToGlobal(QPoint(0, 0))); }

signals:
    void OnContextPopup(TObject* Sender, TPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    DeviceSize SizeInDevicePixels() const override;
    PixelSurface::Pixel Background() const override;
    void Invalidate() override { update(); }
    void PaintNow() override { repaint(); }
};
