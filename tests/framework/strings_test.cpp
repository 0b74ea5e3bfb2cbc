/*
 * Checks the framework's small text helpers and its memory wrappers, mostly on edge cases: empty
 * texts, null pointers, numbers out of range and destinations that are too small. Many outputs
 * hold a known text beforehand, which shows whether a helper wrote an empty result or wrote
 * nothing. The memory test closes with the census, so a block not given back fails it.
 */
#include "framework/memory.h"
#include "framework/strings.h"

#include "platform/census.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ListCase {
    const char* list;
    const char* separator;
    int n;
    BOOL answer;
    const char* item;
};

// Items count from 1 and a null separator means ';'. One separator at the start is skipped and one
// at the end opens no further item: ";;" loses its first, leaving an empty item 1 and no item 2.
// In the middle, two in a row hold an empty item.
TEST(GetListItem, ReadsItemsAsTheListWritesThem) {
    const ListCase cases[] = {
        {"a;b;c", nullptr, 2, 1, "b"},
        {"a;b;c", nullptr, 3, 1, "c"},
        {"a;b;c", nullptr, 4, 0, ""},
        {";a;b", nullptr, 1, 1, "a"},
        {"a;b;", nullptr, 2, 1, "b"},
        {"a;b;", nullptr, 3, 0, ""},
        {"a;;b", nullptr, 2, 1, ""},
        {"a;;b", nullptr, 3, 1, "b"},
        {"abc", nullptr, 1, 1, "abc"},
        {"abc", nullptr, 2, 0, ""},
        {"", nullptr, 1, 1, ""},
        {"", nullptr, 2, 0, ""},
        {";", nullptr, 1, 1, ""},
        {";;", nullptr, 1, 1, ""},
        {";;", nullptr, 2, 0, ""},
        {"C:\\DIR\\FILE", "\\", 1, 1, "C:"},
        {"C:\\DIR\\FILE", "\\", 2, 1, "DIR"},
        {"C:\\DIR\\FILE", "\\", 3, 1, "FILE"},
        {"NAME.TXT", ".", 2, 1, "TXT"},
        {"one\xA4two", "\xA4", 2, 1, "two"},
        {"a;b", ";x", 2, 1, "b"}, // only the separator's first character counts
    };
    for (const ListCase& c : cases) {
        // An item past the end must clear the output, so "untouched" may not survive.
        char out[16] = "untouched";
        EXPECT_EQ(GetListItemSep(out, c.list, c.separator, c.n), c.answer) << c.list << " #" << c.n;
        EXPECT_STREQ(out, c.item) << c.list << " #" << c.n;
    }
}

TEST(GetListItem, LeavesTheOutputAloneForNoListOrNoItem) {
    // Unlike an item past the end, these numbers leave the output as it was.
    for (int n : {0, -1}) {
        char out[8] = "same";
        EXPECT_EQ(GetListItem(out, "a;b", n), 0);
        EXPECT_STREQ(out, "same");
    }
    char out[8] = "same";
    EXPECT_EQ(GetListItem(out, nullptr, 1), 0);
    EXPECT_STREQ(out, "same");
    EXPECT_EQ(GetListItem(std::span<char>{}, "a;b", 1), 0);
}

TEST(GetListItem, CutsAnItemToItsDestination) {
    // Exactly sized, so that a write past the end is caught.
    std::vector<char> out(4, 'x');
    // Four bytes hold three characters and the terminator; a cut item still answers 1.
    EXPECT_EQ(GetListItem(out, "first;second", 2), 1);
    EXPECT_EQ(std::string(out.data()), "sec");
}

TEST(MidStr, TakesThePieceOnlyWhenItLiesInside) {
    // A piece fits when start plus count is at most the length: 6 + 0 fits "abcdef" and is empty,
    // 2 + 5 does not fit "abc". In that case, and for negative numbers, the whole source is
    // copied.
    struct {
        const char* source;
        int start;
        int count;
        const char* piece;
    } cases[] = {
        {"abcdef", 2, 3, "cde"}, {"abcdef", 0, 6, "abcdef"}, {"abcdef", 6, 0, ""}, {"abc", 2, 5, "abc"},
        {"abc", -1, 2, "abc"},   {"abc", 1, -1, "abc"},      {"", 0, 0, ""},
    };
    for (const auto& c : cases) {
        char out[8] = "x";
        MidStr(out, c.source, c.start, c.count);
        EXPECT_STREQ(out, c.piece) << c.source << " " << c.start << " " << c.count;
    }
    std::vector<char> small(3);
    MidStr(small, "abcdef", 0, 6);
    EXPECT_EQ(std::string(small.data()), "ab");
}

TEST(CountChar, CountsBytesAndNeverTheTerminator) {
    EXPECT_EQ(CountChar("a;b;c", ';'), 2);
    EXPECT_EQ(CountChar("", ';'), 0);
    EXPECT_EQ(CountChar("abc", '\0'), 0);
    EXPECT_EQ(CountChar("\xA4x\xA4", '\xA4'), 2);
    EXPECT_EQ(CountChar("aA", 'a'), 1); // case counts
}

TEST(StripBlanks, RemovesWhiteSpaceAndKeepsEveryOtherByte) {
    // The byte E9 is negative where char is signed and must not be taken for white space.
    char text[] = " a\tb\r\n\v\f\xE9 c";
    EXPECT_EQ(StripBlanks(text), text);
    // Split in two, because the c would otherwise be read as part of the hex number.
    EXPECT_STREQ(text, "ab\xE9"
                       "c");
    EXPECT_EQ(StripBlanks(nullptr), nullptr);
}

TEST(Characters, CopyOneByteOrMakeAOneCharacterText) {
    char destination[4] = "xyz";
    CopyChar("q", destination);
    EXPECT_STREQ(destination, "qyz"); // no terminator written

    char text[2] = {'x', 'x'};
    EXPECT_EQ(CharToStr('k', text), text);
    EXPECT_STREQ(text, "k");

    char tiny[1] = {'x'};
    CharToStr('k', tiny); // no room for a text: nothing written
    EXPECT_EQ(tiny[0], 'x');
}

TEST(StrEqual, IsTrueOnlyForTheSameBytes) {
    EXPECT_EQ(StrEqual("abc", "abc"), 1);
    EXPECT_EQ(StrEqual("abc", "ABC"), 0);
    EXPECT_EQ(StrEqual("", ""), 1);
    EXPECT_EQ(StrEqual("a", "ab"), 0);
}

TEST(Memory, ScratchBlocksAreZeroedAndGiveThemselvesBack) {
    {
        // The inner scope ends the block's life before the census is asked.
        const ScratchBlock block(64);
        ASSERT_TRUE(block);
        EXPECT_EQ(block.Bytes().size(), 64u);
        for (char byte : block.Bytes()) {
            ASSERT_EQ(byte, '\0');
        }
    }
    EXPECT_EQ(MemFree(HGLOBAL{}), 1);
    const HGLOBAL locked = MemAlloc(8);
    ASSERT_TRUE(locked);
    GlobalLock(locked);
    EXPECT_EQ(MemFree(locked), 1); // unlocks before freeing
    EXPECT_TRUE(LiveObjects().empty());
    EXPECT_TRUE(TakeMisuses().empty());
}

} // namespace
