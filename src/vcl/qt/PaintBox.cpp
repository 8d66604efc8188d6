#include "PaintBox.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel is painted, by the canvas or the background, so Qt need not
    // clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TPaintBox::Canvas()
{
    const QSize device = DeviceSize();
    TCanvas& canvas = kept_.DrawOn(device.width(), device.height(), Background());
    update();
    return canvas;
}

void TPaintBox::Present()
{
    if (!kept_.PresentDue())
        return;
    repaint();
    // Drawing goes on after this, so the next regular paint is still wanted.
    update();
}

void TPaintBox::SetAccessibleDescription(const std::string& text)
{
    setAccessibleDescription(QString::fromStdString(text));
}

PixelSurface TPaintBox::Shown() const
{
    const QSize device = DeviceSize();
    return kept_.Shown(device.width(), device.height(), Background());
}

void TPaintBox::contextMenuEvent(QContextMenuEvent* event)
{
    ContextPopup(event->globalPos());
}

PixelSurface::Pixel TPaintBox::Background() const
{
    const QColor c = palette().color(QPalette::Window);
    return PixelSurface::FromRgb(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

QSize TPaintBox::DeviceSize() const
{
    // Rounded as Qt rounds a widget's backing pixels.
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize device = DeviceSize();
    kept_.Resized(device.width(), device.height());
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    const PixelSurface& surface = kept_.Surface();
    QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                 surface.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32);
    // One canvas pixel is one device pixel: drawn at this ratio, the image is
    // copied, never scaled or smoothed.
    image.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The background first, up to the last logical pixel the canvas covers wholly;
    // the canvas then covers any device pixel of a part-covered one.
    const QSizeF size = image.deviceIndependentSize();
    const QRect covered(0, 0, int(size.width()), int(size.height()));
    for (const QRect& r : QRegion(event->rect()) - covered)
        painter.fillRect(r, palette().color(QPalette::Window));
    painter.drawImage(QPointF(0, 0), image);
}
