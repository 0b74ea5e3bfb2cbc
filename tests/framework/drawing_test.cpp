/*
 * Checks the framework's drawing helpers by drawing on a small memory bitmap, or on a form's
 * window, and reading the pixels back. The Drawing fixture turns its canvas into rows of letters,
 * so the expected result stands in a test as a picture. Source bitmaps for transparent drawing are
 * built from letters in the same way. Tests without a fixture cover the pattern tables and the
 * switch between the two looks. Both fixtures end by asking the census for objects still alive, so
 * a helper that leaks a handle fails the test that called it.
 */
#include "framework/control.h"
#include "framework/drawing.h"
#include "framework/owners.h"
#include "framework/patterns.h"

#include "platform/census.h"
#include "platform/desktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(0xFF, 0, 0);
constexpr COLORREF kCanvas = RGB(0x00, 0x80, 0x00);

// The pattern tables hold red in the high byte and a COLORREF in the low one, so the bytes change
// places: 0x000080 becomes RGB(0, 0, 0x80), the number 0x800000.
COLORREF FromRgb(std::uint32_t rgb) {
    return RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8), static_cast<BYTE>(rgb));
}

// A memory DC on a colour bitmap of its own, filled with the canvas colour, and the library's
// resources as a module. Each test leaves nothing alive.
class Drawing : public ::testing::Test {
protected:
    static constexpr int kWidth = 12;
    static constexpr int kHeight = 10;

    void SetUp() override {
        module_ = RegisterModule(LibraryResources());
        dc_ = CreateCompatibleDC(HDC{});
        bitmap_ = CreateCompatibleBitmap(dc_, kWidth, kHeight);
        previous_ = SelectObject(dc_, bitmap_);
        Fill(RECT{0, 0, kWidth, kHeight}, kCanvas);
    }

    void TearDown() override {
        // The order matters: a bitmap still selected into a DC cannot be deleted, and the census
        // must come after the last release, or the fixture's own objects would count as leaks.
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        UnregisterModule(module_);
        // The message is built only when the check fails, so front() is not reached on an empty
        // list.
        EXPECT_TRUE(LiveObjects().empty()) << LiveObjects().front();
        EXPECT_TRUE(TakeMisuses().empty());
    }

    void Fill(RECT rect, COLORREF colour) {
        const Brush brush(CreateSolidBrush(colour));
        FillRect(dc_, &rect, brush.get());
    }

    // The canvas as letters, a row a line: '.' the canvas, k black, w white, g grey, l light grey, r red,
    // m magenta, '?' anything else.
    std::string Picture(RECT area = {0, 0, kWidth, kHeight}) const {
        const std::map<COLORREF, char> letters = {{kCanvas, '.'},
                                                  {kBlack, 'k'},
                                                  {kWhite, 'w'},
                                                  {kGrey, 'g'},
                                                  {kLightGrey, 'l'},
                                                  {kRed, 'r'},
                                                  {TransparentKeyColor, 'm'}};
        std::string picture;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const auto letter = letters.find(GetPixel(dc_, x, y));
                picture += letter != letters.end() ? letter->second : '?';
            }
            picture += '\n';
        }
        return picture;
    }

    HINSTANCE module_;
    HDC dc_;
    HBITMAP bitmap_;
    HBITMAP previous_;
};

TEST_F(Drawing, Paint3DFrameSinksTheRectangleWithOnePixelLines) {
    // The lines lie outside the rectangle: dark on row 2 and column 2, light on column 7 and row
    // 7. The right line starts at row 4, so (7, 3) keeps the canvas colour.
    Paint3DFrame(dc_, {3, 3, 7, 7}, kWhite, kBlack, true);
    EXPECT_EQ(Picture(), "............\n"
                         "............\n"
                         "..kkkkkk....\n"
                         "..k.........\n"
                         "..k....w....\n"
                         "..k....w....\n"
                         "..k....w....\n"
                         "..kwwwww....\n"
                         "............\n"
                         "............\n");
}

TEST_F(Drawing, Paint3DFrameOfTheOldLookDrawsTwoPixelsTheLightOnesFurtherOut) {
    // With false in the last place the lines are two pixels thick: dark on rows and columns 1 and
    // 2, light on rows and columns 7 and 8. The outer corners (1, 1) and (8, 8) stay bare.
    Paint3DFrame(dc_, {3, 3, 7, 7}, kWhite, kBlack, false);
    EXPECT_EQ(Picture(), "............\n"
                         "..kkkkkk....\n"
                         ".kkkkkkk....\n"
                         ".kk.........\n"
                         ".kk....ww...\n"
                         ".kk....ww...\n"
                         ".kk....ww...\n"
                         ".kkwwwwww...\n"
                         "...wwwww....\n"
                         "............\n");
}

TEST_F(Drawing, DrawLineLeavesOutTheEndAndDotsOnePixelWide) {
    // From x 1 to x 5 colours columns 1 to 4, because a GDI line stops before its end point.
    EXPECT_EQ(DrawLine(dc_, 1, 1, 5, 1, kRed, 1, false), 1);
    EXPECT_EQ(DrawLine(dc_, 0, 5, 12, 5, kBlack, 4, true), 1);
    EXPECT_EQ(Picture({0, 0, kWidth, 3}), "............\n"
                                          ".rrrr.......\n"
                                          "............\n");
    // The dotted pen's width is one, whatever was asked.
    EXPECT_EQ(Picture({0, 3, kWidth, 5}) + Picture({0, 6, kWidth, 8}), "............\n"
                                                                       "............\n"
                                                                       "............\n"
                                                                       "............\n");
    const std::string dots = Picture({0, 5, kWidth, 6});
    EXPECT_NE(dots.find('k'), std::string::npos) << dots;
    EXPECT_NE(dots.find_first_not_of("k\n"), std::string::npos) << dots; // the gaps
}

TEST_F(Drawing, DrawFilledRectOutlinesAndFills) {
    // The fill colour comes before the outline colour. Black borders columns 1 to 5 and rows 1 to
    // 4, and red takes the 3 by 2 pixels inside.
    DrawFilledRect(dc_, 1, 1, 5, 4, kRed, kBlack);
    EXPECT_EQ(Picture({0, 0, 7, 6}), ".......\n"
                                     ".kkkkk.\n"
                                     ".krrrk.\n"
                                     ".krrrk.\n"
                                     ".kkkkk.\n"
                                     ".......\n");
}

TEST_F(Drawing, PatternBoxesStayOnePixelHighAndFillByTheirCorner) {
    // The fill takes x2 and y2 as its size: from (2, 2), 6 by 2.
    DrawPatternBox3D(dc_, module_, 2, 2, 6, 2, kBoxRaised, kBoxFourEdges, MAKEINTRESOURCE(119), true);
    // Both corners lie on row 2, yet the bottom edge is drawn on row 3. White runs over columns 2
    // to 5, grey stands at (6, 2) and under the white, and the black pixels are the fill, which
    // reaches column 7.
    EXPECT_EQ(Picture({0, 1, 10, 5}), "..........\n"
                                      "..wwwwgk..\n"
                                      "..ggggkk..\n"
                                      "..........\n");
}

TEST_F(Drawing, PatternBoxesOfOneWidthAreOnePixelWide) {
    // Both corners lie in column 2, so the right edge moves to column 3. The fill is 2 by 4 from
    // (2, 2) and ends on row 5, one row below the bottom edge; being white, it looks the same as
    // that edge.
    DrawPatternBox3D(dc_, module_, 2, 2, 2, 4, 2, kBoxFourEdges, MAKEINTRESOURCE(118), false);
    // Inset: right edge white over the fill, left and top light grey, bottom white.
    EXPECT_EQ(Picture({0, 1, 6, 7}), "......\n"
                                     "..lw..\n"
                                     "..lw..\n"
                                     "..ww..\n"
                                     "..ww..\n"
                                     "......\n");
}

TEST_F(Drawing, ThickPatternBoxesHaveTwoPixelEdges) {
    // The four corner pixels belong to no edge and show the black fill. Light and dark meet on a
    // diagonal: (7, 2) is still white beside a grey (8, 2), and (1, 6) is white beside a grey (2,
    // 6).
    DrawPatternBox3DThick(dc_, module_, 1, 1, 8, 7, kBoxRaised, kBoxFourEdges, MAKEINTRESOURCE(119), true);
    const std::string picture = Picture({0, 0, 10, 9});
    EXPECT_EQ(picture, "..........\n"
                       ".kwwwwwwk.\n"
                       ".wwwwwwwg.\n"
                       ".wwkkkkgg.\n"
                       ".wwkkkkgg.\n"
                       ".wwkkkkgg.\n"
                       ".wggggggg.\n"
                       ".kggggggk.\n"
                       "..........\n")
        << picture;
}

TEST_F(Drawing, EveryPatternHasTheColoursOfItsTable) {
    for (const BackColorPatternEntry& pattern : kBackColorPatterns) {
        // A fresh canvas for each pattern, so that pixels left by the one before cannot pass for
        // this one's.
        Fill(RECT{0, 0, kWidth, kHeight}, kCanvas);
        ASSERT_EQ(
            FillPatternRect(dc_, module_, 0, 0, kPatternSize, kPatternSize, MAKEINTRESOURCE(pattern.bitmap)),
            1)
            << pattern.name;
        for (int row = 0; row < kPatternSize; ++row) {
            for (int column = 0; column < kPatternSize; ++column) {
                ASSERT_EQ(GetPixel(dc_, column, row), FromRgb(pattern.pixels.At(row, column)))
                    << pattern.name << " at row " << row << ", column " << column;
            }
        }
        EXPECT_EQ(GetPixel(dc_, kPatternSize, 0), kCanvas);
    }
}

TEST_F(Drawing, BlueTwoHundredHasOneBlackPixel) {
    // Value 17 stands for bitmap 110. The expected colours are written out and not taken from the
    // table, so changing one of these pixels in both the table and the bitmap still fails.
    FillPatternRect(dc_, module_, 0, 0, 8, 8, MAKEINTRESOURCE(BackColorBitmapId(17)));
    EXPECT_EQ(GetPixel(dc_, 7, 2), kBlack);
    EXPECT_EQ(GetPixel(dc_, 6, 2), RGB(0, 0, 0x80));
    EXPECT_EQ(GetPixel(dc_, 5, 2), RGB(0, 0, 0xFF));
}

TEST_F(Drawing, AMissingPatternDrawsNothing) {
    EXPECT_FALSE(CreateResPatternBrush(MAKEINTRESOURCE(99), module_));
    EXPECT_EQ(FillPatternRect(dc_, module_, 0, 0, 4, 4, MAKEINTRESOURCE(99)), 0);
    EXPECT_EQ(GetPixel(dc_, 0, 0), kCanvas);
}

// A bitmap of letters, drawn with SetPixel.
HBITMAP MakeBitmap(HDC like, const char* rows, int width, int height) {
    const HBITMAP bitmap = CreateCompatibleBitmap(like, width, height);
    const MemoryDC dc(like);
    const Selection selected(dc.get(), bitmap);
    const std::map<char, COLORREF> colours = {
        {'k', kBlack}, {'r', kRed}, {'m', TransparentKeyColor}, {'w', kWhite}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The rows form one string without line breaks, so in "rmkmrm" with width 3 the pixel
            // (1, 1) is the letter at index 4, 'r'. A letter missing from the map makes at()
            // throw.
            SetPixel(dc.get(), x, y, colours.at(rows[y * width + x]));
        }
    }
    return bitmap;
}

// The reverse of MakeBitmap, again without line breaks, so the result compares directly with the
// letters a bitmap was made from. Colours other than black, red and the key colour read as 'w'. A
// bitmap can be selected into one DC at a time, so the helper that drew it must have let go of it.
std::string Letters(HDC like, HBITMAP bitmap, int width, int height) {
    const MemoryDC dc(like);
    const Selection selected(dc.get(), bitmap);
    std::string letters;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = GetPixel(dc.get(), x, y);
            letters += colour == kBlack                ? 'k'
                       : colour == kRed                ? 'r'
                       : colour == TransparentKeyColor ? 'm'
                                                       : 'w';
        }
    }
    return letters;
}

TEST_F(Drawing, TransparentBitmapsLeaveTheKeyColourShowing) {
    const char* rows = "rmk"
                       "mrm";
    const Bitmap bitmap(MakeBitmap(dc_, rows, 3, 2));
    // A size of 0 by 0 means the bitmap's own, here 3 by 2. At (3, 1), (2, 2) and (4, 2) the key
    // colour lets the canvas show.
    DrawTransparentBitmap(dc_, bitmap.get(), 2, 1, 0, 0, TransparentKeyColor, true);
    EXPECT_EQ(Picture({0, 0, 6, 4}), "......\n"
                                     "..r.k.\n"
                                     "...r..\n"
                                     "......\n");
    EXPECT_EQ(Letters(dc_, bitmap.get(), 3, 2), rows);
}

TEST_F(Drawing, TransparentBitmapsWithoutTheKeyAreCopiesAtTheGivenSize) {
    const char* rows = "rkw"
                       "kkr";
    const Bitmap bitmap(MakeBitmap(dc_, rows, 3, 2));
    DrawTransparentBitmap(dc_, bitmap.get(), 1, 1, 2, 2, TransparentKeyColor, false);
    EXPECT_EQ(Picture({0, 0, 5, 4}), ".....\n"
                                     ".rk..\n"
                                     ".kk..\n"
                                     ".....\n");
    EXPECT_EQ(Letters(dc_, bitmap.get(), 3, 2), rows);
}

TEST_F(Drawing, RaisedTextDrawsThreePassesEachInsideItsBox) {
    TEXTMETRIC metrics;
    GetTextMetrics(dc_, &metrics);
    const SIZE extent = GetTextExtent(dc_, "WWW", 3);
    // A box two pixels smaller than the text, inside a bigger canvas.
    const Bitmap bitmap(CreateCompatibleBitmap(dc_, extent.cx + 20, extent.cy + 20));
    // Takes the place of the fixture's bitmap until the test ends. Declared after the new bitmap,
    // it ends first, so that bitmap is deselected before it is deleted.
    const Selection selected(dc_, bitmap.get());
    const RECT all{0, 0, extent.cx + 20, extent.cy + 20};
    Fill(all, kCanvas);
    const RECT box = RectAt(10, 10, extent.cx - 2, extent.cy - 2);
    DrawTextLine3D(dc_, box.left, box.top, Width(box), Height(box), kEffectRaised, kRed, kAlignLeft, "WWW");
    // The call leaves the DC changed: the caller finds a transparent background mode and the
    // colour of the text itself.
    EXPECT_EQ(GetBkMode(dc_), TRANSPARENT);
    EXPECT_EQ(GetTextColor(dc_), kRed);
    const std::string picture = Picture(all);
    for (char pass : {'w', 'g', 'r'}) {
        EXPECT_NE(picture.find(pass), std::string::npos) << pass << "\n" << picture;
    }
    for (int y = all.top; y < all.bottom; ++y) {
        for (int x = all.left; x < all.right; ++x) {
            // PtInRect leaves out the right and bottom edges, so the column at box.right already
            // has to be canvas.
            if (!PtInRect(box, {x, y})) {
                ASSERT_EQ(GetPixel(dc_, x, y), kCanvas) << x << ", " << y << "\n" << picture;
            }
        }
    }
}

TEST_F(Drawing, EmptyTextDrawsNothingAndLeavesTheBackgroundTransparent) {
    // An opaque red background would give away a helper that paints behind an empty text, as an
    // 'r' in the picture.
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, kRed);
    const std::string before = Picture();
    for (int effect : {kEffectPlain, kEffectRaised, kEffectInset}) {
        DrawTextLine3D(dc_, 0, 0, kWidth, kHeight, effect, kBlack, kAlignCentre, "");
        EXPECT_EQ(GetBkMode(dc_), TRANSPARENT);
    }
    EXPECT_EQ(Picture(), before);
}

TEST_F(Drawing, UnknownEffectsDrawNothingAndLeaveTheBackgroundMode) {
    SetBkMode(dc_, OPAQUE);
    // 3 is none of the known effects. Unlike an empty text, it must leave the background mode as
    // it was.
    DrawTextLine3D(dc_, 0, 0, kWidth, kHeight, 3, kBlack, kAlignCentre, "W");
    EXPECT_EQ(Picture().find_first_not_of(".\n"), std::string::npos);
    EXPECT_EQ(GetBkMode(dc_), OPAQUE);
}

TEST(BackColorPatterns, NumberTheirBitmapsAndNameTheirValues) {
    // Values outside 1 to 43 share the bitmap of value 1. The numbers do not rise with the values:
    // 1, 2, 17 and 43 give 118, 119, 110 and 138.
    const struct {
        SHORT value;
        WORD bitmap;
    } cases[] = {{1, 118}, {0, 118}, {-1, 118}, {2, 119}, {17, 110}, {43, 138}, {44, 118}, {32767, 118}};
    for (const auto& c : cases) {
        EXPECT_EQ(BackColorBitmapId(c.value), c.bitmap) << c.value;
    }

    std::vector<std::string> texts;
    // The texts stand one after another, each closed by a zero byte, and an empty text ends the
    // list, so a step is the length plus one.
    for (const char* text = kBackColorPatternTexts.data(); *text != '\0'; text += std::strlen(text) + 1) {
        texts.emplace_back(text);
    }
    ASSERT_EQ(texts.size(), 44u);
    EXPECT_EQ(texts[0], "0 - Use system colors");
    EXPECT_EQ(texts[1], "1 - White");
    EXPECT_EQ(texts[17], "17 - Blue 200");
    EXPECT_EQ(texts[43], "43 - Dark Fushia (pure)");
    // The caller supplies the text for value 0, here without the final s, and it comes first.
    EXPECT_EQ(std::string(BackColorPatternEnum("0 - Use system color").data()), "0 - Use system color");
}

TEST(NewLook, StartsAtVersionThreeFiftyTwo) {
    // The major number decides first: 4.0 has the new look although its minor number is below 52.
    const struct {
        BYTE major, minor;
        bool newLook;
    } cases[] = {{3, 10, false}, {3, 51, false}, {3, 52, true}, {3, 95, true}, {4, 0, true}};
    for (const auto& c : cases) {
        SetWindowsVersion(c.major, c.minor);
        EXPECT_EQ(NewLook(), c.newLook) << int(c.major) << "." << int(c.minor);
    }
    // The version outlives this test, and the Border3D tests below count on the old look that 3.10
    // gives.
    SetWindowsVersion(3, 10);
}

} // namespace

// A form with one child, both of the plain static class.
class Border3D : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = CreateWindow("Static", "", WS_VISIBLE, 0, 0, 40, 30, HWND{}, 0, HINSTANCE{}, nullptr);
        // Without WS_VISIBLE the child starts hidden, as the first test needs. It covers (10, 8)
        // to (22, 14) of the form.
        child_ = CreateWindow("Static", "", WS_CHILD, 10, 8, 12, 6, form_, 1, HINSTANCE{}, nullptr);
        ASSERT_TRUE(form_);
        ASSERT_TRUE(child_);
        desktop::Settle();
    }

    void TearDown() override {
        // Destroying the form destroys its child too, so child_ needs no call of its own.
        DestroyWindow(form_);
        desktop::Settle();
        EXPECT_TRUE(LiveObjects().empty()) << LiveObjects().front();
        EXPECT_TRUE(TakeMisuses().empty());
    }

    COLORREF FormPixel(int x, int y) const {
        const WindowDC dc(form_);
        return GetPixel(dc.get(), x, y);
    }

    std::vector<COLORREF> FormPixels() const {
        const WindowDC dc(form_);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                pixels.push_back(GetPixel(dc.get(), x, y));
            }
        }
        return pixels;
    }

    HWND form_;
    HWND child_;
};

TEST_F(Border3D, IsNotDrawnForNoWindowOrAHiddenOne) {
    const std::vector<COLORREF> before = FormPixels();
    Draw3DBorder(HWND{});
    Draw3DBorder(child_);
    EXPECT_EQ(FormPixels(), before);
}

TEST_F(Border3D, SinksAVisibleWindowIntoItsParent) {
    ShowWindow(child_, SW_SHOW);
    desktop::Settle();
    const COLORREF untouched = FormPixel(30, 25);
    Draw3DBorder(child_);
    // The old look's two-pixel lines, around (10, 8) to (22, 14).
    EXPECT_EQ(FormPixel(9, 6), kGrey);
    // The dark lines take columns 8 and 9 and rows 6 and 7, the light ones columns 22 and 23 and
    // rows 14 and 15. The last two points lie beyond them.
    EXPECT_EQ(FormPixel(8, 12), kGrey);
    EXPECT_EQ(FormPixel(23, 10), kWhite);
    EXPECT_EQ(FormPixel(15, 15), kWhite);
    EXPECT_EQ(FormPixel(15, 5), untouched);
    EXPECT_EQ(FormPixel(25, 10), untouched);
}
