#include "Application.h"

#include "Dom.h"
#include "DomEvents.h"
#include "ErrorText.h"
#include "Exceptions.h"
#include "Graphics.h"
#include "PaintBox.h"

#include <emscripten.h>

#include <cstdint>
#include <iostream>
#include <vector>

namespace {
TApplication* application = nullptr;
} // namespace

TApplication::TApplication(int&, char**)
{
    application = this;
    StartDomEvents();
}

TApplication::~TApplication()
{
    EndForms();
    application = nullptr;
}

void TApplication::SetIcon(const TPicture& small16, const TPicture& large32)
{
    std::vector<std::uint32_t> pixels;
    for (const TPicture* icon : {&small16, &large32}) {
        ToCanvasPixels(icon->Surface(), pixels);
        kolbrin_dom_icon(pixels.data(), icon->Surface().Width(), icon->Surface().Height());
    }
}

void TApplication::ShowException(const Exception& e)
{
    Dom::ErrorBox(Title(), ErrorText(e.Message()));
}

TApplication* TApplication::Running()
{
    return application;
}

void TApplication::End()
{
    if (ended_)
        return;
    ended_ = true;
    EndForms();
    kolbrin_dom_end();
}

void TApplication::Warn(const std::string& what)
{
    // The browser's console.
    std::cerr << "kolbrin: " << what << '\n';
}

void TApplication::Adopted(TForm& form, bool main)
{
    if (main)
        form.SetMainForm();
}

void TApplication::MessageLoop(TForm&)
{
    // The browser runs the events from here on. Leaving main this way keeps its
    // frame, and with it this object and the forms, alive for them. What the
    // start drew shows with the first frame.
    TPaintBox::PresentPending();
    kolbrin_dom_at_idle();
    emscripten_exit_with_live_runtime();
}
