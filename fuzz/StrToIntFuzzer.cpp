// Any bytes as a field text: StrToInt gives exactly what decimal parsing gives, or
// raises EConvertError naming the text, and nothing else.

#include "DecimalOracle.h"
#include "Exceptions.h"
#include "Require.h"
#include "StrToInt.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto expected = DecimalValue(text)) {
        Require(StrToInt(text) == *expected, "StrToInt gives another value");
        return 0;
    }
    try {
        StrToInt(text);
        Require(false, "StrToInt accepts a text that is no integer");
    } catch (const EConvertError& e) {
        Require(e.Message() == "'" + text + "' is not a valid integer value", "wrong conversion message");
    }
    return 0;
}
