// The BackColor patterns: values 1 to 43 of the BackColor enumeration, each an 8 by 8 bitmap. The one
// table behind the bitmaps that the build draws, the enumeration's texts and BackColorBitmapId.
#pragma once

#include "platform/types.h"

#include <array>
#include <cstdint>

// Colours as written: 0xRRGGBB.
struct PatternPixels {
    std::uint32_t even = 0; // where column + row is even, counting from the top left
    std::uint32_t odd = 0;
    // Both stay -1 for no exception, which no row or column counted from 0 can match.
    int exceptRow = -1; // one pixel of its own colour, or none
    int exceptColumn = -1;
    std::uint32_t exceptColour = 0;

    // The exception is tested first, so it wins over the checker. In "Blue 200" row 2, column 7 is
    // black, though 2 + 7 = 9 is odd and would give 0x0000FF. The result has red in its high byte,
    // unlike a COLORREF: 0xFF0000 is red here but would be blue there.
    constexpr std::uint32_t At(int row, int column) const {
        if (row == exceptRow && column == exceptColumn) {
            return exceptColour;
        }
        return (row + column) % 2 == 0 ? even : odd;
    }
};

// Equal colours make the parity test in At irrelevant.
constexpr PatternPixels Solid(std::uint32_t colour) {
    return {colour, colour};
}
// The order of the arguments counts: the first colour takes the top left pixel, and swapping them
// shifts the pattern by one pixel.
constexpr PatternPixels Checker(std::uint32_t even, std::uint32_t odd) {
    return {even, odd};
}

// An entry's place in the table sets its value, and the bitmap numbers follow no order: the third
// entry is value 3, bitmap 106, text "3 - Grey 100". Moving an entry therefore changes what a
// stored value shows.
struct BackColorPatternEntry {
    ResourceId bitmap;
    const char* name; // the enumeration's text after "n - "
    PatternPixels pixels;
};

// Being even, it lets checkers tile without a seam: column 8 is column 0 of the next tile and has
// the same parity.
constexpr int kPatternSize = 8;
// Must match the number of entries: a larger count would leave entries with a null name, which
// BackColorPatternEnum cannot measure. That function writes at most two digits, so values must
// stay below 100.
constexpr int kPatternCount = 43;

// Entry i is value i + 1.
constexpr std::array<BackColorPatternEntry, kPatternCount> kBackColorPatterns{{
    {118, "White", Solid(0xFFFFFF)},
    {119, "Black", Solid(0x000000)},
    {106, "Grey 100", Checker(0xC0C0C0, 0xFFFFFF)},
    {141, "Light grey (pure)", Solid(0xC0C0C0)},
    {108, "Grey 150", Checker(0xC0C0C0, 0x808080)},
    {142, "Dark grey (pure)", Solid(0x808080)},
    {105, "Cyan 25", Checker(0x00FFFF, 0xFFFFFF)},
    {127, "Cyan 50", Checker(0x00FFFF, 0xC0C0C0)},
    {114, "Cyan 100", Checker(0x00FFFF, 0x00BFBF)},
    {136, "Light cyan (pure)", Solid(0x00FFFF)},
    {115, "Dark cyan (pure)", Solid(0x008080)},
    {126, "Cyan 200", Checker(0x00BFBF, 0xC0C0C0)},
    {113, "Blue 50", Checker(0x0000FF, 0xFFFFFF)},
    {112, "Blue green", Checker(0x00FFFF, 0x00FF00)},
    {109, "Blue 150", Checker(0x0000FF, 0xC0C0C0)},
    {117, "Light blue (pure)", Solid(0x0000FF)},
    {110, "Blue 200", {0x000080, 0x0000FF, 2, 7, 0x000000}},
    {116, "Dark blue (pure)", Solid(0x000080)},
    {111, "Blue 250", Checker(0x808080, 0x0000FF)},
    {152, "Green 25", Checker(0xFFFFFF, 0x00FF00)},
    {153, "Green 50", Checker(0x00FF00, 0xC0C0C0)},
    {150, "Green 100", Checker(0x00BF00, 0x00FF00)},
    {139, "Light green (pure)", Solid(0x00FF00)},
    {151, "Green 200", Checker(0x00BF00, 0xC0C0C0)},
    {154, "Green 250", Checker(0x00BF00, 0x00BFBF)},
    {140, "Dark green (pure)", Solid(0x00BF00)},
    {133, "Khaki", Checker(0x00BFBF, 0xBFBF00)},
    {132, "Yellow 50", Checker(0xFFFF00, 0xFFFFFF)},
    {130, "Yellow 100", Checker(0xFFFF00, 0xC0C0C0)},
    {107, "Light yellow (pure)", Solid(0xFFFF00)},
    {131, "Yellow 150", Checker(0xBFBF00, 0xFFFF00)},
    {135, "Orange", Checker(0xFFFF00, 0xFF0000)},
    {103, "Beige", Checker(0xBFBF00, 0xFFFFFF)},
    {145, "Dark yellow (pure)", Solid(0xBFBF00)},
    {134, "Brown", Checker(0x808080, 0xBFBF00)},
    {148, "Pink 100", Checker(0xFF0000, 0xFFFFFF)},
    {149, "Red 100", Checker(0xFF0000, 0xBF0000)},
    {143, "Light red (pure)", Solid(0xFF0000)},
    {144, "Dark red (pure)", Solid(0xBF0000)},
    {129, "Fushia 50", Checker(0xFF00FF, 0xC0C0C0)},
    {128, "Fushia 100", Checker(0xBF00BF, 0xFF00FF)},
    {137, "Light Fushia (pure)", Solid(0xFF00FF)},
    {138, "Dark Fushia (pure)", Solid(0xBF00BF)},
}};
