#pragma once

#include <string>

// The error box's text, UTF-8: a message whose last character comes after "." in
// code point order gets one.
std::string ErrorText(const std::string& message);
