#pragma once

#include "PaintBox.h"
#include "PictureFacts.h"

// The picture's menu in the browser, still to come: for now it takes the facts
// and offers nothing.
class PictureMenu {
public:
    explicit PictureMenu(TPaintBox& picture);

    void SetFacts(const PictureFacts& facts);
};
