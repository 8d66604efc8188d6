#include "Graphics.h"

#include "Xpm.h"

TPicture PictureFromXpm(const char* const* xpm)
{
    return TPicture(ReadXpm(xpm));
}
