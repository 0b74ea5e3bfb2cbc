/*
 * Checks the small pattern language of string fields through three functions. One returns the
 * leftmost match in a text, one decides whether a character belongs to a class body, and one
 * returns the part of a typed text that is a match or can still become one. The two table-driven
 * suites share one case type, and long patterns check that the work stays bounded.
 */
#include "edit/engine/string_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace edit {
namespace {

// An empty match stands both for no match and for a match of no characters; the tests do not tell
// them apart.
struct MatchCase {
    const char* pattern;
    const char* text;
    const char* match;
};

class StringMasks : public ::testing::TestWithParam<MatchCase> {};

TEST_P(StringMasks, LeftmostMatch) {
    const MatchCase& c = GetParam();
    // The text comes first here, while StringMaskPrefix takes the pattern first. Both are strings,
    // so swapping them would compile.
    EXPECT_EQ(MatchStringMask(c.text, c.pattern), c.match) << c.pattern << " on " << c.text;
}

// A leading ! ties the match to the start and a trailing $ to the end, while ! inside a class
// negates it. Repetition takes as much as it can and gives back what the rest needs: in "a+a" on
// "aaa" the first part settles for two letters. An empty class matches nothing, and an unclosed
// one runs to the end of the pattern.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringMasks,
    ::testing::Values(MatchCase{"[A-Za-z]+", "abc", "abc"}, MatchCase{"[A-Za-z]+", "ab1", "ab"},
                      MatchCase{"[A-Za-z]+", "1ab", "ab"}, MatchCase{"[A-Za-z]+", "12", ""},
                      MatchCase{"![A-Za-z]+", "1ab", ""}, MatchCase{"[0-9]+$", "12a", ""},
                      MatchCase{"[0-9]+$", "12", "12"}, MatchCase{"[0-9]*", "a", ""},
                      MatchCase{"[!0-9]+", "ab3", "ab"}, MatchCase{"[a\\-z]+", "-az-", "-az-"},
                      MatchCase{"\\.[0-9]", "x.5", ".5"}, MatchCase{"a.c", "abc", "abc"},
                      MatchCase{"a.*c", "abcbc", "abcbc"}, MatchCase{"[0-9][0-9]", "5", ""},
                      MatchCase{"[0-9][0-9][0-9]", "1234", "123"}, MatchCase{"a*b", "aaab", "aaab"},
                      MatchCase{"a+a", "aaa", "aaa"}, MatchCase{"a+b", "b", ""},
                      MatchCase{"*a", "*a", "*a"}, // a closure without an element is a character
                      MatchCase{"a**", "a**", "a*"}, MatchCase{"a\\", "a\\", "a\\"}, // a lone '\' at the end
                      MatchCase{"[a-]+", "a-a", "a-a"}, // so is a '-' at the end of a class
                      MatchCase{"[z-a]", "m", "m"}, MatchCase{"[]x", "x", ""}, MatchCase{"[abc", "b", "b"},
                      MatchCase{"$", "abc", ""}, MatchCase{"", "abc", ""}, MatchCase{"x\\$", "x$", "x$"},
                      MatchCase{"[\\]]", "]", "]"}, MatchCase{"[\x80-\xFF]", "\x90", "\x90"},
                      MatchCase{"[\x01-\x7F]", "\x90", ""})); // bytes above 0x7F sort below NUL

// No time is measured; a matcher that tried every way of sharing the letters among the stars would
// simply not finish.
TEST(StringMasks, PathologicalPatternsAnswerAtOnce) {
    const std::string letters(255, 'a');
    EXPECT_EQ(MatchStringMask(letters, "a*a*a*a*a*a*a*a*a*a*a*a*b"), "");
    EXPECT_EQ(MatchStringMask(letters + "b", "a*a*a*a*a*a*a*a*a*a*a*a*b"), letters + "b");
    std::string many;
    for (int i = 0; i < 2000; ++i) {
        many += "a*";
    }
    EXPECT_EQ(MatchStringMask(letters, many + "b"), "");
    // One unclosed class that contains no a, so nothing matches however long the pattern is.
    EXPECT_EQ(MatchStringMask(letters, std::string(100000, '[')), "");
}

// The body is passed without its brackets. A dash at the start is an ordinary character, and an
// escaped character can end a range, so "a-\c" covers a to c.
TEST(StringMasks, ClassBodies) {
    EXPECT_TRUE(InMaskClass('m', "a-z"));
    EXPECT_FALSE(InMaskClass('M', "a-z"));
    EXPECT_TRUE(InMaskClass('-', "-a"));
    EXPECT_TRUE(InMaskClass('5', "!a-z"));
    // NUL is in no class, not even a negated one that does not name it.
    EXPECT_FALSE(InMaskClass('\0', "!a"));
    EXPECT_TRUE(InMaskClass(']', "a\\]"));
    EXPECT_TRUE(InMaskClass('b', "a-\\c"));
}

// What a field keeps of a typed text: a whole match, or a run that typing on can still make one.
class StringMaskPrefixes : public ::testing::TestWithParam<MatchCase> {};

TEST_P(StringMaskPrefixes, KeepWhatCanStillGrowIntoAMatch) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(StringMaskPrefix(c.pattern, c.text), c.match) << c.pattern << " on " << c.text;
}

// A start is kept only if the whole text after it can still lead to a match, or a match is already
// complete. For "ab$" on "aab" the first a fails, because another a follows it, and the second
// place gives "ab". In "a[]" even the a is dropped, since no further typing could complete it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringMaskPrefixes,
    ::testing::Values(
        // Literals and points after a class, a literal first, literals alone.
        MatchCase{"[0-9][0-9]-[0-9]", "1", "1"}, MatchCase{"[0-9][0-9]-[0-9]", "12", "12"},
        MatchCase{"[0-9][0-9]-[0-9]", "12-", "12-"}, MatchCase{"[0-9][0-9]-[0-9]", "12-34", "12-3"},
        MatchCase{"[0-9][0-9]-[0-9]", "123", "12"}, MatchCase{"[0-9]+\\.[0-9][0-9]", "1", "1"},
        MatchCase{"[0-9]+\\.[0-9][0-9]", "123.4", "123.4"}, MatchCase{"[0-9]+\\.[0-9][0-9]", "1.234", "1.23"},
        MatchCase{"[0-9]+\\.[0-9][0-9]", "1.x", "1."}, MatchCase{"A[0-9][0-9]", "A", "A"},
        MatchCase{"A[0-9][0-9]", "A1", "A1"}, MatchCase{"A[0-9][0-9]", "B", ""}, MatchCase{"abc", "a", "a"},
        MatchCase{"abc", "abcd", "abc"}, MatchCase{"abc", "xab", "ab"}, MatchCase{"a.c", "ab", "ab"},
        MatchCase{"a+b", "aaa", "aaa"}, MatchCase{"x*y", "xx", "xx"}, MatchCase{"x\\$", "x", "x"},
        // As a whole match has it: the leftmost place, an empty match first, the anchors.
        MatchCase{"[A-Za-z]+", "ab1", "ab"}, MatchCase{"[A-Za-z]+", "1ab", "ab"},
        MatchCase{"[0-9]*", "a", ""}, MatchCase{"![A-Za-z]+", "1ab", ""}, MatchCase{"!ab", "a", "a"},
        MatchCase{"[0-9]+$", "12a", ""}, MatchCase{"[0-9]+$", "a12", "12"}, MatchCase{"ab$", "aab", "ab"},
        MatchCase{"ab$", "xa", "a"}, MatchCase{"[0-9][0-9][0-9]", "1234", "123"},
        // What no text can match keeps nothing.
        MatchCase{"[]x", "x", ""}, MatchCase{"a[]", "a", ""}, MatchCase{"", "abc", ""},
        MatchCase{"$", "a", ""}));

TEST(StringMaskPrefixes, PathologicalPatternsAnswerAtOnce) {
    const std::string letters(510, 'a');
    std::string many;
    for (int i = 0; i < 2000; ++i) {
        many += "a*";
    }
    // No b has been typed yet, but one could still follow, so all 510 letters stay.
    EXPECT_EQ(StringMaskPrefix(many + "b", letters), letters);
    // The pattern is far longer than the text, which is still a possible beginning of it.
    EXPECT_EQ(StringMaskPrefix(std::string(100000, 'a'), letters), letters);
    EXPECT_EQ(StringMaskPrefix(std::string(100000, '['), letters), "");
}

} // namespace
} // namespace edit
