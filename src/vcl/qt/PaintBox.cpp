#include "PaintBox.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
    , menu_(this)
{
    // Every pixel is painted, by the canvas or the background, so Qt need not
    // clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetPictureFacts(const PictureFacts& facts)
{
    setAccessibleDescription(QString::fromStdString(facts.Description));
    menu_.SetFacts(facts);
}

void TPaintBox::contextMenuEvent(QContextMenuEvent* event)
{
    menu_.Popup(event->globalPos());
}

PixelSurface::Pixel TPaintBox::Background() const
{
    const QColor c = palette().color(QPalette::Window);
    return PixelSurface::FromRgb(std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
}

TPaintBoxBase::DeviceSize TPaintBox::SizeInDevicePixels() const
{
    // Rounded as Qt rounds a widget's backing pixels.
    const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
    return {device.width(), device.height()};
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const DeviceSize device = SizeInDevicePixels();
    Resized(device.Width, device.Height);
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    const PixelSurface& surface = Surface();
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
