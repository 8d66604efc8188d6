#pragma once

#include <functional>
#include <string>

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
