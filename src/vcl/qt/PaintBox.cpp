#include "PaintBox.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The window's size in device pixels. Qt rounds it to whole logical pixels, which
// can take the window one device pixel beyond the edge the X server gives it; so
// on X that size is asked for, elsewhere it is what Qt has.
QSize WindowDeviceSize(const QWidget& window, qreal ratio)
{
    // The offscreen platform offers the X11 interface too, on a connection of its own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() == u"xcb" && x11 && window.windowHandle()) {
        xcb_connection_t* connection = x11->connection();
        const auto id = xcb_drawable_t(window.windowHandle()->winId());
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
        if (reply)
            return {reply->width, reply->height};
    }
    return (QSizeF(window.size()) * ratio).toSize();
}

} // namespace

TPaintBox::TPaintBox(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel is painted, by the canvas or the background, so Qt need not
    // clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::SetAccessibleDescription(const std::string& text)
{
    setAccessibleDescription(QString::fromStdString(text));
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

TPaintBoxBase::DeviceSize TPaintBox::SizeInDevicePixels() const
{
    // Rounded as Qt rounds a widget's backing pixels, and cut where the window ends.
    const qreal ratio = devicePixelRatioF();
    const QPoint at = (QPointF(mapTo(window(), QPoint(0, 0))) * ratio).toPoint();
    const QSize window = WindowDeviceSize(*this->window(), ratio);
    const QSize device = (QSizeF(size()) * ratio).toSize().boundedTo(window - QSize(at.x(), at.y()));
    return {device.width(), device.height()};
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    // Qt paints the whole box after every resize and every change of screen, so
    // the kept canvas shows again wherever the box has grown back over it.
    const PixelSurface& surface = Surface();
    const DeviceSize box = SizeInDevicePixels();
    const QSize shown(std::min(surface.Width(), box.Width), std::min(surface.Height(), box.Height));
    QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                 surface.Width() * int(sizeof(PixelSurface::Pixel)), QImage::Format_RGB32);
    // One canvas pixel is one device pixel: drawn at this ratio, the image is
    // copied, never scaled or smoothed.
    const qreal ratio = devicePixelRatioF();
    image.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The background first, up to the last logical pixel the canvas covers wholly;
    // the canvas then covers any device pixel of a part-covered one, up to the
    // box's edge and no further.
    const QRect covered(0, 0, int(shown.width() / ratio), int(shown.height() / ratio));
    for (const QRect& r : QRegion(event->rect()) - covered)
        painter.fillRect(r, palette().color(QPalette::Window));
    painter.drawImage(QPointF(0, 0), image, QRectF(QPointF(0, 0), QSizeF(shown)));
}
