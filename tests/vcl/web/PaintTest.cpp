// A paint on the page: what an event draws is converted once it has been handled
// and put on the canvas at the next frame, from the wasm memory, one frame for any
// number of paints before it.

#include "Page.h"

#include <gtest/gtest.h>

namespace {

class PaintTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // jsdom has no canvas: one that notes each putImageData (its size and the
        // bytes of the pixel at 5, 5), and frames that run when the test says.
        Eval("window.painted = []; window.dueFrames = [];"
             " window.requestAnimationFrame = (frame) => window.dueFrames.push(frame);"
             " globalThis.ImageData = class { constructor(data, width, height) {"
             " Object.assign(this, {data, width, height}); } };"
             " window.HTMLCanvasElement.prototype.getContext = () => ({fillRect: () => {},"
             " putImageData: (image) => window.painted.push(image.width + 'x' + image.height + ' '"
             " + Array.from(image.data.slice((5 * image.width + 5) * 4, (5 * image.width + 5) * 4 + 4))) })");
        form->btnGo->OnClick = [this](TObject*) { form->Bild->Canvas().SetPixel(5, 5, colour); };
    }

    std::string Frames()
    {
        return Eval("(() => { const frames = window.dueFrames.splice(0); frames.forEach((frame) => frame());"
                    " return frames.length + ': ' + window.painted.splice(0).join(' | '); })()");
    }

    TColor colour = clBlue;
};

TEST_F(PaintTest, WhatAClickDrawsIsPutOnTheCanvasAtTheNextFrame)
{
    Frames();
    Eval("document.getElementById('btnGo').click()");
    EXPECT_EQ(Frames(), "1: 832x768 0,0,255,255");
    EXPECT_EQ(Frames(), "0: ");
}

TEST_F(PaintTest, PaintsBeforeAFrameGiveOneFrameOfTheLast)
{
    Frames();
    Eval("document.getElementById('btnGo').click()");
    colour = clRed;
    Eval("document.getElementById('btnGo').click()");
    EXPECT_EQ(Frames(), "1: 832x768 255,0,0,255");
}

TEST_F(PaintTest, AResizePaintsTheKeptPictureAtTheNewSize)
{
    Eval("document.getElementById('btnGo').click()");
    Frames();
    Eval("window.innerWidth = 700; window.dispatchEvent(new window.Event('resize'))");
    EXPECT_EQ(Frames(), "1: 508x768 0,0,255,255");
}

} // namespace
