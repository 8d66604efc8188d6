#pragma once

#include <cstdint>
#include <string_view>

// The DOM functions of kolbrin-dom.js, by an element's handle (0: none; as a
// parent, the page's body). Texts are UTF-8 with their length in bytes, so that
// every character crosses, NUL included; pixels are in a canvas's byte order
// (ToCanvasPixels). dom_functions_test holds these against kolbrin-dom.js.
extern "C" {
// keyText: where the page writes a key's texts for kolbrin_event_key, keyTextSize bytes.
void kolbrin_dom_start(char* keyText, int keyTextSize);
int kolbrin_dom_create(int parent, const char* tag, int tagLength, const char* id, int idLength);
void kolbrin_dom_remove(int element);
void kolbrin_dom_retag(int element, const char* tag, int tagLength);
void kolbrin_dom_style(int element, const char* property, int propertyLength, const char* value, int valueLength);
// A null value removes the attribute.
void kolbrin_dom_attribute(int element, const char* name, int nameLength, const char* value, int valueLength);
void kolbrin_dom_text(int element, const char* before, int beforeLength, const char* key, int keyLength,
                      const char* after, int afterLength);
void kolbrin_dom_glyph(int element, const std::uint32_t* pixels, int width, int height);
int kolbrin_dom_value_length(int element);
// Writes at most size bytes of the field's text; how many it wrote.
int kolbrin_dom_value(int element, char* out, int size);
void kolbrin_dom_set_value(int element, const char* value, int length);
void kolbrin_dom_focus(int element, bool selectAll);
int kolbrin_dom_focused();
// The element's events of that name reach DomEvents.cpp: "click", or "contextmenu",
// the requests of its menu (a right click, a long press).
void kolbrin_dom_listen(int element, const char* event, int eventLength);
int kolbrin_dom_viewport_width();
int kolbrin_dom_viewport_height();
// The width inside the element's border and scroll bar; 0 where the browser lays nothing out.
int kolbrin_dom_client_width(int element);
double kolbrin_dom_pixel_ratio();
void kolbrin_dom_origin(int element, int* x, int* y);
void kolbrin_dom_canvas_place(int element, double left, double top, int width, int height, double ratio);
// The pixels are read at the next frame: they must stay until then, or be presented anew.
void kolbrin_dom_present(int element, const std::uint32_t* pixels, int width, int height,
                         std::uint32_t background);
int kolbrin_dom_text_lines(int element, const char* text, int length);
// The height in CSS pixels of the element's own text at that width (0: its own),
// or of that many lines of text; 0 where the browser lays nothing out.
int kolbrin_dom_text_height(int element, int width, int lines);
// Whether a pointer of the page is as coarse as a finger.
bool kolbrin_dom_coarse_pointer();
void kolbrin_dom_title(const char* title, int length);
void kolbrin_dom_icon(const std::uint32_t* pixels, int width, int height);
void kolbrin_dom_error_box(const char* caption, int captionLength, const char* message, int messageLength);
void kolbrin_dom_busy(bool busy);
// Calls kolbrin_event_idle with steps 0, 1, … in the page's idle time, one step
// each, until it returns false or a key, a press or a click comes: one of those
// may start a run or a save, which the steps must not meet.
void kolbrin_dom_at_idle();
void kolbrin_dom_open(const char* url, int length);
void kolbrin_dom_request_end();
void kolbrin_dom_end();
}

// The same with texts as string views, which is how the controls call them.
namespace Dom {

inline int Length(std::string_view text)
{
    return int(text.size());
}

inline int Create(int parent, std::string_view tag, std::string_view id)
{
    return kolbrin_dom_create(parent, tag.data(), Length(tag), id.data(), Length(id));
}

inline void Retag(int element, std::string_view tag)
{
    kolbrin_dom_retag(element, tag.data(), Length(tag));
}

inline void Style(int element, std::string_view property, std::string_view value)
{
    kolbrin_dom_style(element, property.data(), Length(property), value.data(), Length(value));
}

// A null value removes the attribute.
inline void Attribute(int element, std::string_view name, const char* value)
{
    const std::string_view text = value ? value : "";
    kolbrin_dom_attribute(element, name.data(), Length(name), value, Length(text));
}

inline void Text(int element, std::string_view before, std::string_view key = {}, std::string_view after = {})
{
    kolbrin_dom_text(element, before.data(), Length(before), key.data(), Length(key), after.data(), Length(after));
}

inline void SetValue(int element, std::string_view value)
{
    kolbrin_dom_set_value(element, value.data(), Length(value));
}

inline void Listen(int element, std::string_view event)
{
    kolbrin_dom_listen(element, event.data(), Length(event));
}

inline int TextLines(int element, std::string_view text)
{
    return kolbrin_dom_text_lines(element, text.data(), Length(text));
}

inline void Title(std::string_view title)
{
    kolbrin_dom_title(title.data(), Length(title));
}

inline void ErrorBox(std::string_view caption, std::string_view message)
{
    kolbrin_dom_error_box(caption.data(), Length(caption), message.data(), Length(message));
}

inline void Open(std::string_view url)
{
    kolbrin_dom_open(url.data(), Length(url));
}

} // namespace Dom
