#pragma once

#include "Canvas.h"

#include <QElapsedTimer>
#include <QWidget>

#include <string>

// A drawing area whose canvas is kept: what was drawn survives every repaint, and a
// resize keeps it in place while new area shows the window's background.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // The canvas, as large as the paint box. What is drawn through it appears at the
    // next paint, or at the next Present().
    TCanvas& Canvas();

    // Shows what has been drawn so far, straight away, even while the caller holds the
    // event thread; at most once per PresentIntervalMs (about sixty times a second),
    // as more would only slow the drawing down.
    void Present();
    static constexpr int PresentIntervalMs = 16;

    // What the picture shows, for those who cannot see it.
    void SetDescription(const std::string& text) { setAccessibleDescription(QString::fromStdString(text)); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PixelSurface::Pixel Background() const;

    TCanvas canvas_;
    QElapsedTimer sincePresent_;
};
