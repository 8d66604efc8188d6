// The keys as the form takes them from a keydown's key and code.

#include "WebKey.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One keydown's key and code with the decoding expected of them. An Expected of nullopt means the
// press gives no key at all. Character stays 0 unless a row sets it, so the rows for Tab, Space
// and ContextMenu also check that no character comes with them.
struct DecodeCase {
    const char* Name;
    const char* Key;
    const char* Code;
    std::optional<WebKey> Expected;
    char32_t Character = 0;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, NamesTheKeyOrNone)
{
    const DecodeCase& c = GetParam();
    const auto press = DecodeWebKey(c.Key, c.Code);
    // An ASSERT, as it ends the test on a mismatch: past it and the return below, both optionals
    // hold a value and may be dereferenced.
    ASSERT_EQ(press.has_value(), c.Expected.has_value());
    if (!press)
        return;
    EXPECT_EQ(press->Key, *c.Expected);
    EXPECT_EQ(press->Character, c.Character);
}

// The code counts only where the key is "Unidentified": "z" on KeyY stays z, while an unidentified
// KeyQ gives a lower-case q. Length is in characters, not bytes: the two bytes \303\244 are the
// single U+00E4, but "ab" gives none.
INSTANTIATE_TEST_SUITE_P(Keys, DecodeTest,
    ::testing::Values(
        DecodeCase{"tab", "Tab", "Tab", WebKey::Tab},
        DecodeCase{"space", " ", "Space", WebKey::Space},
        DecodeCase{"menu", "ContextMenu", "ContextMenu", WebKey::ContextMenu},
        DecodeCase{"letter_by_key_not_code", "z", "KeyY", WebKey::Character, U'z'},
        DecodeCase{"two_bytes", "\303\244", "Quote", WebKey::Character, U'\u00E4'},
        DecodeCase{"four_bytes", "\360\237\230\200", "", WebKey::Character, U'\U0001F600'},
        DecodeCase{"unidentified_tab", "Unidentified", "Tab", WebKey::Tab},
        DecodeCase{"unidentified_space", "Unidentified", "Space", WebKey::Space},
        DecodeCase{"unidentified_digit", "Unidentified", "Digit7", WebKey::Character, U'7'},
        DecodeCase{"unidentified_letter", "Unidentified", "KeyQ", WebKey::Character, U'q'},
        DecodeCase{"unidentified_unknown", "Unidentified", "IntlRo", std::nullopt},
        DecodeCase{"modifier_alone", "Shift", "ShiftLeft", std::nullopt},
        DecodeCase{"dead_key", "Dead", "BracketLeft", std::nullopt},
        DecodeCase{"two_characters", "ab", "KeyA", std::nullopt},
        DecodeCase{"nothing", "", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
