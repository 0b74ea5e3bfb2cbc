// ANSI text: Windows-1252 without the process's locale. The tables are built once from the code
// page's own letter pairs.
#include "platform/kernel.h"

#include <array>
#include <cstring>
#include <iconv.h>

namespace {

using Table = std::array<BYTE, 256>;

// Where char is signed, a byte above 0x7F is negative and would index a table from before its
// start.
BYTE Byte(char c) {
    return static_cast<BYTE>(c);
}

// Upper- and lower-case pairs outside ASCII: Š Œ Ž Ÿ, À..Ö, Ø..Þ.
constexpr std::array<std::pair<BYTE, BYTE>, 4> kExtraPairs{
    {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}}};

// The flags are kept apart from the mappings because a letter without a partner maps to itself,
// just as a digit does.
struct CaseTables {
    Table upper{};
    Table lower{};
    std::array<bool, 256> isUpper{};
    std::array<bool, 256> isLower{};
};

const CaseTables& Cases() {
    static const CaseTables tables = [] {
        CaseTables t;
        for (int c = 0; c < 256; ++c) {
            // Every byte first maps to itself, so those that get no pair below come back
            // unchanged.
            t.upper[c] = t.lower[c] = static_cast<BYTE>(c);
        }
        auto pair = [&t](int upper, int lower) {
            t.upper[lower] = static_cast<BYTE>(upper);
            t.lower[upper] = static_cast<BYTE>(lower);
            t.isUpper[upper] = true;
            t.isLower[lower] = true;
        };
        for (int c = 'A'; c <= 'Z'; ++c) {
            pair(c, c + 0x20);
        }
        // Small letters lie 0x20 above their capitals here. Leaving out 0xD7 also leaves out 0xF7,
        // the division sign, and stopping at 0xDE keeps sharp s from being treated as a capital.
        for (int c = 0xC0; c <= 0xDE; ++c) {
            if (c != 0xD7) { // the multiplication sign
                pair(c, c + 0x20);
            }
        }
        for (auto [upper, lower] : kExtraPairs) {
            pair(upper, lower);
        }
        // Lower-case letters without a capital: f with hook, micro sign, sharp s.
        for (BYTE c : {0x83, 0xB5, 0xDF}) {
            // Only the flag is set, so upper-casing leaves these three as they are.
            t.isLower[c] = true;
        }
        return t;
    }();
    return tables;
}

// ---- Collation -----------------------------------------------------------------------------------
// Three levels, as a dictionary has them: the letter, then its accent, then its case; equal weights
// fall back to the bytes, so that only equal texts compare equal. Symbols come first, then digits,
// then letters.

struct Weights {
    WORD primary = 0;
    BYTE accent = 0;
    BYTE caseWeight = 0; // lower before upper
};

// Both bases lie above 0xFF, so symbols, which weigh their own byte value, stay below. Digits take
// 0x200 to 0x209 and letters 0x300 to 0x31A, the last being thorn.
constexpr WORD kDigits = 0x200;
constexpr WORD kLetters = 0x300;

// Each letter beyond ASCII and the letter that it sorts under ('[' stands for thorn, which follows Z).
// A capital comes before its small letter, whose accent weight it lends.
constexpr std::array<std::pair<BYTE, char>, 72> kAccented{{
    {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC4, 'A'}, {0xC5, 'A'}, {0xC6, 'A'}, {0xC7, 'C'},
    {0xC8, 'E'}, {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'}, {0xCC, 'I'}, {0xCD, 'I'}, {0xCE, 'I'}, {0xCF, 'I'},
    {0xD0, 'D'}, {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'}, {0xD5, 'O'}, {0xD6, 'O'}, {0xD8, 'O'},
    {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'}, {0xDD, 'Y'}, {0xDE, '['}, {0x8A, 'S'}, {0x8C, 'O'},
    {0x8E, 'Z'}, {0x9F, 'Y'}, {0xE0, 'A'}, {0xE1, 'A'}, {0xE2, 'A'}, {0xE3, 'A'}, {0xE4, 'A'}, {0xE5, 'A'},
    {0xE6, 'A'}, {0xE7, 'C'}, {0xE8, 'E'}, {0xE9, 'E'}, {0xEA, 'E'}, {0xEB, 'E'}, {0xEC, 'I'}, {0xED, 'I'},
    {0xEE, 'I'}, {0xEF, 'I'}, {0xF0, 'D'}, {0xF1, 'N'}, {0xF2, 'O'}, {0xF3, 'O'}, {0xF4, 'O'}, {0xF5, 'O'},
    {0xF6, 'O'}, {0xF8, 'O'}, {0xF9, 'U'}, {0xFA, 'U'}, {0xFB, 'U'}, {0xFC, 'U'}, {0xFD, 'Y'}, {0xFE, '['},
    {0xFF, 'Y'}, {0x9A, 'S'}, {0x9C, 'O'}, {0x9E, 'Z'}, {0xDF, 'S'}, {0x83, 'F'}, {0xAA, 'A'}, {0xBA, 'O'},
}};

const std::array<Weights, 256>& Collation() {
    static const std::array<Weights, 256> table = [] {
        std::array<Weights, 256> w{};
        const CaseTables& cases = Cases();
        // Byte 0 keeps weight 0, below every other byte, which makes a text sort before any longer
        // text that begins with it.
        for (int c = 1; c < 256; ++c) {
            w[c].primary = static_cast<WORD>(c);
        }
        for (int d = 0; d < 10; ++d) {
            w['0' + d].primary = static_cast<WORD>(kDigits + d);
        }
        // Counts the accented forms met so far under each base letter; the bases use places 0 to
        // 26.
        std::array<BYTE, 32> accentsSeen{};
        auto letter = [&](int c, char base, bool accented) {
            const int index = base - 'A';
            w[c].primary = static_cast<WORD>(kLetters + index);
            const int capital = cases.upper[c];
            if (capital != c) {
                // The capital must have been weighed already, which the order of kAccented
                // ensures. À gets accent 1 and Á 2, and à then takes 1 from À. Sharp s is its own
                // capital and so gets a number of its own, 2 after Š. Plain letters keep 0 and
                // come first.
                w[c].accent = w[capital].accent;
            } else if (accented) {
                w[c].accent = ++accentsSeen[index];
            }
            w[c].caseWeight = cases.isUpper[c] ? 1 : 0;
        };
        for (int c = 'A'; c <= 'Z'; ++c) {
            letter(c, static_cast<char>(c), false);
            letter(c + 0x20, static_cast<char>(c), false);
        }
        for (auto [c, base] : kAccented) {
            letter(c, base, true);
        }
        return w;
    }();
    return table;
}

// Compares level by level; ignoringCase stops before the case level and compares folded bytes.
int Collate(const char* a, const char* b, bool ignoringCase) {
    if (a == nullptr || b == nullptr) {
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    }
    // Equal bytes weigh alike at every level: each level starts where the bytes first differ.
    std::size_t start = 0;
    while (a[start] == b[start]) {
        if (a[start] == '\0') {
            return 0;
        }
        ++start;
    }
    const std::array<Weights, 256>& w = Collation();
    // Runs one weight over both texts from the first difference. No byte but the terminator has
    // primary weight 0, so texts of different length are decided at the first level and the later
    // ones meet both ends together.
    const auto compareLevel = [&](auto weight) {
        for (std::size_t i = start;; ++i) {
            const int x = weight(w[Byte(a[i])]);
            const int y = weight(w[Byte(b[i])]);
            if (x != y) {
                return x < y ? -1 : 1;
            }
            if (a[i] == '\0' || b[i] == '\0') {
                return 0;
            }
        }
    };
    // The whole text is compared by letter before any accent counts: "éa" comes before "eb",
    // because a and b differ at this level while é and e do not.
    if (int r = compareLevel([](const Weights& x) { return x.primary; }); r != 0) {
        return r;
    }
    if (int r = compareLevel([](const Weights& x) { return x.accent; }); r != 0) {
        return r;
    }
    const Table& fold = Cases().lower;
    for (std::size_t i = start;; ++i) {
        const BYTE x = ignoringCase ? fold[Byte(a[i])] : Byte(a[i]);
        const BYTE y = ignoringCase ? fold[Byte(b[i])] : Byte(b[i]);
        // With case counted, the first round decides, since the bytes at start differ. Case weight
        // goes before the byte value because "a" must precede "A", although 0x61 is above 0x41.
        if (!ignoringCase && x != y) {
            const int cx = w[x].caseWeight;
            const int cy = w[y].caseWeight;
            if (cx != cy) {
                return cx < cy ? -1 : 1;
            }
        }
        if (x != y) {
            return x < y ? -1 : 1;
        }
        if (x == '\0') {
            return 0;
        }
    }
}

// ---- Code pages ----------------------------------------------------------------------------------

constexpr char kNoPlace = '_';

// The 128 upper characters of one code page in the other; the lower half is ASCII in both.
Table Translation(const char* from, const char* to) {
    Table table{};
    for (int c = 0; c < 128; ++c) {
        table[c] = static_cast<BYTE>(c);
    }
    // iconv_open takes the target first, the reverse of this function's parameters.
    iconv_t converter = iconv_open(to, from);
    for (int c = 128; c < 256; ++c) {
        char in = static_cast<char>(c);
        char out = kNoPlace;
        char* inPointer = &in;
        char* outPointer = &out;
        std::size_t inLeft = 1;
        // Room for a single byte makes a character that needs more fail, and so become "_" too.
        // The count iconv returns for inexact conversions is not a failure, and its result is
        // kept.
        std::size_t outLeft = 1;
        if (converter == reinterpret_cast<iconv_t>(-1) ||
            iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) {
            out = kNoPlace;
        }
        table[c] = static_cast<BYTE>(out);
        if (converter != reinterpret_cast<iconv_t>(-1)) {
            // Resets the converter so that a failed character leaves no state behind for the next.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) {
        iconv_close(converter);
    }
    return table;
}

// Each byte gives one byte, so out needs as much room as in with its terminator. If either is
// null, nothing is written.
void Translate(const Table& table, const char* in, char* out) {
    if (in == nullptr || out == nullptr) {
        return;
    }
    // in and out may be the same buffer.
    for (; *in != '\0'; ++in, ++out) {
        *out = static_cast<char>(table[Byte(*in)]);
    }
    *out = '\0';
}

} // namespace

int lstrlen(const char* text) {
    return text == nullptr ? 0 : static_cast<int>(std::strlen(text));
}

// The length is measured before anything moves and memmove allows overlap, so a text may be
// shifted within its own buffer. The destination must have room for the terminator as well.
char* lstrcpy(char* destination, const char* source) {
    if (destination == nullptr || source == nullptr) {
        return nullptr;
    }
    return static_cast<char*>(std::memmove(destination, source, std::strlen(source) + 1));
}

char* lstrcpyn(char* destination, const char* source, int size) {
    // Sizes of zero or less must leave before size - 1 becomes an unsigned number. The destination
    // is then returned without even a terminator written.
    if (destination == nullptr || source == nullptr || size <= 0) {
        return destination == nullptr || source == nullptr ? nullptr : destination;
    }
    // The size counts the terminator: with 4, "abcdef" is cut to "abc". The source is measured in
    // full, so it must be terminated even when it is cut.
    const std::size_t length = std::min(std::strlen(source), static_cast<std::size_t>(size - 1));
    std::memmove(destination, source, length);
    destination[length] = '\0';
    return destination;
}

char* lstrcat(char* destination, const char* source) {
    if (destination == nullptr || source == nullptr) {
        return nullptr;
    }
    // The destination must already hold a terminated text, as its end is where the copy starts.
    lstrcpy(destination + std::strlen(destination), source);
    return destination;
}

int lstrcmp(const char* a, const char* b) {
    return Collate(a, b, false);
}

// Only case is ignored: "é" and "e" still differ, by accent.
int lstrcmpi(const char* a, const char* b) {
    return Collate(a, b, true);
}

// One byte always gives one byte, which lets SameName in the profile code reject names of
// different size before folding them.
char AnsiUpperChar(char c) {
    return static_cast<char>(Cases().upper[Byte(c)]);
}

char AnsiLowerChar(char c) {
    return static_cast<char>(Cases().lower[Byte(c)]);
}

// Changes the text in place and hands the same pointer back, null included.
char* AnsiUpper(char* text) {
    for (char* p = text; p != nullptr && *p != '\0'; ++p) {
        *p = AnsiUpperChar(*p);
    }
    return text;
}

char* AnsiLower(char* text) {
    for (char* p = text; p != nullptr && *p != '\0'; ++p) {
        *p = AnsiLowerChar(*p);
    }
    return text;
}

bool IsCharUpper(char c) {
    return Cases().isUpper[Byte(c)];
}

bool IsCharLower(char c) {
    return Cases().isLower[Byte(c)];
}

// The ordinal signs 0xAA and 0xBA are letters with neither case, so the case flags miss them.
bool IsCharAlpha(char c) {
    return IsCharUpper(c) || IsCharLower(c) || Byte(c) == 0xAA || Byte(c) == 0xBA;
}

bool IsCharAlphaNumeric(char c) {
    return IsCharAlpha(c) || (c >= '0' && c <= '9');
}

char32_t UnicodeOfAnsi(BYTE c) {
    // 0x80 to 0x9F; the rest of the code page is Latin-1.
    constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // 0x80 gives the euro sign at U+20AC and 0xE9 stays U+00E9. Places such as 0x81 map to
    // themselves, so every byte has an answer.
    return c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80] : c;
}

// The table is built on the first call and kept. Both buffers may be one, as Translate reads each
// byte before it writes there.
void OemToAnsi(const char* oem, char* ansi) {
    static const Table table = Translation("CP437", "CP1252");
    Translate(table, oem, ansi);
}

// Going there and back need not restore a text: a character that became "_" stays "_".
void AnsiToOem(const char* ansi, char* oem) {
    static const Table table = Translation("CP1252", "CP437");
    Translate(table, ansi, oem);
}
