#include "edit/engine/keys.h"
#include "edit/engine/text.h"
#include "edit/platform_tables.h"

#include <gtest/gtest.h>

namespace edit {
namespace {

TEST(EditText, BuildTypedTextReplacesTheSelection) {
    EXPECT_EQ(BuildTypedText("12345", {1, 3}, '9'), "1945");
    EXPECT_EQ(BuildTypedText("12345", {3, 1}, '9'), "1945"); // selected backwards
    EXPECT_EQ(BuildTypedText("12345", {5, 5}, '9'), "123459");
    EXPECT_EQ(BuildTypedText("", {0, 0}, '9'), "9");
    EXPECT_EQ(BuildTypedText("12", {-4, 99}, '9'), "9"); // out of range clamps
}

TEST(EditText, FormatRealAlwaysWritesThePoint) {
    struct Case {
        double value;
        int n;
        const char* text;
    };
    for (const Case& c : {Case{2.5, 2, "2.50"}, Case{-0.5, 2, "-0.50"}, Case{0.05, 2, "0.05"},
                          Case{0, 2, "0.00"}, Case{7, 0, "7."}, Case{0.3, 0, "0."}, Case{-0.004, 2, "-0.00"},
                          Case{1e20, 1, "100000000000000000000.0"},
                          // Halves go up, as RoundReal takes them.
                          Case{2.5, 0, "3."}, Case{0.125, 2, "0.13"}, Case{-2.5, 0, "-2."}}) {
        EXPECT_EQ(FormatReal(c.value, c.n), c.text) << c.value << " with " << c.n;
    }
}

TEST(EditText, RoundRealTakesHalvesUp) {
    EXPECT_DOUBLE_EQ(RoundReal(2.36, 1), 2.4);
    EXPECT_DOUBLE_EQ(RoundReal(-3.5, 0), -3);
    EXPECT_DOUBLE_EQ(RoundReal(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(RoundReal(3.6, 0), 4);
    EXPECT_DOUBLE_EQ(RoundReal(0.125, 2), 0.13); // a decimal half, though 0.01 is no exact double
    EXPECT_DOUBLE_EQ(RoundReal(1250, -2), 1300);
    EXPECT_DOUBLE_EQ(RoundReal(1.5, 400), 1.5); // more decimals than a double has
}

TEST(EditText, ReplaceAllAndCounting) {
    std::string text = "1.5";
    ReplaceAll(text, ".", ",");
    EXPECT_EQ(text, "1,5");
    ReplaceAll(text, ",", ",");
    EXPECT_EQ(text, "1,5");
    text = "1.2.3";
    ReplaceAll(text, ".", "");
    EXPECT_EQ(text, "123");
    ReplaceAll(text, "", "x");
    EXPECT_EQ(text, "123");
    text = "a.b";
    ReplaceAll(text, ".", "..");
    EXPECT_EQ(text, "a..b"); // no occurrence is replaced twice

    EXPECT_EQ(CountOccurrences("1.2.3", "."), 2);
    EXPECT_EQ(CountOccurrences("aaa", "aa"), 2);
    EXPECT_EQ(CountOccurrences("aaa", ""), 0);
}

TEST(EditText, SeparatorsFromTheProfileTakeOneCharacter) {
    const RegionalSeparators comma = SeparatorsFromProfile(".", ",", "/", ":");
    EXPECT_EQ(comma.decimalChar, ',');
    EXPECT_EQ(comma.decimalSep, ",");
    const RegionalSeparators blank = SeparatorsFromProfile("", "", "-.", "");
    EXPECT_EQ(blank.thousandChar, ' ');
    EXPECT_EQ(blank.thousandSep, " ");
    EXPECT_EQ(blank.decimalChar, '\0');
    EXPECT_EQ(blank.decimalSep, "");
    EXPECT_EQ(blank.dateSep, "-");
}

TEST(EditText, ReadersFollowTheCLibraryWithoutItsLocaleOrOverflow) {
    EXPECT_DOUBLE_EQ(ReadReal(" -12.5x"), -12.5);
    EXPECT_DOUBLE_EQ(ReadReal("+.5"), 0.5);
    EXPECT_DOUBLE_EQ(ReadReal("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(ReadReal("x"), 0);
    // Decimal digits only: no hexadecimal, and no words for what is not a number.
    for (const char* text : {"nan", "-inf", "infinity", "0x10", " 0X1p4"}) {
        EXPECT_DOUBLE_EQ(ReadReal(text), 0) << text;
    }
    EXPECT_DOUBLE_EQ(ReadReal("2.5e2x"), 250);
    EXPECT_EQ(ReadInteger(" 09:30"), 9);
    EXPECT_EQ(ReadInteger("-7a"), -7);
    EXPECT_EQ(ReadInteger("99999999999999999999"), 2147483647);
}

TEST(EditText, WholeNumbersMeetTheRangeExactlyAndFractionsAsSingles) {
    EXPECT_TRUE(InRange(99.99, 0, 99.99f));
    EXPECT_FALSE(InRange(100, 0, 99.99f));
    EXPECT_FALSE(InRange(16777217, 0, 16777216)); // as a 32-bit real it would be 16777216
    EXPECT_TRUE(InRange(-5, -5, 5));
}

TEST(EditText, EditingKeysAreThoseOfTheKeysThatEdit) {
    for (char ch : {'\b', '\t', '\n', '\r', '\x1B'}) {
        EXPECT_TRUE(IsEditingKey(field::PlatformTables(), ch)) << int(ch);
    }
    for (char ch : {' ', 'a', 'Z', '5', '.', '\x03', '\x7F', '\xE9'}) {
        EXPECT_FALSE(IsEditingKey(field::PlatformTables(), ch)) << int(ch);
    }
    EXPECT_EQ(GateKey(field::PlatformTables(), true, '\b'), KeyGate::Reject);
    EXPECT_EQ(GateKey(field::PlatformTables(), false, '\b'), KeyGate::PassOn);
    EXPECT_EQ(GateKey(field::PlatformTables(), false, 'a'), KeyGate::Judge);
}

// Each class of key codes at its bounds, on a keyboard where one key types the character.
TEST(EditText, EditingKeyClassesEndWhereTheirCodesDo) {
    struct KeyCase {
        int vk;
        bool forLow;  // typing a character up to Tab
        bool forHigh; // typing any other character
    };
    const KeyCase cases[] = {
        {0x00, true, false},  {0x04, true, false},  {0x05, false, false}, {0x07, false, false},
        {0x08, true, false},  {0x0B, true, false},  {0x0C, true, true},   {0x14, true, true},
        {0x15, false, false}, {0x1A, false, false}, {0x1B, true, true},   {0x1C, false, false},
        {0x20, false, false}, {0x21, true, true},   {0x29, true, true},   {0x2A, false, false},
        {0x2B, true, true},   {0x2F, true, true},   {0x30, false, false}, {0x6F, false, false},
        {0x70, true, true},   {0x87, true, true},   {0x88, false, false}, {0x8F, false, false},
        {0x90, true, true},   {0x91, true, true},   {0x92, false, false}, {0xFF, false, false},
    };
    for (const KeyCase& c : cases) {
        CharTables keyboard;
        keyboard.virtualKey.fill(0x41);
        keyboard.virtualKey['\t'] = static_cast<std::uint8_t>(c.vk);
        keyboard.virtualKey['\n'] = static_cast<std::uint8_t>(c.vk);
        EXPECT_EQ(IsEditingKey(keyboard, '\t'), c.forLow) << c.vk;
        EXPECT_EQ(IsEditingKey(keyboard, '\n'), c.forHigh) << c.vk;
    }
}

} // namespace
} // namespace edit
