// Handles, selection, the census, saved states and window DCs.
#include "gdi_canvas.h"

#include "platform/internal/surface.h"

#include <algorithm>

namespace {

using GdiObjects = GdiTest;

// The region and the other five kinds are counted per kind, so one object of each must read
// exactly "1 alive".
TEST_F(GdiObjects, EachKindIsCountedUntilDeleted) {
    const HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    const HBRUSH brush = CreateSolidBrush(kRed);
    const HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
    const HRGN region = CreateRectRgn(0, 0, 1, 1);
    const HDC dc = CreateCompatibleDC({});
    // The snapshot is taken while the six objects are alive. Each literal below must equal a whole
    // line, count included, so a leftover object of the same kind would also fail the test.
    const std::vector<std::string> alive = LiveObjects();
    for (const char* kind : {"pen: 1 alive", "brush: 1 alive", "font: 1 alive", "bitmap: 1 alive",
                             "region: 1 alive", "dc: 1 alive"}) {
        EXPECT_NE(std::ranges::find(alive, kind), alive.end()) << kind;
    }
    // One numbering for all drawing objects.
    EXPECT_NE(ToObject(pen), ToObject(brush));
    EXPECT_NE(ToObject(font), ToObject(region));
    // The DC is missing from this list because it is released through DeleteDC, not DeleteObject.
    for (const HGDIOBJ object :
         {ToObject(pen), ToObject(brush), ToObject(font), ToObject(bitmap), ToObject(region)}) {
        EXPECT_TRUE(DeleteObject(object));
    }
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(GdiObjects, ASecondReleaseOrADeleteWhileSelectedIsAMisuse) {
    const HDC dc = CreateCompatibleDC({});
    const HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    // SelectObject hands back the pen it displaces. It has to be selected again before the test's
    // own pen can be deleted.
    const HPEN stock = SelectObject(dc, pen);
    EXPECT_EQ(ToObject(stock), GetStockObject(BLACK_PEN));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(TakeMisuses(), std::vector<std::string>{"pen: deleted while selected"});
    EXPECT_EQ(SelectObject(dc, stock), pen);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));
    // TakeMisuses empties the list it returns. The earlier report was taken above, so a count of 1
    // here means that the second deletion alone was reported.
    EXPECT_EQ(TakeMisuses().size(), 1u);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(TakeMisuses().size(), 1u);
}

TEST_F(GdiObjects, StockObjectsArePermanent) {
    const HGDIOBJ brush = GetStockObject(GRAY_BRUSH);
    // Deleting a stock object reports success and leaves it alive, so it works twice, where a
    // second deletion of an ordinary pen fails.
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(brush));
    const HDC dc = CreateCompatibleDC({});
    BITMAP info;
    const HBITMAP first = SelectObject(dc, FromObject<HBITMAP>(HGDIOBJ{}));
    EXPECT_FALSE(first); // nothing to select: nothing changes
    const HBITMAP own = CreateBitmap(3, 2, 1, 24, nullptr);
    // The null selection above changed nothing, so what comes back here is still the bitmap the DC
    // was created with.
    const HBITMAP initial = SelectObject(dc, own);
    // The return value is the number of bytes written. The test stops on a mismatch because info
    // would otherwise be read uninitialised.
    ASSERT_EQ(GetObject(initial, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 1); // a new memory DC holds a 1 by 1 monochrome bitmap
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(SelectObject(dc, initial), own);
    EXPECT_TRUE(DeleteObject(initial)); // stock: nothing happens
    EXPECT_TRUE(DeleteObject(own));
    DeleteDC(dc);
}

TEST_F(GdiObjects, ABitmapIsSelectedIntoOneDcAtATime) {
    const HDC a = CreateCompatibleDC({});
    const HDC b = CreateCompatibleDC({});
    const HBITMAP bitmap = CreateCompatibleBitmap(a, 4, 4);
    const HBITMAP old = SelectObject(a, bitmap);
    // The refusal leaves b with its own bitmap, which the later successful selection returns as
    // oldB. The bitmap must leave a before b can take it.
    EXPECT_FALSE(SelectObject(b, bitmap));
    SelectObject(a, old);
    const HBITMAP oldB = SelectObject(b, bitmap);
    EXPECT_TRUE(oldB);
    SelectObject(b, oldB);
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(a);
    DeleteDC(b);
}

TEST_F(GdiObjects, RestoreDcBringsBackStateAndObjects) {
    const HDC dc = CreateCompatibleDC({});
    SetTextColor(dc, kRed);
    // SaveDC returns the depth of the stack after the save, 1 for the first. RestoreDC accepts
    // that number later, however many saves came after it.
    const int level = SaveDC(dc);
    EXPECT_EQ(level, 1);
    const HBRUSH brush = CreateSolidBrush(kBlue);
    SelectObject(dc, brush);
    SetTextColor(dc, kBlue);
    SetViewportOrg(dc, 5, 5);
    IntersectClipRect(dc, 0, 0, 1, 1);
    // The second save holds blue text, the moved origin and the opaque background, so restoring it
    // undoes nothing but the SetBkMode that follows.
    SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    // A negative argument counts back from the newest save: -1 pops one level and leaves level 1
    // in place.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetTextColor(dc), kBlue);
    EXPECT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetTextColor(dc), kRed);
    EXPECT_EQ(GetViewportOrg(dc), (POINT{}));
    EXPECT_FALSE(RestoreDC(dc, 1));   // nothing saved any more
    // The brush was selected after the first save, so restoring level 1 put the former brush back.
    // While it was selected, this deletion would have failed.
    EXPECT_TRUE(DeleteObject(brush)); // no longer selected anywhere
    DeleteDC(dc);
}

TEST_F(GdiObjects, WindowDcsDrawOnTheirSurfaceAtTheirOriginWithinWhatIsVisible) {
    Surface surface;
    surface.Resize(20, 10);
    std::ranges::fill(surface.pixels, 0xFFFFFFu);
    // The origin is surface pixel (5, 2), and the visible part covers columns 5 to 11 and rows 2
    // to 7, since right and bottom edges are exclusive.
    DcTarget target{&surface, {5, 2}, Region(RECT{5, 2, 12, 8})};
    target.visible.Subtract(RECT{8, 2, 9, 8}); // a sibling's column
    const HDC dc = OpenWindowDC(HWND{0x123});
    RetargetWindowDC(dc, target);
    EXPECT_EQ(WindowOfDC(dc), HWND{0x123});
    // A window DC is given back with CloseWindowDC. DeleteDC refuses it and records a misuse.
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(TakeMisuses().size(), 1u);

    // The rectangle is larger than the surface on each side, so the visible region alone decides
    // which pixels change.
    const RECT all{-10, -10, 40, 40};
    FillRect(dc, &all, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    std::string row;
    for (int x = 0; x < 20; ++x) {
        // Pixels are stored row by row, so row 3 starts at 3 * 20. Columns 5 to 7 and 9 to 11 are
        // black, and column 8 was taken out of the region.
        row += surface.pixels[3 * 20 + x] == 0 ? '#' : '.';
    }
    EXPECT_EQ(row, ".....###.###........");
    EXPECT_EQ(GetPixel(dc, 0, 0), kBlackColor); // logical (0, 0) is the origin
    // Row 1 lies just above the visible part, which starts at row 2.
    EXPECT_EQ(surface.pixels[1 * 20 + 5], 0xFFFFFFu);

    target.origin = {0, 0};
    target.visible = Region(RECT{0, 0, 2, 2});
    // The same handle now draws at a new place, so a caller can keep its DC while the window
    // moves.
    RetargetWindowDC(dc, target);
    // Two limits meet here: the visible region allows columns 0 and 1, the clip starts at column
    // 1, and so pixel 1 alone turns grey in the first row.
    IntersectClipRect(dc, 1, 0, 5, 5);
    FillRect(dc, &all, FromObject<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(surface.pixels[0], 0xFFFFFFu);
    EXPECT_EQ(surface.pixels[1], 0x808080u);
    EXPECT_EQ(surface.pixels[2], 0xFFFFFFu);
    EXPECT_TRUE(CloseWindowDC(dc));
    EXPECT_FALSE(CloseWindowDC(dc));
    const HDC memory = CreateCompatibleDC({});
    EXPECT_FALSE(CloseWindowDC(memory));
    DeleteDC(memory);
}

TEST_F(GdiObjects, SurfacesKeepTheirPixelsWhenResized) {
    Surface surface;
    surface.Resize(3, 2);
    EXPECT_TRUE(surface.pixels.empty()); // made when first drawn on
    surface.Pixels()[1] = 0x123456;
    surface.Resize(5, 4);
    EXPECT_EQ(surface.pixels.size(), 20u);
    // The pixel was at (1, 0). In the first row the index is the same for width 3 and width 5, so
    // it is still found at 1.
    EXPECT_EQ(surface.pixels[1], 0x123456u);
    // A negative width is kept as 0, and a surface without area holds no pixels.
    surface.Resize(-1, 4);
    EXPECT_EQ(surface.width, 0);
    EXPECT_TRUE(surface.pixels.empty());
}

TEST_F(GdiObjects, RegionsCombineAndReportTheirType) {
    const HRGN a = CreateRectRgn(0, 0, 10, 10);
    const HRGN b = CreateRectRgn(5, 5, 15, 15);
    // CombineRgn writes into an existing region, so an empty one is created first to receive the
    // results.
    const HRGN c = CreateRectRgn(0, 0, 0, 0);
    RECT box;
    EXPECT_EQ(CombineRgn(c, a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(GetRgnBox(c, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{5, 5, 10, 10}));
    // The union of the two overlapping squares is not a rectangle. Its bounding box would contain
    // (14, 0), but neither square does, which the point tests below tell apart.
    EXPECT_EQ(CombineRgn(c, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(c, 14, 14));
    EXPECT_FALSE(PtInRegion(c, 14, 0));
    EXPECT_EQ(CombineRgn(c, a, a, RGN_DIFF), NULLREGION);
    // RGN_COPY reads just the first source and so accepts a null second one; RGN_AND needs both
    // and fails.
    EXPECT_EQ(CombineRgn(c, a, HRGN{}, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(c, a, HRGN{}, RGN_AND), ERROR_REGION);
    for (const HRGN region : {a, b, c}) {
        DeleteObject(region);
    }
}

} // namespace
