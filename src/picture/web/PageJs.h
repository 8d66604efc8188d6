#pragma once

#include <cstddef>
#include <cstdint>

// The page's side of the picture's menu, in PictureMenu.js. `menu` is the
// handle the page hands back to the kolbrin_picture_menu_* calls. Texts cross
// with their length in bytes of UTF-8.
extern "C" {
void kolbrin_menu_init();
// `entries`: JSON, a list of the entries, each with its command's number,
// whether it is enabled, its caption split at its access key ("before", "key",
// "after") and the keys' text ("keys", "" for none).
void kolbrin_menu_open(std::uintptr_t menu, int x, int y, const char* entries, std::size_t length);
// 0 when the browser cannot put a PNG on the clipboard at all.
int kolbrin_clipboard_write(std::uintptr_t menu, const std::uint8_t* png, std::size_t size);
// A download's parts, then the file of them all under `name`, or nothing.
void kolbrin_download_part(const std::uint8_t* bytes, std::size_t size);
void kolbrin_download(const char* name, std::size_t length);
void kolbrin_download_drop();
// Turns of the menu's job from the page's event loop (kolbrin_picture_menu_step)
// until it says it is done.
void kolbrin_steps_start(std::uintptr_t menu);
void kolbrin_progress_open(const char* title, std::size_t titleLength, const char* text, std::size_t textLength);
void kolbrin_progress_show(double fraction);
int kolbrin_progress_cancelled();
void kolbrin_progress_close();

// The page's address (PageLink.js): kolbrin_link_changed, at once and after each
// change of the fragment; the fragment, without its '#'; a run's fragment put in
// its place; the address with a run's fragment copied, 0 when the browser cannot
// put a text on the clipboard at all.
void kolbrin_link_follow();
std::size_t kolbrin_link_fragment_length();
std::size_t kolbrin_link_fragment(char* out, std::size_t size);
void kolbrin_link_show(const char* fragment, std::size_t length);
int kolbrin_link_copy(std::uintptr_t menu, const char* fragment, std::size_t length);
}
