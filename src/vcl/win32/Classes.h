#pragma once

// Events are TNotifyEvent members, as on the baseline (ComponentInterface.h).
#include "NotifyEvents.h"
