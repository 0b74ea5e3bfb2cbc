/*
 * Checks how values are read from text, printed and converted, and how an event prints. Tables of
 * cases go through ParseValue: good texts must give the expected value and print back, bad ones
 * must fail with an exact message. The later tests build values directly, to pin down how reals
 * are written, what happens to numbers no integer can hold, and which kinds convert to text.
 */
#include "host/value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::Value;

struct Case {
    const char* text;
    Value value;
    const char* printed; // null: the text itself
};

TEST(Value, ReadsAndPrintsEveryKind) {
    const Case cases[] = {
        {"12", Value::Number(12), nullptr},
        {"-3.5", Value::Real(-3.5), nullptr},
        {"0.1", Value::Real(0.1), nullptr},
        {"&H00C0C0C0", Value::Colour(0xC0C0C0), nullptr},
        {"&h80000005&", Value::Colour(0x80000005), "&H80000005"},
        {"True", Value::Boolean(true), nullptr},
        {"False", Value::Boolean(false), nullptr},
        {"\"quoted \"\"text\"\"\"", Value::Text("quoted \"text\""), nullptr},
        {"\"a\" & Chr(9) & \"b\"", Value::Text("a\tb"), nullptr},
        {"Chr(13) & Chr(10)", Value::Text("\r\n"), nullptr},
        {"Chr(&H41) & Chr(&h9)", Value::Text("A\t"), "\"A\" & Chr(9)"},
        {"\"\"", Value::Text(""), nullptr},
        {"\"\xC2\xA4 \xE2\x82\xAC\"", Value::Text("\xA4 \x80"), nullptr},
        {"  7   ' a comment", Value::Number(7), "7"},
    };
    // Each case goes both ways. Most print as they were read; "&h80000005&" comes back as
    // "&H80000005", with a capital H and no closing ampersand.
    for (const Case& c : cases) {
        Value value;
        std::string error;
        ASSERT_TRUE(host::ParseValue(c.text, &value, &error)) << c.text << ": " << error;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(value.Print(), c.printed != nullptr ? c.printed : c.text);
    }
}

TEST(Value, NamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "a value is missing"},
        {"\"open", "the text has no closing quote"},
        {"\"\xE4\xB8\xAD\"", "\"\xE4\xB8\xAD\" (U+4E2D) has no place in Windows-1252"},
        {"Chr(300)", "Chr(300) is not a character"},
        {"Chr(&H100)", "Chr(&H100) is not a character"},
        {"Chr(&H)", "Chr needs (n)"},
        {"&H123456789", "&H needs one to eight hexadecimal digits"},
        {"12 13", "unexpected \"13\" after the value"},
        {"Yes", "\"Yes\" is not a value"},
        {"99999999999999999999", "\"99999999999999999999\" is out of range"},
        {"\"a\" &", "a text or Chr(n) is missing after &"},
    };
    // The message is compared whole, with the offending piece as the user wrote it: &H100 is
    // quoted in hexadecimal, not as 256.
    for (const auto& [text, message] : cases) {
        Value value;
        std::string error;
        EXPECT_FALSE(host::ParseValue(text, &value, &error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

TEST(Value, RealsPrintShortestAndSaturateAsIntegers) {
    EXPECT_EQ(Value::Real(8.25).Print(), "8.25");
    EXPECT_EQ(Value::Real(1e21).Print(), "1e+21");
    // Numbers of ordinary size print in positional notation, still as short as reads back the same.
    EXPECT_EQ(Value::Real(50).Print(), "50");
    EXPECT_EQ(Value::Real(1234500).Print(), "1234500");
    // The exponent form 1e-04 would be one character shorter, but the positional one is wanted
    // here; at 1e-7 the exponent is used.
    EXPECT_EQ(Value::Real(0.0001).Print(), "0.0001");
    EXPECT_EQ(Value::Real(-3.5).Print(), "-3.5");
    // The float is widened to double first, and the digits must read back as that double, so 0.1
    // is not enough.
    EXPECT_EQ(Value::Real(0.1f).Print(), "0.10000000149011612");
    EXPECT_EQ(Value::Real(1e-7).Print(), "1e-07");
    std::int64_t number = 0;
    ASSERT_TRUE(host::ValueAsInteger(Value::Real(2.5), &number));
    EXPECT_EQ(number, 2);
    ASSERT_TRUE(host::ValueAsInteger(Value::Real(1e300), &number));
    // 1e300 is far beyond 64 bits, where a plain cast is undefined. The test asks only for a very
    // large positive result, not for an exact limit.
    EXPECT_GT(number, std::int64_t{1} << 62);
    EXPECT_FALSE(host::ValueAsInteger(Value::Real(std::nan("")), &number)); // no number, not 0
    std::string text;
    ASSERT_TRUE(host::ValueAsText(Value::Number(-4), &text));
    EXPECT_EQ(text, "-4");
    EXPECT_FALSE(host::ValueAsText(Value::Boolean(true), &text));
}

TEST(Event, PrintsAsTheProgramDoes) {
    host::Event event{nullptr, "SelChange", {Value::Number(4), Value::Text("Bitmap 05;5")}};
    EXPECT_EQ(event.Print(), "event SelChange(4, \"Bitmap 05;5\")");
    std::string lines = "event Click()\n";
    // PrintTo appends to what the string holds and ends with no newline; the one between the two
    // events was there before. A null target is accepted.
    event.PrintTo(&lines);
    EXPECT_EQ(lines, "event Click()\nevent SelChange(4, \"Bitmap 05;5\")");
    event.PrintTo(nullptr);
}

} // namespace
