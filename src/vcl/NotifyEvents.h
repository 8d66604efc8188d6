#pragma once

#include "Point.h"

#include <functional>

// The classes of events for the backends whose events are TNotifyEvent members
// (Classes.h includes this there): every control is a TObject, the sender of an
// event; forms and controls are TComponents.
class TObject {
public:
    virtual ~TObject() = default;
};

// What owns controls and forms.
class TComponent : public TObject {};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Asked for a control's menu at that point (TPoint).
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint at)>;

// Connects a control's event (a TNotifyEvent member) to a handler of the receiver:
// Bind(btnGo, &TBitBtn::OnClick, this, &TfrmMain::btnGoClick).
template <class S, class E, class R, class H>
void Bind(S* sender, E event, R* receiver, H handler)
{
    sender->*event = [receiver, handler](TObject* s) { (receiver->*handler)(s); };
}
