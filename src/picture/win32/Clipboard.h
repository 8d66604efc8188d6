#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// One format of what goes on the clipboard: `Size` bytes, which `Fill` writes.
struct ClipboardItem {
    UINT Format;
    std::size_t Size;
    std::function<void(std::uint8_t*)> Fill;
};

// Puts `items` on the clipboard in place of what it held, for `owner`. Every
// item's memory is made before the clipboard is opened, and the clipboard is
// closed again on every path: a copy that fails leaves the clipboard as it was,
// and usable. A failure throws Exception with the reason in German.
void SetClipboard(HWND owner, const std::vector<ClipboardItem>& items);
