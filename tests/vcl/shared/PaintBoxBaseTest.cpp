// What every backend's paint box does with its kept canvas: what asks the toolkit
// for a paint, and when a paint is made straight away.

#include "PaintBoxBase.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr PixelSurface::Pixel Face = 0xFFF0F0F0;

class PaintBox : public TPaintBoxBase {
public:
    PaintBox() : TPaintBoxBase([this] { return now; }) {}

    void Resize(int w, int h)
    {
        width = w;
        height = h;
    }

    Clock::time_point now{};
    int width = 4;
    int height = 3;
    int invalidated = 0;
    int paintedNow = 0;

private:
    DeviceSize SizeInDevicePixels() const override { return {width, height}; }
    PixelSurface::Pixel Background() const override { return Face; }
    void Invalidate() override { ++invalidated; }
    void PaintNow() override { ++paintedNow; }
};

TEST(PaintBoxBase, CanvasCoversTheBoxAndAsksForAPaint)
{
    PaintBox box;
    TCanvas& canvas = box.Canvas();
    EXPECT_EQ(canvas.Width(), 4);
    EXPECT_EQ(canvas.Height(), 3);
    EXPECT_EQ(canvas.Surface().At(3, 2), Face);
    EXPECT_EQ(box.invalidated, 1);
    EXPECT_EQ(box.paintedNow, 0);
}

TEST(PaintBoxBase, PresentPaintsNowAtMostOncePerInterval)
{
    PaintBox box;
    box.Present();
    EXPECT_EQ(box.paintedNow, 1);
    // The regular paint after the drawing goes on is still asked for.
    EXPECT_EQ(box.invalidated, 1);
    box.now += KeptCanvas::PresentInterval - std::chrono::milliseconds(1);
    box.Present();
    EXPECT_EQ(box.paintedNow, 1);
    EXPECT_EQ(box.invalidated, 1);
    box.now += std::chrono::milliseconds(1);
    box.Present();
    EXPECT_EQ(box.paintedNow, 2);
}

TEST(PaintBoxBase, ShownHasTheBoxsSizeAfterAResize)
{
    PaintBox box;
    box.Canvas();
    box.Resize(2, 5);
    const PixelSurface shown = box.Shown();
    EXPECT_EQ(shown.Width(), 2);
    EXPECT_EQ(shown.Height(), 5);
    EXPECT_EQ(shown.At(1, 4), Face);
    EXPECT_EQ(box.Canvas().Width(), 2);
}

} // namespace
