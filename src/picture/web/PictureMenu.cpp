#include "PictureMenu.h"

PictureMenu::PictureMenu(TPaintBox&) {}

void PictureMenu::SetFacts(const PictureFacts&) {}
