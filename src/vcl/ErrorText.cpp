#include "ErrorText.h"

std::string ErrorText(const std::string& message)
{
    // Every character beyond ASCII comes after "." and ends in a UTF-8 continuation
    // byte (0x80 to 0xBF), so the last byte alone decides.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}
