#pragma once

// Events are TNotifyEvent members, as in the web backend.
#include "NotifyEvents.h"
