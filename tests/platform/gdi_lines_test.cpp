// Pens, shapes and the rectangle calls, by their pixels.
#include "gdi_canvas.h"

#include "platform/user.h"

namespace {

using GdiLines = Drawing;

// Draws with pens, brushes and regions on the small white canvas of Drawing and compares exact
// pixels, mostly through the text pictures of Row and Column or the bounding box from Ink. These
// tell only white from not white, so At and Count are used where the colour matters. Selected
// keeps a pen or brush in the DC for a scope and deletes it afterwards; stock objects are selected
// directly and not deleted.
TEST_F(GdiLines, LineToLeavesOutItsEndAndMovesThePosition) {
    Selected pen(dc, CreatePen(PS_SOLID, 1, kBlackColor));
    MoveTo(dc, 2, 5);
    LineTo(dc, 6, 5);
    EXPECT_EQ(Row(5, 0, 8), "..####..");
    LineTo(dc, 6, 1); // upwards from the last end, which the first line left out
    EXPECT_EQ(Column(6, 0, 7), "..####.");
    // MoveTo returns the old position, which is the end given to the last LineTo although that
    // pixel was not drawn.
    EXPECT_EQ(MoveTo(dc, 0, 0), (POINT{6, 1}));
}

TEST_F(GdiLines, WidePensCoverTheRowsAndColumnsBeforeTheLine) {
    {
        Selected pen(dc, CreatePen(PS_SOLID, 2, kBlackColor));
        MoveTo(dc, 2, 10);
        LineTo(dc, 6, 10);
        MoveTo(dc, 20, 2);
        LineTo(dc, 20, 6);
    }
    // A wide pen starts half its width before the line, in whole numbers: 10 - 2/2 = 9.
    EXPECT_EQ(Column(3, 8, 12), ".##.");  // rows 9 and 10
    EXPECT_EQ(Row(10, 0, 8), "..####.."); // the length is the thin line's
    EXPECT_EQ(Row(3, 18, 22), ".##.");    // columns 19 and 20
    EXPECT_EQ(Column(20, 0, 8), "..####..");
    Clear();
    {
        Selected pen(dc, CreatePen(PS_SOLID, 3, kBlackColor));
        MoveTo(dc, 2, 10);
        LineTo(dc, 4, 10);
    }
    EXPECT_EQ(Column(2, 7, 13), "..###."); // 10 - 3/2 = 9 to 11
}

TEST_F(GdiLines, DottedPenDrawsEveryOtherPixelAndIgnoresWidth) {
    Selected pen(dc, CreatePen(PS_DOT, 1, kBlackColor));
    // In TRANSPARENT mode the gaps keep what was there, here white. The line covers x 0 to 8 and
    // marks the even ones.
    SetBkMode(dc, TRANSPARENT);
    MoveTo(dc, 0, 3);
    LineTo(dc, 9, 3);
    EXPECT_EQ(Row(3, 0, 10), "#.#.#.#.#.");
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kRed);
    MoveTo(dc, 0, 5);
    LineTo(dc, 4, 5);
    EXPECT_EQ(At(1, 5), kRed); // gaps take the background colour in OPAQUE mode
    EXPECT_EQ(At(2, 5), kBlackColor);
}

TEST_F(GdiLines, DiagonalLinesStepOnePixelAPerRowAndLeaveOutTheEnd) {
    Selected pen(dc, CreatePen(PS_SOLID, 1, kBlackColor));
    MoveTo(dc, 0, 0);
    LineTo(dc, 4, 4);
    // The pixels (0, 0) to (3, 3), one for each row.
    EXPECT_EQ(Count(kBlackColor), 4);
    EXPECT_EQ(At(3, 3), kBlackColor);
    EXPECT_EQ(At(4, 4), kWhiteColor);
}

TEST_F(GdiLines, RectangleOutlinesInsideAndLeavesOutRightAndBottom) {
    Selected pen(dc, CreatePen(PS_SOLID, 2, kBlackColor));
    Selected brush(dc, CreateSolidBrush(kRed));
    Rectangle(dc, 2, 2, 10, 8);
    EXPECT_EQ(Ink(), (RECT{2, 2, 10, 8}));
    EXPECT_EQ(Row(2, 0, 12), "..########..");
    EXPECT_EQ(Row(3, 0, 12), "..########..");
    // The box covers columns 2 to 9 and rows 2 to 7. Two pixels of pen on each side leave columns
    // 4 to 7 and rows 4 and 5 for the brush.
    EXPECT_EQ(At(3, 4), kBlackColor);
    EXPECT_EQ(At(4, 4), kRed);
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_EQ(At(8, 5), kBlackColor);
    EXPECT_EQ(At(7, 5), kRed);
}

TEST_F(GdiLines, ThinRectanglesStillPaint) {
    Selected pen(dc, CreatePen(PS_SOLID, 1, kBlackColor));
    Rectangle(dc, 3, 2, 4, 9); // one pixel wide
    EXPECT_EQ(Ink(), (RECT{3, 2, 4, 9}));
    Clear();
    // The guard still holds the DC's first pen and selects it again at the end, so the stock pen
    // needs no restoring.
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 3, 2, 4, 9); // the brush alone
    EXPECT_EQ(Ink(), RECT{});  // the stock white brush on white
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 3, 2, 4, 9);
    EXPECT_EQ(Ink(), (RECT{3, 2, 4, 9}));
    // No guard watches over the brush in this test, so the white one is put back by hand.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

TEST_F(GdiLines, BinaryRasterOperationsApplyToPensAndShapes) {
    Selected pen(dc, CreatePen(PS_SOLID, 1, kBlackColor));
    // R2_NOT inverts what is on the canvas, whatever the pen's colour.
    SetROP2(dc, R2_NOT);
    MoveTo(dc, 0, 1);
    LineTo(dc, 5, 1);
    EXPECT_EQ(Row(1, 0, 6), "#####.");
    // The way back covers x 5 down to 1: pixels 1 to 4 turn white again, 5 turns black for the
    // first time, and 0, the new end, stays black.
    LineTo(dc, 0, 1); // back over it: each line leaves out its own end
    EXPECT_EQ(Row(1, 0, 6), "#....#");
    SetROP2(dc, R2_XORPEN);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 0, 5, 4, 6);
    EXPECT_EQ(Row(5, 0, 5), "....."); // black XOR white is white
    // White XOR white gives black, so this time the rectangle shows.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, 0, 5, 4, 6);
    EXPECT_EQ(Row(5, 0, 5), "####.");
}

TEST_F(GdiLines, FillRectTakesSystemColourReferences) {
    const RECT rect{1, 1, 4, 3};
    FillRect(dc, &rect, SysColorBrushRef(COLOR_BTNFACE));
    EXPECT_EQ(At(1, 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(3, 2), GetSysColor(COLOR_BTNFACE));
    // Ink sees only pixels that are not white, so this also relies on the button face colour not
    // being white.
    EXPECT_EQ(Ink(), rect);
}

TEST_F(GdiLines, FrameRectAndFillRgn) {
    const HBRUSH black = FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const RECT rect{1, 1, 6, 5};
    FrameRect(dc, &rect, black);
    EXPECT_EQ(Row(1, 0, 7), ".#####.");
    EXPECT_EQ(Row(2, 0, 7), ".#...#.");
    EXPECT_EQ(Row(4, 0, 7), ".#####.");
    Clear();
    const HRGN a = CreateRectRgn(0, 0, 4, 4);
    const HRGN b = CreateRectRgn(2, 2, 6, 6);
    // The XOR drops the shared square, columns and rows 2 and 3. Row 3 therefore keeps columns 0
    // and 1 from the first region and 4 and 5 from the second.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_XOR), COMPLEXREGION);
    FillRgn(dc, a, black);
    EXPECT_EQ(Row(1, 0, 7), "####...");
    EXPECT_EQ(Row(3, 0, 7), "##..##.");
    EXPECT_EQ(Row(5, 0, 7), "..####.");
    DeleteObject(a);
    DeleteObject(b);
}

TEST_F(GdiLines, FocusRectangleIsADottedInversionThatTwiceLeavesNothing) {
    const RECT rect{2, 2, 9, 7};
    DrawFocusRect(dc, &rect);
    // Every other pixel of the border is inverted, starting at the corner (2, 2). The right edge
    // is column 8 and the bottom is row 6.
    EXPECT_EQ(Row(2, 0, 11), "..#.#.#.#..");
    EXPECT_EQ(Column(2, 0, 9), "..#.#.#..");
    EXPECT_EQ(Row(4, 2, 9), "#.....#"); // no inside
    DrawFocusRect(dc, &rect);
    EXPECT_EQ(Ink(), RECT{});
    InvertRect(dc, &rect);
    EXPECT_EQ(Count(kBlackColor), 7 * 5);
    InvertRect(dc, &rect);
    EXPECT_EQ(Ink(), RECT{});
}

TEST_F(GdiLines, EllipseAndPolygonStayInsideTheirBoxes) {
    Selected brush(dc, CreateSolidBrush(kRed));
    Ellipse(dc, 2, 2, 12, 10);
    EXPECT_EQ(Ink(), (RECT{2, 2, 12, 10}));
    EXPECT_EQ(At(7, 6), kRed);
    EXPECT_EQ(At(2, 2), kWhiteColor); // the corners stay out
    Clear();
    const POINT triangle[] = {{2, 2}, {12, 2}, {2, 12}};
    Polygon(dc, triangle, 3);
    // The slanted side runs along x + y = 14: (3, 3) is inside, while (11, 11) is in the bounding
    // box but beyond that side.
    EXPECT_EQ(At(3, 3), kRed);
    EXPECT_EQ(At(11, 11), kWhiteColor);
    // No pen was selected, so the outline comes from the DC's default black one.
    EXPECT_EQ(At(2, 2), kBlackColor);
}

// The fill meets the outline: a small arrow is solid, with no pixel between the two left out.
TEST_F(GdiLines, APolygonFillsUpToItsOutline) {
    Selected brush(dc, CreateSolidBrush(kRed));
    const POINT down[] = {{8, 9}, {5, 6}, {11, 6}};
    Polygon(dc, down, 3);
    // Each row loses one pixel on either side, from seven at the top to the single tip. Fill and
    // outline both show as '#', so a gap between them would appear as a dot.
    EXPECT_EQ(Row(6, 4, 13), ".#######.");
    EXPECT_EQ(Row(7, 4, 13), "..#####..");
    EXPECT_EQ(Row(8, 4, 13), "...###...");
    EXPECT_EQ(Row(9, 4, 13), "....#....");
    EXPECT_EQ(At(8, 7), kRed);
}

TEST_F(GdiLines, ClipAndViewportOriginMoveAndBoundDrawing) {
    const HBRUSH black = FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH));
    // The origin has to be set before the clip, whose logical corners are converted with the
    // origin in force at that moment.
    SetViewportOrg(dc, 10, 5);
    IntersectClipRect(dc, 0, 0, 4, 4); // logical: becomes device (10, 5) to (14, 9)
    const RECT everything{-20, -20, 50, 50};
    FillRect(dc, &everything, black);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
    EXPECT_TRUE(PtVisible(dc, 3, 3));
    EXPECT_FALSE(PtVisible(dc, 4, 3));
    // Logical (5, 0) is device (15, 5), on the bitmap but right of the clip, which ends at 14.
    EXPECT_EQ(GetPixel(dc, 5, 0), CLR_INVALID);

    // Ink reads through GetPixel, which gives CLR_INVALID outside the clip, and that would count
    // as ink. The clip and origin are therefore reset before looking.
    SetViewportOrg(dc, 0, 0);
    SelectClipRgn(dc, {});
    EXPECT_EQ(Ink(), (RECT{10, 5, 14, 9}));
    Clear();
    ExcludeClipRect(dc, 2, 0, 4, kHeight);
    FillRect(dc, &everything, black);
    SelectClipRgn(dc, {});
    EXPECT_EQ(Row(0, 0, 6), "##..##");
}

} // namespace
