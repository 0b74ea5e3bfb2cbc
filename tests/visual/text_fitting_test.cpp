// Shortening captions: rows of text, budget and result.
#include "visual/text_fitting.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct FitCase {
    const char* text;
    int budget;
    const char* fitted;
};

TEST(TextFitting, TruncatesWithAnEllipsis) {
    const FitCase cases[] = {
        {"ABCDEFGHIJKLMNOP", 10, "ABCDEFG..."}, // 16 characters: 7 and "..."
        {"ABCDEFG", 10, "ABCDEFG"},             // no longer than budget - 3
        {"ABCDEFGH", 10, "ABCDEFG..."},         // budget - 2 to budget characters grow to the budget
        {"ABCDEFGHIJ", 10, "ABCDEFG..."},
        {"ABC", 3, "..."},
        {"ABCDEF", 2, "ABCDEF"}, // below 3 there is no room for the ellipsis
        {"ABCDEF", -5, "ABCDEF"},
        {"", 0, ""},
    };
    for (const FitCase& c : cases) {
        std::string text = c.text;
        TruncateWithEllipsis(text, c.budget);
        EXPECT_EQ(text, c.fitted) << c.text << " in " << c.budget;
    }
}

TEST(TextFitting, CompactsAPathAroundItsLastElement) {
    const FitCase cases[] = {
        {"C:\\WINDOWS\\SYSTEM\\FOO.DLL", 20, "C:\\...\\FOO.DLL"},
        {"C:\\WINDOWS\\SYSTEM\\FOO.DLL", 25, "C:\\WINDOWS\\SYSTEM\\FOO.DLL"}, // it fits
        {"C:\\WINDOWS\\SYSTEM\\FOO.DLL", 24, "C:\\WINDOWS\\...\\FOO.DLL"},
        {"C:\\WINDOWS\\SYSTEM\\", 16, "C:\\...\\SYSTEM\\"},    // a trailing backslash stays with its element
        {"C:\\WINDOWS\\SYSTEM\\FOO.DLL", 3, "\\...\\FOO.DLL"}, // the tail alone exceeds the budget
        {"C:\\WINDOWS\\SYSTEM\\FOO.DLL", -4, "\\...\\FOO.DLL"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN", 10, "ABCDEFGHIJ"}, // no path: cut, no ellipsis
        {"ABCDEFGH", 0, ""},
        {"ABCDEFGH", -3, ""},
        {"C:/WINDOWS/SYSTEM/FOO.DLL", 20, "C:\\...\\FOO.DLL"},        // "/" alone becomes "\"
        {"C:/WINDOWS\\SYSTEM/FOO.DLL", 20, "C\\...\\SYSTEM/FOO.DLL"}, // with a "\" the "/" stay
        {"\\WINDOWS\\SYSTEM\\FOO.DLL", 18, "\\...\\FOO.DLL"},
    };
    for (const FitCase& c : cases) {
        std::string path = c.text;
        CompactPath(path, c.budget);
        EXPECT_EQ(path, c.fitted) << c.text << " in " << c.budget;
    }
}

TEST(TextFitting, FieldsCountsAndReplacements) {
    const struct {
        const char* text;
        int n;
        const char* field;
    } fields[] = {
        {"A\\B\\C", 1, "A"},  {"A\\B\\C", 3, "C"}, {"A\\B\\C", 4, ""},   {"A\\B\\C\\", 3, "C"},
        {"A\\B\\C\\", 4, ""}, {"\\A", 1, ""},      {"\\A", 2, "A"},      {"A\\\\B", 2, ""},
        {"A\\\\B", 3, "B"},   {"A\\B", 0, "A\\B"}, {"A\\B", -1, "A\\B"}, {"", 1, ""},
        {"", 2, ""},
    };
    for (const auto& f : fields) {
        std::string text = f.text;
        FieldOfString(text, "\\", f.n);
        EXPECT_EQ(text, f.field) << f.text << " field " << f.n;
    }

    EXPECT_EQ(CountSubstring("\\", "C:\\A\\B\\"), 3);
    EXPECT_EQ(CountSubstring("ab", "aabb"), 2); // taking one out makes the next
    EXPECT_EQ(CountSubstring("", "abc"), 0);
    EXPECT_EQ(CountSubstring("x", ""), 0);

    std::string slashes = "a/b//c";
    ReplaceSubstring(slashes, "/", "\\");
    EXPECT_EQ(slashes, "a\\b\\\\c");
    std::string doubled = "a/b/c";
    ReplaceSubstring(doubled, "/", "//"); // would never end if replaced again and again
    EXPECT_EQ(doubled, "a//b//c");
    std::string collapsing = "aaaa";
    ReplaceSubstring(collapsing, "aa", "a");
    EXPECT_EQ(collapsing, "a");
}

TEST(TextFitting, FitsInPlaceAndCutsWhatWouldNotFit) {
    std::array<char, 32> text{};
    std::copy_n("ABCDEFGHIJKLMNOP", 16, text.begin());
    FitText(text, 10, false);
    EXPECT_STREQ(text.data(), "ABCDEFG...");

    std::array<char, 32> path{};
    std::copy_n("C:\\WINDOWS\\SYSTEM\\FOO.DLL", 25, path.begin());
    FitText(path, 20, true);
    EXPECT_STREQ(path.data(), "C:\\...\\FOO.DLL");

    // "\...\" and the whole last element are longer than the text was: cut at the buffer's end.
    std::array<char, 8> small{};
    std::copy_n("\\ABCDEF", 7, small.begin());
    FitText(small, 0, true);
    EXPECT_STREQ(small.data(), "\\...\\AB");

    FitText({}, 5, false); // no text: nothing to do
}

} // namespace
