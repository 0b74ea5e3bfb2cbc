// The BackColor patterns and 3D text of the painting controls.
#pragma once

#include "framework/pattern_table.h"
#include "platform/gdi.h"

#include <array>
#include <cstddef>
#include <string_view>

// BackColorPattern: BackColor of the list, combo, label, gauge, animation, bitmap and line controls
// (and GaugeColor and LineColor), one byte: 0 is the system's colours, 1 to 43 a pattern.
using BackColorPattern = BYTE;
constexpr BackColorPattern kBackColorPatternMax = kPatternCount;

// The bitmap of a pattern value; 118 (white) for any value outside 1 to 43.
WORD BackColorBitmapId(SHORT value);

// The enumeration's texts, "0 - Use system colors\0" "1 - White\0" ... "\0", with the text of 0 given.
template <std::size_t N>
constexpr auto BackColorPatternEnum(const char (&zeroText)[N]) {
    constexpr std::size_t kLength = [] {
        std::size_t length = 0;
        for (int value = 1; value <= kPatternCount; ++value) {
            length +=
                (value < 10 ? 1 : 2) + 3 + std::string_view(kBackColorPatterns[value - 1].name).size() + 1;
        }
        return length;
    }();
    std::array<char, N + kLength + 1> texts{};
    std::size_t at = 0;
    for (char c : std::string_view(zeroText)) {
        texts[at++] = c;
    }
    texts[at++] = '\0';
    for (int value = 1; value <= kPatternCount; ++value) {
        if (value >= 10) {
            texts[at++] = static_cast<char>('0' + value / 10);
        }
        texts[at++] = static_cast<char>('0' + value % 10);
        for (char c : std::string_view(" - ")) {
            texts[at++] = c;
        }
        for (char c : std::string_view(kBackColorPatterns[value - 1].name)) {
            texts[at++] = c;
        }
        texts[at++] = '\0';
    }
    texts[at] = '\0';
    return texts;
}

inline constexpr auto kBackColorPatternTexts = BackColorPatternEnum("0 - Use system colors");

// How text stands out.
enum Effect3D : int { kEffectPlain = 0, kEffectRaised = 1, kEffectInset = 2 };

// Where text lies across its box (TextAlignment, HorizAlignment).
enum HAlign : int { kAlignCentre = 0, kAlignRight = 1, kAlignLeft = 2 };
inline constexpr char kHAlignTexts[] = "0 - Centre\0"
                                       "1 - Right\0"
                                       "2 - Left\0";

// One pass of 3D text: its colour and the box it is drawn in.
struct TextPass3D {
    COLORREF colour;
    RECT box;
};

// The passes of an effect for text in a box, in drawing order: the colour alone for plain text; for
// raised and inset text a highlight (or shadow) in the box less 2 at its right and bottom, a shadow
// (or highlight) in the box less 2 at its left and top, then the colour in the box less 1 all round;
// none for any other effect. Painters with a text call or format of their own draw these.
struct TextPasses3D {
    std::array<TextPass3D, 3> passes{};
    int count = 0;

    const TextPass3D* begin() const { return passes.data(); }
    const TextPass3D* end() const { return passes.data() + count; }
};
TextPasses3D Effect3DPasses(int effect, COLORREF colour, RECT box);

// One line of text in the box from (x, y), cx by cy, centred down it, with an Effect3D and an HAlign.
// Raised and inset text is drawn three times (highlight, shadow, colour), each clipped to its own box.
// Leaves the background mode TRANSPARENT and the text colour as last set.
void DrawTextLine3D(HDC dc, int x, int y, int cx, int cy, int effect, COLORREF colour, int align,
                    const char* text);
