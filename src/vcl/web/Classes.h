#pragma once

// Events are TNotifyEvent members, as in the Win32 backend.
#include "NotifyEvents.h"
