#include "PaintBox.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int PresentIntervalMs = 16;

} // namespace

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
    , canvas_(0, 0, 0)
{
    // The canvas covers every pixel, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    sincePresent_.start();
}

TCanvas& TPaintBox::Canvas()
{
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
    canvas_.Resize(width(), height(), Background());
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    const PixelSurface& surface = canvas_.Surface();
    const QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                       surface.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32);
    QPainter painter(this);
    // One canvas pixel stays one crisp block at any device pixel ratio.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(event->rect(), image, event->rect());
}
