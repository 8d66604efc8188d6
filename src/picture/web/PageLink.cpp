#include "PageLink.h"

#include "Dom.h"
#include "LinkText.h"
#include "PageJs.h"
#include "PaintBox.h"

#include <emscripten.h>

#include <string>

namespace {

// The controls by their handles, which name none once the form is gone.
struct {
    int Rows = 0, Divisor = 0, MarkerSize = 0, Go = 0;
} followed;

template <class Control>
Control* Find(int handle)
{
    return dynamic_cast<Control*>(TControl::FromHandle(handle));
}

} // namespace

void FollowPageLink(const LinkFields& fields)
{
    followed = {fields.Rows.Handle(), fields.Divisor.Handle(), fields.MarkerSize.Handle(), fields.Go.Handle()};
    kolbrin_link_follow();
}

void ShowPageLink(const RunParameters& run)
{
    const std::string link = LinkOf(run);
    kolbrin_link_show(link.data(), link.size());
}

// The page's call: the address holds a fragment that may be a link.
extern "C" EMSCRIPTEN_KEEPALIVE void kolbrin_link_changed()
{
    TEdit* rows = Find<TEdit>(followed.Rows);
    TEdit* divisor = Find<TEdit>(followed.Divisor);
    TEdit* size = Find<TEdit>(followed.MarkerSize);
    TBitBtn* go = Find<TBitBtn>(followed.Go);
    if (!rows || !divisor || !size || !go)
        return;
    std::string fragment(kolbrin_link_fragment_length(), '\0');
    fragment.resize(kolbrin_link_fragment(fragment.data(), fragment.size()));
    const LinkTexts texts = ReadLink(fragment);
    if (texts.Empty())
        return;
    for (const auto& [field, text] : {std::pair{rows, &texts.Rows}, {divisor, &texts.Divisor}, {size, &texts.MarkerSize}}) {
        if (!*text)
            continue;
        field->SetText(**text);
        // The field the page started in keeps its whole text selected, so that typing replaces it.
        if (kolbrin_dom_focused() == field->Handle())
            field->SetFocus();
    }
    go->Clicked();
    TPaintBox::PresentPending();
}
