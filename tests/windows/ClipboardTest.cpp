// The clipboard that the picture's menu copies to: every format arrives, and a
// copy that fails on the way leaves the clipboard as it was, closed and usable by
// the next program.

#include "Clipboard.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class ClipboardTest : public testing::Test {
protected:
    ~ClipboardTest() override
    {
        DestroyWindow(owner);
        DestroyWindow(other);
    }

    static HWND MessageWindow() { return CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr); }

    static ClipboardItem Text(const std::wstring& text)
    {
        const std::size_t size = (text.size() + 1) * sizeof(wchar_t);
        return {CF_UNICODETEXT, size, [text, size](std::uint8_t* bytes) { std::memcpy(bytes, text.c_str(), size); }};
    }

    // The clipboard's text, as another program reads it.
    std::wstring ReadText() const
    {
        if (!OpenClipboard(other))
            return L"(not to be opened)";
        std::wstring text;
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return text;
    }

    HWND owner = MessageWindow();
    HWND other = MessageWindow();
};

TEST_F(ClipboardTest, TakesEveryFormat)
{
    const UINT png = RegisterClipboardFormatW(L"PNG");
    SetClipboard(owner, {Text(L"Bild"), {png, 3, [](std::uint8_t* bytes) { std::memcpy(bytes, "PNG", 3); }}});
    EXPECT_EQ(ReadText(), L"Bild");
    ASSERT_TRUE(OpenClipboard(other));
    const HANDLE data = GetClipboardData(png);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::memcmp(GlobalLock(data), "PNG", 3), 0);
    GlobalUnlock(data);
    CloseClipboard();
}

// Memory that cannot be had, for the second format: the first is made already.
TEST_F(ClipboardTest, AFailedCopyLeavesTheClipboardAsItWas)
{
    SetClipboard(owner, {Text(L"vorher")});
    const ClipboardItem impossible{CF_DIB, std::size_t{1} << 50, [](std::uint8_t*) { FAIL() << "filled"; }};
    EXPECT_THROW(SetClipboard(owner, {Text(L"nachher"), impossible}), Exception);
    EXPECT_EQ(ReadText(), L"vorher");
    // And this program can copy again.
    SetClipboard(owner, {Text(L"wieder")});
    EXPECT_EQ(ReadText(), L"wieder");
}

} // namespace
