#include "PaintBox.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
    , canvas_(0, 0, 0)
{
    // Every pixel is painted, by the canvas or the background, so Qt need not
    // clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    sincePresent_.start();
}

TCanvas& TPaintBox::Canvas()
{
    // The canvas grows to the paint box only when it is drawn on: a window-sized
    // picture costs milliseconds to make, which start-up need not spend.
    if (canvas_.Width() < width() || canvas_.Height() < height())
        canvas_.Resize(width(), height(), Background());
    update();
    return canvas_;
}

void TPaintBox::Present()
{
    if (sincePresent_.elapsed() < PresentIntervalMs)
        return;
    repaint();
    // Drawing goes on after this, so the next regular paint is still wanted.
    update();
    sincePresent_.restart();
}

PixelSurface::Pixel TPaintBox::Background() const
{
    const QColor c = palette().color(QPalette::Window);
    return PixelSurface::FromRgb(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // What a shrink cuts off is gone, so area that grows back shows the background.
    if (canvas_.Width() > width() || canvas_.Height() > height())
        canvas_.Resize(std::min(canvas_.Width(), width()), std::min(canvas_.Height(), height()), Background());
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    const PixelSurface& surface = canvas_.Surface();
    const QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                       surface.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32);
    QPainter painter(this);
    // One canvas pixel stays one crisp block at any device pixel ratio.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect drawn = event->rect() & image.rect();
    painter.drawImage(drawn, image, drawn);
    const QRegion beyond = QRegion(event->rect()) - image.rect();
    for (const QRect& r : beyond)
        painter.fillRect(r, palette().color(QPalette::Window));
}
