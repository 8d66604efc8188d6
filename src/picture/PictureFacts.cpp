#include "PictureFacts.h"

std::vector<PngText> PngTextsOf(const PictureFacts& facts)
{
    return {{"Title", facts.Title}, {"Software", facts.Software}};
}
