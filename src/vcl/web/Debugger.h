#pragma once

// A page cannot tell whether the browser's developer tools are open.
inline bool IsDebuggerPresent()
{
    return false;
}
