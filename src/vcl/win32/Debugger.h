#pragma once

// Whether a debugger is attached to this process: Windows' own IsDebuggerPresent.
#include <windows.h>
