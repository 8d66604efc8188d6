#pragma once

#include <string>
#include <string_view>

// One rule for the "&" in a caption, wherever it marks an access key (a label's that
// names a control to focus): "&&" is an "&" itself, and a single "&" marks the next
// character as the key. Any other caption shows each "&" as it is.

// The access key of a caption: the character after a single "&", folded
// (AccessKeyFolded); 0 without one.
char32_t AccessKeyOf(std::string_view utf8Caption);

// A typed character in the form access keys are compared in: the letters of ASCII
// and Latin-1 in capitals, everything else as it is.
char32_t AccessKeyFolded(char32_t c);

// The caption as it reads, for the screen and for screen readers: without the
// marks of the access key where it has one, as typed otherwise.
std::string CaptionText(std::string_view utf8Caption, bool marksAccessKey);

// A caption split at its access key, for a menu that underlines the key: the text
// before it, the key's character as written, and the text after it, each as it
// reads (CaptionText); without a key, the whole text in Before.
struct CaptionParts {
    std::string Before, Key, After;
};
CaptionParts SplitAtAccessKey(std::string_view utf8Caption);
