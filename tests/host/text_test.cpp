// UTF-8 outside, Windows-1252 inside.
#include "host/text.h"
#include "host/value.h"

#include <gtest/gtest.h>

namespace {

// The string starts at 1, so a zero byte is not covered. It does hold 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, to which Windows-1252 gives no character: they too must come back unchanged.
TEST(Text, EveryWindows1252ByteGoesOutAndBackWhole) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    std::string back, error;
    ASSERT_TRUE(host::Utf8ToWindows1252(host::Windows1252ToUtf8(all), &back, &error)) << error;
    EXPECT_EQ(back, all);
}

// Bytes 0x80 to 0x9F are where Windows-1252 parts from Latin-1, so 0x80 has to give the euro sign
// and not U+0080.
TEST(Text, MapsTheHighHalfByTheCodePage) {
    EXPECT_EQ(host::Windows1252ToUtf8("\x80\xA4\x9F\xE9"), "€¤Ÿé");
    std::string inside, error;
    ASSERT_TRUE(host::Utf8ToWindows1252("„Œ…", &inside, &error));
    EXPECT_EQ(inside, "\x84\x8C\x85");
}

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
        // A refused conversion must leave its output alone, and the text put here beforehand would
        // show even a partial write.
        std::string out = "kept", error;
        EXPECT_FALSE(host::Utf8ToWindows1252(c.utf8, &out, &error)) << c.utf8;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(out, "kept");
    }
}

} // namespace

namespace {

TEST(Text, ThePrintedFormNamesEveryUnprintableByte) {
    // The literal is split because a hexadecimal escape takes every hexadecimal digit after it, so
    // the b would join \x81.
    EXPECT_EQ(host::Value::Text("a\x81"
                                "b\tc")
                  .Print(),
              "\"a\" & Chr(129) & \"b\" & Chr(9) & \"c\"");
    host::Value read;
    std::string error;
    ASSERT_TRUE(host::ParseValue(host::Value::Text("\x8D\x9D\xE9").Print(), &read, &error)) << error;
    EXPECT_EQ(read.text, "\x8D\x9D\xE9");
}

} // namespace
