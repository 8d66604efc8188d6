#pragma once

#include "Graphics.h"

// The program's pictures by name: "kolbrin-16" and "kolbrin-32" (the window icon),
// "stop", "go" and "close" (the button glyphs). They are compiled in, so that
// start-up reads no image files. The stored layout names its glyphs through this.
TPicture Image(const char* name);
