#pragma once

#include <QPixmap>

// The program's pictures by name: "kolbrin-16" and "kolbrin-32" (the window icon),
// "stop", "go" and "close" (the button glyphs). They are compiled in, so that
// start-up reads no image files; reading one would first make Qt look through all
// of its image-format plugins. The stored layout names its glyphs through this.
QPixmap Image(const char* name);
