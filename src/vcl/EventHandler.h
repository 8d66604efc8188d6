#pragma once

#include <functional>
#include <string>
#include <type_traits>

class Exception;

// Where the failures of event handlers end: the application object shows an
// Exception in the error box and logs anything else, and the message loop goes on.
class EventErrorSink {
public:
    virtual void ShowException(const Exception& e) = 0;
    virtual void Warn(const std::string& what) = 0;

protected:
    ~EventErrorSink() = default;
};

// Calls an event handler the way the message loop does: whatever escapes it goes
// to `sink`, an Exception as itself, anything else as a line for the log.
void DispatchEventHandler(const std::function<void()>& handler, EventErrorSink& sink);

// The sink of the one application object while it exists; null before and after.
void SetEventErrorSink(EventErrorSink* sink);

// How a control calls its event handler: through the application object's sink, or
// straight when there is none (a control used on its own, as by a test).
void CallEventHandler(const std::function<void()>& handler);

// How a control fires one of its events that is a std::function member (OnClick,
// OnContextPopup): nothing while no handler is bound, else the handler through
// CallEventHandler with these arguments.
template <class... Args>
void FireEvent(const std::function<void(Args...)>& event, std::type_identity_t<Args>... args)
{
    if (event)
        CallEventHandler([&] { event(args...); });
}
