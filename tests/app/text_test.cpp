// UTF-8 outside, Windows-1252 inside.
#include "app/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, EveryWindows1252ByteGoesOutAndBackWhole) {
    std::string all;
    // Windows-1252 assigns no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D, yet these must also
    // survive the round trip; only the zero byte is left out.
    for (int byte = 1; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    std::string back, error;
    ASSERT_TRUE(app::ToWindows1252(app::ToUtf8(all), &back, &error)) << error;
    EXPECT_EQ(back, all);
}

TEST(Text, MapsTheHighHalfByTheCodePage) {
    EXPECT_EQ(app::ToUtf8("\x80\xA4\x9F\xE9"), "€¤Ÿé");
    std::string inside, error;
    ASSERT_TRUE(app::ToWindows1252("„Œ…", &inside, &error));
    EXPECT_EQ(inside, "\x84\x8C\x85");
}

// A well-formed character outside the code page is quoted with its code point: CE B1 gives 0x0E <<
// 6 | 0x31 = U+03B1.
TEST(Text, RefusesWhatHasNoPlace) {
    struct Case {
        const char* utf8;
        const char* error;
    } cases[] = {
        {"\xCE\xB1", "\"\xCE\xB1\" (U+03B1) has no place in Windows-1252"},
        {"\xF0\x9F\x99\x82", "\"\xF0\x9F\x99\x82\" (U+1F642) has no place in Windows-1252"},
        {"\xC0\xAF", "broken UTF-8"},     // overlong
        {"\xED\xA0\x80", "broken UTF-8"}, // a surrogate
        {"a\xE2\x82", "broken UTF-8"},    // cut short
        {"\xFF", "broken UTF-8"},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that a refusal leaves the output untouched, even when a good
        // letter precedes the break, as in "a\xE2\x82".
        std::string out = "kept", error;
        EXPECT_FALSE(app::ToWindows1252(c.utf8, &out, &error)) << c.utf8;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(out, "kept");
    }
}

} // namespace
