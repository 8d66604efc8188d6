#include "Application.h"

// The same for every toolkit: each backend's Application.h declares it and its
// application object's Dispatch does the catching.
void CallEventHandler(const std::function<void()>& handler)
{
    if (Application)
        Application->Dispatch(handler);
    else
        handler();
}
