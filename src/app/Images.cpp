/*
 * Finds a picture by a linear, case-sensitive search of a small table and hands the matching XPM
 * data to PictureFromXpm.
 */
#include "Images.h"

#include <cstring>

namespace {

#include "images/close.xpm"
#include "images/go.xpm"
#include "images/kolbrin-16.xpm"
#include "images/kolbrin-32.xpm"
#include "images/stop.xpm"

struct NamedImage {
    const char* name;
    const char* const* xpm;
};

const NamedImage Images[] = {
    {"kolbrin-16", kolbrin_16_xpm},
    {"kolbrin-32", kolbrin_32_xpm},
    {"stop", stop_xpm},
    {"go", go_xpm},
    {"close", close_xpm},
};

} // namespace

TPicture Image(const char* name)
{
    for (const NamedImage& image : Images) {
        if (std::strcmp(image.name, name) == 0)
            return PictureFromXpm(image.xpm);
    }
    // An unknown name yields a default-constructed picture, not an error.
    return TPicture();
}
