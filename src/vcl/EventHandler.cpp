#include "EventHandler.h"

#include "Exceptions.h"

#include <exception>

namespace {
EventErrorSink* currentSink = nullptr;
} // namespace

void DispatchEventHandler(const std::function<void()>& handler, EventErrorSink& sink)
{
    try {
        handler();
    } catch (const Exception& e) {
        sink.ShowException(e);
    } catch (const std::exception& e) {
        // Not one of the program's own failures, so nothing the user can act on; the
        // log keeps what happened.
        sink.Warn(std::string("an event handler failed: ") + e.what());
    } catch (...) {
        sink.Warn("an event handler failed with something that is not an exception");
    }
}

void SetEventErrorSink(EventErrorSink* sink)
{
    currentSink = sink;
}

void CallEventHandler(const std::function<void()>& handler)
{
    if (currentSink)
        DispatchEventHandler(handler, *currentSink);
    else
        handler();
}
