// Blits and raster operations, colour and monochrome, pattern brushes.
#include "gdi_canvas.h"

#include <array>

namespace {

using GdiBlits = Drawing;

// A memory DC on a bitmap of its own, for sources.
class MemoryDc {
public:
    explicit MemoryDc(HBITMAP bitmap) : dc_(CreateCompatibleDC({})), bitmap_(bitmap) {
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~MemoryDc() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    operator HDC() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HBITMAP previous_;
};

// Eight pixels on one monochrome row, bit 7 leftmost.
HBITMAP MonoRow(BYTE bits) {
    const BYTE row[2] = {bits, 0};
    return CreateBitmap(8, 1, 1, 1, row);
}

TEST_F(GdiBlits, EveryTernaryOperationFollowsItsTruthTable) {
    // Column m holds pattern, source and destination bits m & 4, m & 2 and m & 1; each result pixel m
    // must be bit m of the operation's index.
    BYTE p = 0, s = 0, d = 0;
    for (int m = 0; m < 8; ++m) {
        const BYTE bit = static_cast<BYTE>(0x80 >> m);
        p |= m & 4 ? bit : 0;
        s |= m & 2 ? bit : 0;
        d |= m & 1 ? bit : 0;
    }
    BYTE tile[16] = {};
    for (BYTE& row : tile) {
        row = p;
    }
    const HBITMAP patternBits = CreateBitmap(8, 8, 1, 1, tile);
    const HBRUSH brush = CreatePatternBrush(patternBits);
    DeleteObject(patternBits);
    MemoryDc source(MonoRow(s));
    for (int rop = 0; rop < 256; ++rop) {
        MemoryDc target(MonoRow(d));
        const HBRUSH old = SelectObject(target, brush);
        // On monochrome, a pattern's 0 bits take the text colour and its 1 bits the background.
        BitBlt(target, 0, 0, 8, 1, source, 0, 0, static_cast<DWORD>(rop) << 16);
        SelectObject(target, old);
        for (int m = 0; m < 8; ++m) {
            const COLORREF expected = rop >> m & 1 ? kWhiteColor : kBlackColor;
            ASSERT_EQ(GetPixel(target, m, 0), expected) << "rop " << rop << ", minterm " << m;
        }
    }
    DeleteObject(brush);
}

TEST_F(GdiBlits, CommonOperationsOnColours) {
    MemoryDc source(CreateCompatibleBitmap(dc, 4, 1));
    SetPixel(source, 0, 0, RGB(0x0F, 0xF0, 0x33));
    struct Case {
        DWORD rop;
        COLORREF expected;
    };
    const COLORREF destination = RGB(0x55, 0x0F, 0xF0);
    const Case cases[] = {
        {SRCCOPY, RGB(0x0F, 0xF0, 0x33)},
        {SRCAND, RGB(0x05, 0x00, 0x30)},
        {SRCPAINT, RGB(0x5F, 0xFF, 0xF3)},
        {SRCINVERT, RGB(0x5A, 0xFF, 0xC3)},
        {NOTSRCCOPY, RGB(0xF0, 0x0F, 0xCC)},
        {DSTINVERT, RGB(0xAA, 0xF0, 0x0F)},
        {SRCERASE, RGB(0x0A, 0xF0, 0x03)},
        {BLACKNESS, kBlackColor},
        {WHITENESS, kWhiteColor},
    };
    for (const Case& c : cases) {
        SetPixel(dc, 0, 0, destination);
        BitBlt(dc, 0, 0, 1, 1, source, 0, 0, c.rop);
        EXPECT_EQ(At(0, 0), c.expected) << std::hex << c.rop;
    }
}

TEST_F(GdiBlits, MonochromeAndColourMeetThroughTheBackgroundColour) {
    // Monochrome to colour: 0 takes the destination's text colour, 1 its background colour.
    MemoryDc mono(MonoRow(0b1010'0000));
    SetTextColor(dc, kRed);
    SetBkColor(dc, kBlue);
    BitBlt(dc, 0, 0, 4, 1, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(1, 0), kRed);
    EXPECT_EQ(At(2, 0), kBlue);

    // Colour to monochrome: the source's background colour becomes 1, all else 0.
    SetBkColor(dc, kRed);
    MemoryDc mask(CreateBitmap(6, 1, 1, 1, nullptr));
    BitBlt(mask, 0, 0, 6, 1, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mask, 0, 0), kBlackColor); // blue
    EXPECT_EQ(GetPixel(mask, 1, 0), kWhiteColor); // red
    EXPECT_EQ(GetPixel(mask, 5, 0), kBlackColor); // white is not the background
}

TEST_F(GdiBlits, TheSourceIsClippedToItsBitmap) {
    MemoryDc source(CreateCompatibleBitmap(dc, 4, 4)); // black
    BitBlt(dc, 10, 10, 20, 20, source, -2, -1, SRCCOPY);
    EXPECT_EQ(Ink(), (RECT{12, 11, 16, 15}));
}

TEST_F(GdiBlits, StretchScalesAndMirrors) {
    MemoryDc source(MonoRow(0b1100'0000)); // white white black ...
    StretchBlt(dc, 0, 0, 8, 2, source, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(Row(0, 0, 8), "....####");
    EXPECT_EQ(Row(1, 0, 8), "....####");
    Clear();
    StretchBlt(dc, 7, 0, -8, 1, source, 0, 0, 4, 1, SRCCOPY); // right to left
    EXPECT_EQ(Row(0, 0, 8), "####....");
    Clear();
    StretchBlt(dc, 0, 0, 2, 1, source, 0, 0, 4, 1, SRCCOPY); // halved
    EXPECT_EQ(Row(0, 0, 3), ".#.");
}

TEST_F(GdiBlits, OverlappingBlitsReadTheSourceAsItWas) {
    const HBRUSH black = FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const RECT bar{0, 0, 4, 1};
    FillRect(dc, &bar, black);
    BitBlt(dc, 2, 0, 8, 1, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(Row(0, 0, 12), "######......");

    // Rows moved down, up and turned over, as scrolling and mirroring move them.
    Clear();
    for (int i = 0; i < 3; ++i) {
        const RECT dot{i, i, i + 1, i + 1};
        FillRect(dc, &dot, black);
    }
    const auto rows = [&](int top) { return Row(top, 0, 4) + Row(top + 1, 0, 4) + Row(top + 2, 0, 4); };
    BitBlt(dc, 0, 1, 4, 3, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(Row(0, 0, 4), "#...");
    EXPECT_EQ(rows(1), "#....#....#.");
    BitBlt(dc, 0, 0, 4, 3, dc, 0, 1, SRCCOPY);
    EXPECT_EQ(rows(0), "#....#....#.");
    StretchBlt(dc, 0, 2, 4, -3, dc, 0, 0, 4, 3, SRCCOPY);
    EXPECT_EQ(rows(0), "..#..#..#...");
}

TEST_F(GdiBlits, PatternBrushesOwnTheirBitmapAndTakeTheDcColours) {
    const BYTE checker[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    const HBITMAP bits = CreateBitmap(8, 8, 1, 1, checker);
    const HBRUSH brush = CreatePatternBrush(bits);
    DeleteObject(bits); // the brush keeps its own copy
    SetTextColor(dc, kRed);
    SetBkColor(dc, kBlue);
    const RECT rect{0, 0, 16, 16};
    FillRect(dc, &rect, brush);
    EXPECT_EQ(At(0, 0), kBlue); // bit 1
    EXPECT_EQ(At(1, 0), kRed);
    EXPECT_EQ(At(8, 0), kBlue); // repeats every 8
    EXPECT_EQ(At(0, 1), kRed);
    SetBrushOrg(dc, 1, 0);
    FillRect(dc, &rect, brush);
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(1, 0), kBlue);
    SetBrushOrg(dc, 0, 0);
    DeleteObject(brush);

    const HBITMAP colours = CreateCompatibleBitmap(dc, 2, 1);
    {
        MemoryDc painter(colours);
        SetPixel(painter, 1, 0, kRed); // black, red
        const HBRUSH coloured = CreatePatternBrush(colours);
        FillRect(dc, &rect, coloured);
        DeleteObject(coloured);
    }
    EXPECT_EQ(At(0, 0), kBlackColor);
    EXPECT_EQ(At(3, 5), kRed);
}

TEST_F(GdiBlits, PatBltUsesTheSelectedBrush) {
    Selected brush(dc, CreateSolidBrush(kRed));
    EXPECT_TRUE(PatBlt(dc, 1, 1, 3, 2, PATCOPY));
    EXPECT_EQ(Ink(), (RECT{1, 1, 4, 3}));
    EXPECT_TRUE(PatBlt(dc, 1, 1, 3, 2, PATINVERT)); // red XOR red
    EXPECT_EQ(At(2, 2), kBlackColor);
    EXPECT_FALSE(PatBlt(dc, 0, 0, 1, 1, SRCCOPY)); // needs a source
}

} // namespace
