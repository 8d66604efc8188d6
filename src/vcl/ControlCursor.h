#pragma once

// The mouse cursor over one control, when the application is not busy (the
// layout's "cursor", SetCursor).
enum class TControlCursor { Default, HandPoint };
