#pragma once

#include <cstdint>

// The DOM functions of kolbrin-dom.js, by an element's handle (0: none; as a
// parent, the page's body). Strings are UTF-8; pixels are in a canvas's byte
// order (ToCanvasPixels).
extern "C" {
void kolbrin_dom_start();
int kolbrin_dom_create(int parent, const char* tag, const char* id);
void kolbrin_dom_remove(int element);
void kolbrin_dom_retag(int element, const char* tag);
void kolbrin_dom_style(int element, const char* property, const char* value);
void kolbrin_dom_attribute(int element, const char* name, const char* value);
void kolbrin_dom_text(int element, const char* before, const char* key, const char* after);
void kolbrin_dom_glyph(int element, const std::uint32_t* pixels, int width, int height);
int kolbrin_dom_value_length(int element);
void kolbrin_dom_value(int element, char* out, int size);
void kolbrin_dom_set_value(int element, const char* value);
void kolbrin_dom_focus(int element, bool selectAll);
int kolbrin_dom_focused();
void kolbrin_dom_listen(int element, int events);
int kolbrin_dom_viewport_width();
int kolbrin_dom_viewport_height();
double kolbrin_dom_pixel_ratio();
void kolbrin_dom_origin(int element, int* x, int* y);
void kolbrin_dom_canvas_place(int element, double left, double top, int width, int height, double ratio);
void kolbrin_dom_canvas_paint(int element, const std::uint32_t* pixels, int width, int height,
                              std::uint32_t background);
void kolbrin_dom_request_paint(int element);
int kolbrin_dom_text_lines(int element, const char* text);
void kolbrin_dom_title(const char* title);
void kolbrin_dom_icon(const std::uint32_t* pixels, int width, int height);
void kolbrin_dom_error_box(const char* caption, const char* message);
void kolbrin_dom_busy(bool busy);
void kolbrin_dom_open(const char* url);
void kolbrin_dom_request_end();
void kolbrin_dom_end();
}

// The events kolbrin_dom_listen passes on.
enum DomEvents { DomClick = 1, DomContextMenu = 2 };
