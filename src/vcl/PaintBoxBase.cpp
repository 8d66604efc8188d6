#include "PaintBoxBase.h"

TCanvas& TPaintBoxBase::Canvas()
{
    const DeviceSize size = SizeInDevicePixels();
    TCanvas& canvas = kept_.DrawOn(size.Width, size.Height, Background());
    Invalidate();
    return canvas;
}

void TPaintBoxBase::Present()
{
    if (!kept_.PresentDue())
        return;
    PaintNow();
    // Drawing goes on after this, so the next regular paint is still wanted.
    Invalidate();
}

PixelSurface TPaintBoxBase::Shown() const
{
    const DeviceSize size = SizeInDevicePixels();
    return kept_.Shown(size.Width, size.Height, Background());
}
