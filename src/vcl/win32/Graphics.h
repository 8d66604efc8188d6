#pragma once

#include "Picture.h"

#include <windows.h>

// An icon of the picture's size with its transparency; the caller destroys it.
HICON IconFromPicture(const TPicture& picture);
