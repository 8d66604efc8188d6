// The buttons of the Win32 build's real window, each as it draws itself: it shows
// its own glyph, the picture of its image file, and none of the others', so that
// two glyphs swapped anywhere from the image table through the layout to the
// drawing show.

#include "Application.h"
#include "fMain.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

#include "images/close.xpm"
#include "images/go.xpm"
#include "images/stop.xpm"

// A control's pixels as it paints itself when asked to print (0x..RRGGBB).
class Printed {
public:
    explicit Printed(HWND control)
    {
        RECT r;
        GetClientRect(control, &r);
        width_ = r.right;
        height_ = r.bottom;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        const HDC dc = CreateCompatibleDC(nullptr);
        const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ old = SelectObject(dc, bitmap);
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        pixels_.assign(pixels, pixels + std::size_t(width_) * std::size_t(height_));
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    // Whether the glyph's opaque pixels show somewhere, each exactly.
    bool Shows(const TPicture& glyph) const
    {
        const PixelSurface& g = glyph.Surface();
        for (int top = 0; top + g.Height() <= height_; ++top)
            for (int left = 0; left + g.Width() <= width_; ++left)
                if (ShowsAt(g, left, top))
                    return true;
        return false;
    }

private:
    bool ShowsAt(const PixelSurface& g, int left, int top) const
    {
        for (int y = 0; y < g.Height(); ++y)
            for (int x = 0; x < g.Width(); ++x) {
                const std::uint32_t p = g.At(x, y);
                if (p >> 24 != 0 && ((pixels_[std::size_t(top + y) * std::size_t(width_) + std::size_t(left + x)] ^ p)
                                     & 0xFFFFFF) != 0)
                    return false;
            }
        return true;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace

TEST(WindowGlyphs, EachButtonDrawsItsOwnGlyphOnly)
{
    int argc = 1;
    char name[] = "glyph_tests";
    char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    application.CreateForm(frmMain);
    ASSERT_EQ(frmMain->Dpi(), 96u) << "the glyphs are drawn at the size of their files only at 96 dots per inch";
    const std::vector<std::pair<TBitBtn*, TPicture>> buttons = {{frmMain->btnStop, PictureFromXpm(stop_xpm)},
                                                                {frmMain->btnGo, PictureFromXpm(go_xpm)},
                                                                {frmMain->btnClose, PictureFromXpm(close_xpm)}};
    for (const auto& [button, own] : buttons) {
        SCOPED_TRACE(button->Name());
        const Printed printed(button->Handle());
        EXPECT_TRUE(printed.Shows(own)) << "its own glyph is not drawn";
        for (const auto& [other, glyph] : buttons) {
            if (other != button) {
                EXPECT_FALSE(printed.Shows(glyph)) << "it draws the glyph of " << other->Name();
            }
        }
    }
}
