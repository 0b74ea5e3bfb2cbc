/*
 * Checks the string, character, code page and version calls on single-byte text. Comparison is
 * tested with pairs in both directions and then by sorting a list, which needs a consistent order.
 * Characters beyond ASCII are written as hexadecimal escapes, so the tests do not depend on the
 * encoding of the source. The Windows version is shared by the whole process, so the test that
 * changes it sets it back.
 */
#include "platform/kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Reduces a comparison to -1, 0 or 1, since just the sign of the result is tested, not its size.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

// The expected signs are for a compared with b. Where cmp is not 0 but cmpi is, the texts differ
// in case alone.
struct Ordered {
    const char* a;
    const char* b;
    int cmp;  // lstrcmp
    int cmpi; // lstrcmpi
};

class Collation : public ::testing::TestWithParam<Ordered> {};

TEST_P(Collation, ComparesAsADictionaryDoes) {
    const Ordered& c = GetParam();
    EXPECT_EQ(Sign(lstrcmp(c.a, c.b)), c.cmp) << c.a << " : " << c.b;
    // Swapping the texts must flip the sign; an order without this property would break std::sort.
    EXPECT_EQ(Sign(lstrcmp(c.b, c.a)), -c.cmp) << "reversed";
    EXPECT_EQ(Sign(lstrcmpi(c.a, c.b)), c.cmpi) << c.a << " : " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Texts, Collation,
                         ::testing::Values(Ordered{"abc", "abc", 0, 0}, Ordered{"", "", 0, 0},
                                           Ordered{"a", "A", -1, 0}, // case breaks ties, small first
                                           Ordered{"apple", "Banana", -1, -1}, // letters before case
                                           Ordered{"B", "a", 1, 1}, Ordered{"ab", "Abc", -1, -1},
                                           Ordered{"a", "ab", -1, -1},   // a prefix first
                                           Ordered{"9", "A", -1, -1},    // digits before letters
                                           Ordered{"_", "0", -1, -1},    // symbols before digits
                                           Ordered{"e", "\xE9", -1, -1}, // e before e acute
                                           Ordered{"\xE9", "f", -1, -1}, // e acute before f
                                           Ordered{"\xC9", "\xE9", 1,
                                                   0},                   // E acute and e acute differ by case
                                           Ordered{"z", "\xFE", -1, -1}, // thorn after z
                                           Ordered{"\x9F", "\xFF", 1, 0}, // Y and y diaeresis
                                           Ordered{"aB", "Ab", -1, 0}));

TEST(Collation, SortsFileNamesTheWayAListShowsThem) {
    std::vector<std::string> names{"readme.txt", "Zebra", "apple", "_temp", "Apple", "1st", "\xC9t\xE9"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lstrcmp(a.c_str(), b.c_str()) < 0; });
    // The accented name sorts among the letters, between "Apple" and "readme.txt". By byte value
    // it would come last, and "Zebra" would precede "apple".
    EXPECT_EQ(names, (std::vector<std::string>{"_temp", "1st", "apple", "Apple", "\xC9t\xE9", "readme.txt",
                                               "Zebra"}));
}

TEST(AnsiText, ChangesCaseInWindows1252) {
    char text[] = "abc\xE9\xFF\x9A\xDF\xF7 xyz";
    // The call changes the buffer in place and returns it, so the lower-case call below starts
    // from the upper-case text.
    EXPECT_STREQ(AnsiUpper(text), "ABC\xC9\x9F\x8A\xDF\xF7 XYZ"); // sharp s and the division sign stay
    EXPECT_STREQ(AnsiLower(text), "abc\xE9\xFF\x9A\xDF\xF7 xyz");
    EXPECT_EQ(AnsiUpperChar('\xE0'), '\xC0');
    EXPECT_EQ(AnsiLowerChar('\xD7'), '\xD7'); // the multiplication sign
}

TEST(AnsiText, ClassifiesCharacters) {
    struct Case {
        char c;
        bool alpha, alnum, upper, lower;
    };
    for (const Case& c :
         {Case{'a', true, true, false, true}, Case{'Z', true, true, true, false},
          Case{'5', false, true, false, false}, Case{'_', false, false, false, false},
          Case{'\xC4', true, true, true, false}, Case{'\xF6', true, true, false, true},
          Case{'\xDF', true, true, false, true}, Case{'\xD7', false, false, false, false},
          Case{'\xA4', false, false, false, false}, Case{'\xB2', false, false, false, false}}) {
        // The cast through unsigned char keeps characters such as 0xC4 from being traced as
        // negative numbers.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(IsCharAlpha(c.c), c.alpha);
        EXPECT_EQ(IsCharAlphaNumeric(c.c), c.alnum);
        EXPECT_EQ(IsCharUpper(c.c), c.upper);
        EXPECT_EQ(IsCharLower(c.c), c.lower);
    }
}

TEST(AnsiText, CopiesAndJoins) {
    char buffer[16] = "";
    EXPECT_EQ(lstrlen(nullptr), 0);
    lstrcpy(buffer, "abc");
    lstrcat(buffer, "def");
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(lstrlen(buffer), 6);
    // The count includes the terminating zero: 5 leaves room for "0123", and 1 gives an empty
    // string.
    lstrcpyn(buffer, "0123456789", 5);
    EXPECT_STREQ(buffer, "0123");
    lstrcpyn(buffer, "xy", 1);
    EXPECT_STREQ(buffer, "");
}

TEST(CodePages, ConvertsBetweenOemAndAnsi) {
    // e acute, u diaeresis, sharp s, the pound sign; then a box corner that Windows-1252 has no place for.
    char text[] = "a\x82\x81\xE1\x9C\xC9";
    // The source may also be the destination, because each byte becomes exactly one byte. What has
    // no counterpart becomes an underscore.
    OemToAnsi(text, text);
    EXPECT_STREQ(text, "a\xE9\xFC\xDF\xA3_");
    // Six characters and the terminating zero need seven bytes.
    char back[8];
    AnsiToOem("a\xE9\xFC\xDF\xA3\x80", back); // the euro sign has no place in 437
    EXPECT_STREQ(back, "a\x82\x81\xE1\x9C_");
}

TEST(WindowsVersion, DefaultsTo310AndCanBeSet) {
    // The low byte holds the major version and the next one the minor: 3.10 is 0x0A03, and 95 is
    // 0x5F.
    EXPECT_EQ(GetVersion() & 0xFFFF, 0x0A03u);
    SetWindowsVersion(3, 95);
    EXPECT_EQ(GetVersion() & 0xFFFF, 0x5F03u);
    SetWindowsVersion(3, 10);
}

TEST(WindowsVersion, NamesTheWindowsDirectory) {
    char buffer[32];
    // On success the length comes back without the terminating zero, 10 for "C:\WINDOWS".
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 10);
    EXPECT_STREQ(buffer, "C:\\WINDOWS");
    char small[4] = "old";
    // A buffer that is too small stays untouched, and the answer is the size needed, now with the
    // terminating zero: 11.
    EXPECT_EQ(GetWindowsDirectory(small, sizeof small), 11);
    EXPECT_STREQ(small, "old");
}

} // namespace
