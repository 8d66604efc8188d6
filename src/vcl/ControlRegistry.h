#pragma once

#include <unordered_map>

// The controls behind the toolkit's handles, for the backends whose events arrive
// with a handle (a window, an element): a control adds itself when made and
// removes itself when gone, and an event finds it (Find) or, for a handle of no
// control, nothing.
template <class Handle, class Control>
class TControlRegistry {
public:
    static void Add(Handle handle, Control* control) { Controls()[handle] = control; }
    static void Remove(Handle handle) { Controls().erase(handle); }
    static Control* Find(Handle handle)
    {
        const auto found = Controls().find(handle);
        return found == Controls().end() ? nullptr : found->second;
    }

private:
    static std::unordered_map<Handle, Control*>& Controls()
    {
        static std::unordered_map<Handle, Control*> controls;
        return controls;
    }
};
