// Fonts, text on a line and DrawText's layout, by geometry and colours rather than glyph shapes.
#include "gdi_canvas.h"

#include <algorithm>

namespace {

// A negative height asks for the size of the characters, a positive one for the whole cell. The
// caller owns the font and must deselect it before deleting it.
HFONT Font(const char* face, int height = -11, int weight = FW_NORMAL, BYTE underline = 0) {
    return CreateFont(height, 0, 0, 0, weight, 0, underline, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
}

// Adds a selected text font to the drawing fixture. The background is transparent, so that ink
// means glyph pixels until a test asks for an opaque cell. A test that selects another font puts
// this one back before it deletes its own.
class GdiText : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        font = Font("MS Sans Serif");
        previousFont = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
    }
    void TearDown() override {
        // The order matters: a font that is still selected cannot be deleted, and the DC it is
        // selected into must still exist at this point.
        SelectObject(dc, previousFont);
        DeleteObject(font);
        Drawing::TearDown();
    }
    // A length of -1 measures up to the terminating zero.
    int WidthOf(const char* text) { return GetTextExtent(dc, text, -1).cx; }
    // With DT_CALCRECT, DrawText draws nothing and writes the measured size into the rectangle.
    // That is this function's own copy, which it returns; the width passed in still limits word
    // breaking.
    RECT Calc(const char* text, UINT format, RECT rect = {0, 0, kWidth, kHeight}) {
        DrawText(dc, text, -1, &rect, format | DT_CALCRECT);
        return rect;
    }

    HFONT font;
    HFONT previousFont;
};

TEST_F(GdiText, EightPointSansHasAThirteenPixelLine) {
    TEXTMETRIC metrics;
    ASSERT_TRUE(GetTextMetrics(dc, &metrics));
    EXPECT_EQ(metrics.tmHeight, 13);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, 13);
    EXPECT_GT(metrics.tmAveCharWidth, 0);
    EXPECT_EQ(GetTextExtent(dc, "", 0), (SIZE{0, 13})); // an empty text is as high as a line
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetTextExtent(dc, "", 0).cy, 13);
    SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    EXPECT_EQ(GetTextExtent(dc, "", 0).cy, 13);
    SelectObject(dc, font);
}

TEST_F(GdiText, FacesStandInForTheOldNames) {
    struct Case {
        const char* asked;
        const char* reported;
    };
    // A known face is reported in its own spelling whatever case was asked for, so "helv" gives
    // "Helv". An unknown face gives "MS Sans Serif".
    for (const Case c :
         {Case{"MS Sans Serif", "MS Sans Serif"}, Case{"helv", "Helv"}, Case{"Courier New", "Courier New"},
          Case{"Tms Rmn", "Tms Rmn"}, Case{"No Such Face", "MS Sans Serif"}}) {
        const HFONT other = Font(c.asked);
        SelectObject(dc, other);
        char face[LF_FACESIZE];
        GetTextFace(dc, sizeof face, face);
        EXPECT_STREQ(face, c.reported) << c.asked;
        SelectObject(dc, font);
        DeleteObject(other);
    }
    const HFONT mono = Font("Courier");
    SelectObject(dc, mono);
    // Narrow and wide letters come out equally wide, which shows a fixed pitch. The proportional
    // font below must fail the same comparison.
    EXPECT_EQ(WidthOf("iii"), WidthOf("WWW"));
    SelectObject(dc, font);
    DeleteObject(mono);
    EXPECT_LT(WidthOf("iii"), WidthOf("WWW"));
}

TEST_F(GdiText, PositiveHeightsAreCellsAndBoldIsStruckTwice) {
    const HFONT cell = Font("MS Sans Serif", 16, FW_BOLD);
    SelectObject(dc, cell);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    // The height of 16 is an upper limit for the cell; a font one pixel lower is accepted as well.
    EXPECT_LE(metrics.tmHeight, 16);
    EXPECT_GE(metrics.tmHeight, 15);
    EXPECT_EQ(metrics.tmWeight, FW_BOLD);
    SelectObject(dc, font);
    DeleteObject(cell);

    const int regular = WidthOf("abc");
    const HFONT bold = Font("MS Sans Serif", -11, FW_BOLD);
    SelectObject(dc, bold);
    // Bold makes each character one pixel wider, so three letters add 3.
    EXPECT_EQ(WidthOf("abc"), regular + 3);
    SelectObject(dc, font);
    DeleteObject(bold);
}

TEST_F(GdiText, TextLiesInItsCellAndOpaqueFillsIt) {
    const SIZE extent = GetTextExtent(dc, "Hg", -1);
    TextOut(dc, 5, 4, "Hg", -1);
    const RECT ink = Ink();
    EXPECT_GE(ink.left, 5);
    // The ink may pass the measured width by one pixel on the right, but it may not leave the cell
    // on the other sides.
    EXPECT_LE(ink.right, 5 + extent.cx + 1);
    EXPECT_GE(ink.top, 4);
    EXPECT_LE(ink.bottom, 4 + extent.cy);
    Clear();
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kRed);
    TextOut(dc, 5, 4, "Hg", -1);
    EXPECT_EQ(Ink(), RectAt(5, 4, extent.cx, extent.cy));
    EXPECT_EQ(At(5, 4), kRed);
    // Right and bottom edges are exclusive, so the last pixel of the cell is one less than
    // position plus extent in both directions.
    EXPECT_EQ(At(5 + extent.cx - 1, 4 + extent.cy - 1), kRed);
    // The black and red pixels add up to the area of the cell, so no blended colours occur at the
    // edges of the letters.
    EXPECT_EQ(Count(kBlackColor) + Count(kRed), extent.cx * extent.cy);
}

TEST_F(GdiText, AlignmentMovesTheCell) {
    const SIZE extent = GetTextExtent(dc, "Wide", -1);
    SetBkMode(dc, OPAQUE); // the cell shows where the text went
    SetBkColor(dc, kRed);
    // The given point becomes the lower right corner of the cell, so the text ends at x 30 and y
    // 20.
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    TextOut(dc, 30, 20, "Wide", -1);
    EXPECT_EQ(Ink(), (RECT{30 - extent.cx, 20 - extent.cy, 30, 20}));
    Clear();
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    TextOut(dc, 20, 0, "Wide", -1);
    // Half the width is rounded down: a text 21 pixels wide would start 10 pixels left of the
    // point.
    EXPECT_EQ(Ink(), RectAt(20 - extent.cx / 2, 0, extent.cx, extent.cy));
    SetTextAlign(dc, TA_LEFT | TA_TOP);
}

TEST_F(GdiText, UnderlineRunsUnderTheWholeText) {
    const HFONT underlined = Font("MS Sans Serif", -11, FW_NORMAL, 1);
    SelectObject(dc, underlined);
    const int width = WidthOf("l l");
    TextOut(dc, 0, 0, "l l", -1);
    int longest = 0;
    // The row of the underline is not assumed: the fullest row of the line is taken. The space in
    // "l l" keeps the letters from filling a row, so a full one must be the underline.
    for (int y = 0; y < 13; ++y) {
        longest = std::max(longest, static_cast<int>(std::ranges::count(Row(y, 0, width), '#')));
    }
    EXPECT_EQ(longest, width);
    SelectObject(dc, font);
    DeleteObject(underlined);
}

TEST_F(GdiText, ExtTextOutFillsAndClipsToItsRectangle) {
    SetBkColor(dc, kBlue);
    const RECT rect{2, 2, 8, 10};
    // ETO_OPAQUE fills the rectangle although the background mode is transparent, and ETO_CLIPPED
    // cuts off the letters that would leave it. Together they make the ink equal the rectangle.
    ExtTextOut(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &rect, "WWWW", -1, nullptr);
    EXPECT_EQ(Ink(), rect);
    EXPECT_GT(Count(kBlackColor), 0);
}

TEST_F(GdiText, TabsStopAtTheGivenPlaces) {
    const int b = WidthOf("b");
    const int stops[] = {20, 30};
    // The low word is the width and the high word the height. "a" ends before 20, so "b" starts
    // there; after a second tab the next "b" starts at 30.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(dc, "a\tb", -1, 2, stops)), 20 + b);
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(dc, "a\tb\tb", -1, 2, stops)), 30 + b);
    EXPECT_EQ(HIWORD(GetTabbedTextExtent(dc, "a\tb", -1, 2, stops)), 13);
    const int every = 12;
    // A single stop repeats at its multiples, so the second tab ends at 24.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(dc, "\t\tb", -1, 1, &every)), 24 + b);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    // Without stops, a tab goes to the next multiple of eight average character widths.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(dc, "\tb", -1, 0, nullptr)), 8 * metrics.tmAveCharWidth + b);

    // Stops count from the tab origin.
    const LONG drawn = TabbedTextOut(dc, 4, 0, "\tb", -1, 2, stops, 6);
    // The first stop lies at 6 + 20 = 26. The text starts at 4, so the tab takes 22 pixels before
    // "b" is added.
    EXPECT_EQ(LOWORD(drawn), 22 + b);
    EXPECT_GE(Ink().left, 26);
}

TEST_F(GdiText, DrawTextMeasuresLinesAndBreaks) {
    EXPECT_EQ(Calc("", 0), (RECT{0, 0, 0, 13}));
    EXPECT_EQ(Calc("Hello", DT_SINGLELINE), (RECT{0, 0, WidthOf("Hello"), 13}));
    // A return followed by a line feed is one break, giving three lines of 13. A final break opens
    // no further line, while an empty line in the middle counts.
    EXPECT_EQ(Height(Calc("a\nb\r\nc", 0)), 39);
    EXPECT_EQ(Height(Calc("a\n", 0)), 13);
    EXPECT_EQ(Height(Calc("a\n\nb", 0)), 39);
    EXPECT_EQ(Height(Calc("a\nb", DT_SINGLELINE)), 13);

    const int fits = WidthOf("one two");
    const RECT wrapped = Calc("one two three", DT_WORDBREAK, {0, 0, fits + 1, 100});
    EXPECT_EQ(Height(wrapped), 26);
    // "three" goes to the second line. The space at the break is not measured, so the width is
    // that of "one two" alone.
    EXPECT_EQ(Width(wrapped), fits);
    EXPECT_EQ(Height(Calc("one two three", DT_WORDBREAK | DT_SINGLELINE, {0, 0, fits + 1, 100})), 13);
    // A word wider than the line is broken where it stops fitting.
    EXPECT_EQ(Height(Calc("WWWWWW", DT_WORDBREAK, {0, 0, WidthOf("WWW"), 100})), 26);
    // Even with no width at all, one character goes on each line, so the layout still gets to the
    // end of the text.
    EXPECT_EQ(Height(Calc("WWWWWW", DT_WORDBREAK, {0, 0, 0, 100})), 6 * 13);

    RECT rect{0, 0, 40, 40};
    // The answer is the height of the text, not that of the 40 pixel rectangle.
    EXPECT_EQ(DrawText(dc, "a b", -1, &rect, DT_WORDBREAK), 13);
}

TEST_F(GdiText, DrawTextAlignsInItsRectangle) {
    SetBkMode(dc, OPAQUE); // the cell shows where the line went
    SetBkColor(dc, kRed);
    const int width = WidthOf("Mm");
    struct Case {
        UINT format;
        RECT cell;
        int answer;
    };
    // The box is 32 wide and 26 high. The answer runs from its top to the bottom of the text: 13
    // at the top, 6 + 13 = 19 when centred, and 26 at the bottom.
    const RECT box{4, 2, 36, 28};
    const Case cases[] = {
        {DT_SINGLELINE, RectAt(4, 2, width, 13), 13},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, RectAt(4 + (32 - width) / 2, 2 + (26 - 13) / 2, width, 13),
         6 + 13},
        {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, RectAt(36 - width, 28 - 13, width, 13), 26},
        {DT_VCENTER | DT_BOTTOM, RectAt(4, 2, width, 13), 13}, // only single lines move down
    };
    for (const Case& c : cases) {
        Clear();
        RECT rect = box;
        EXPECT_EQ(DrawText(dc, "Mm", -1, &rect, c.format), c.answer) << c.format;
        EXPECT_EQ(Ink(), c.cell) << c.format;
    }
}

TEST_F(GdiText, DrawTextClipsUnlessAskedNotTo) {
    RECT rect{0, 0, 5, 5};
    DrawText(dc, "WWWW", -1, &rect, DT_SINGLELINE);
    EXPECT_LE(Ink().right, 5);
    EXPECT_LE(Ink().bottom, 5);
    // The first drawing is not cleared, because the check below looks for ink past column 5, which
    // the clipped text could not leave.
    DrawText(dc, "WWWW", -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(Ink().right, 5);
}

TEST_F(GdiText, PrefixesUnderlineAndDoubleAmpersandsShowOne) {
    // A doubled ampersand measures as one, and a single one takes no width. With DT_NOPREFIX it is
    // an ordinary character.
    EXPECT_EQ(Width(Calc("&&", DT_SINGLELINE)), WidthOf("&"));
    EXPECT_EQ(Width(Calc("&File", DT_SINGLELINE)), WidthOf("File"));
    EXPECT_EQ(Width(Calc("&File", DT_SINGLELINE | DT_NOPREFIX)), WidthOf("&File"));
    RECT rect{0, 0, kWidth, kHeight};
    DrawText(dc, "x", -1, &rect, DT_SINGLELINE);
    const RECT plain = Ink();
    Clear();
    DrawText(dc, "&x", -1, &rect, DT_SINGLELINE);
    const RECT prefixed = Ink();
    EXPECT_GT(prefixed.bottom, plain.bottom); // the underline, below the letter
    EXPECT_EQ(prefixed.top, plain.top);
}

TEST_F(GdiText, DrawTextExpandsTabs) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    EXPECT_EQ(Width(Calc("\tb", DT_SINGLELINE | DT_EXPANDTABS)), 8 * metrics.tmAveCharWidth + WidthOf("b"));
    // The tab width takes the high byte, where DT_CALCRECT would be: measure by drawing.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kRed);
    RECT rect{0, 0, kWidth, kHeight};
    // The shift binds more tightly than the bars, so 4 lands in the high byte and sets tab stops
    // of four average character widths. The opaque cell makes the right end of "b" visible.
    DrawText(dc, "\tb", -1, &rect, DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | 4u << 8);
    EXPECT_EQ(Ink().right, 4 * metrics.tmAveCharWidth + WidthOf("b"));
}

} // namespace
