#pragma once

#include <cstddef>
#include <cstdint>

// The page's side of the picture's menu, in PictureMenu.js. `menu` is the
// handle the page hands back to kolbrin_picture_menu_run.
extern "C" {
void kolbrin_menu_init();
// `entries`: one line each, '1' or '0' for enabled, the command's digit, the
// caption, a tab and the keys' text.
void kolbrin_menu_open(std::uintptr_t menu, int x, int y, const char* entries);
void kolbrin_run_later(std::uintptr_t menu, int command);
// 0 when the browser cannot put a PNG on the clipboard at all.
int kolbrin_clipboard_write(std::uintptr_t menu, const std::uint8_t* png, std::size_t size);
void kolbrin_download(const char* name, const std::uint8_t* bytes, std::size_t size);
void kolbrin_progress_open(const char* title, const char* text);
void kolbrin_progress_show(double fraction);
int kolbrin_progress_cancelled();
void kolbrin_progress_close();
void kolbrin_hold();
void kolbrin_release();
}
