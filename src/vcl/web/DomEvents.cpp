// Every entry point the page's listeners (kolbrin-dom.js) call, and nothing else:
// each takes an event to its control or form, then hands the paints it caused to
// the next frame (TPaintBox::PresentPending).

#include "DomEvents.h"

#include "Application.h"
#include "Control.h"
#include "Dom.h"
#include "Form.h"
#include "PaintBox.h"
#include "WarmUp.h"
#include "WebKey.h"

#include <emscripten.h>

#include <array>
#include <string_view>

namespace {

// Where the page writes a key's event.key and event.code, one after the other; a
// key that does not fit is none the form acts on.
std::array<char, 256> keyText;

// Presents the paints an event caused once it has been handled.
struct PaintsAfter {
    PaintsAfter() = default;
    PaintsAfter(const PaintsAfter&) = delete;
    PaintsAfter& operator=(const PaintsAfter&) = delete;
    ~PaintsAfter() { TPaintBox::PresentPending(); }
};

} // namespace

void StartDomEvents()
{
    kolbrin_dom_start(keyText.data(), int(keyText.size()));
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void kolbrin_event_click(int element)
{
    const PaintsAfter paints;
    if (TControl* control = TControl::FromHandle(element))
        control->Clicked();
}

EMSCRIPTEN_KEEPALIVE void kolbrin_event_context(int element, int x, int y)
{
    const PaintsAfter paints;
    if (TControl* control = TControl::FromHandle(element))
        control->ContextMenu(x, y);
}

// The key's texts are in keyText; true when the form acted on it, so that the page
// takes the browser's default from it. A key that an input method composes with
// is the input method's.
EMSCRIPTEN_KEEPALIVE bool kolbrin_event_key(int keyLength, int codeLength, bool shift, bool ctrl, bool alt,
                                            bool meta, bool composing)
{
    const PaintsAfter paints;
    TForm* form = TForm::Shown();
    if (composing || !form || !form->Showing())
        return false;
    const std::string_view texts(keyText.data(), keyText.size());
    const auto press = DecodeWebKey(texts.substr(0, std::size_t(keyLength)),
                                    texts.substr(std::size_t(keyLength), std::size_t(codeLength)));
    const unsigned modifiers =
        (shift ? ModShift : 0) | (ctrl ? ModCtrl : 0) | (alt ? ModAlt : 0) | (meta ? ModMeta : 0);
    return press && form->KeyDown(press->Key, press->Character, modifiers);
}

EMSCRIPTEN_KEEPALIVE void kolbrin_event_resize()
{
    const PaintsAfter paints;
    if (TForm* form = TForm::Shown())
        form->FitWindow();
}

// The page's idle moments after its start: a step each of warming the first run.
// True while more steps follow.
EMSCRIPTEN_KEEPALIVE bool kolbrin_event_idle(int step)
{
    return WarmUpStep(step);
}

EMSCRIPTEN_KEEPALIVE void kolbrin_event_end()
{
    if (TApplication* application = TApplication::Running())
        application->End();
}

} // extern "C"
