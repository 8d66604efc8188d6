#pragma once

// Whether a debugger (a tracer) is attached to this process.
bool IsDebuggerPresent();
