// Painting: back to front, only where invalid, with the frame and background as the classes ask.
#include "user_fixture.h"

using Log = std::vector<std::string>;

namespace {

// Paints its whole client area in a colour of its own and remembers what it was asked to paint.
probe::Handler PaintWith(COLORREF color, std::vector<RECT>* asked = nullptr) {
    return [color, asked](HWND window, UINT message, WPARAM, LPARAM, LRESULT* answer) {
        if (message != WM_PAINT) {
            return false;
        }
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        if (asked != nullptr) {
            asked->push_back(paint.rcPaint);
        }
        RECT client;
        GetClientRect(window, &client);
        const HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &client, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        *answer = 0;
        return true;
    };
}

} // namespace

TEST_F(UserTest, SettlePaintsParentsBeforeChildrenWithTheirBackgrounds) {
    const HWND child = Child("child", 10, 10, 30, 20);
    TakeLog();
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_PAINT, WM_ERASEBKGND}),
              (Log{"form WM_PAINT", "form WM_ERASEBKGND", "child WM_PAINT", "child WM_ERASEBKGND"}));
    EXPECT_EQ(Pixel(5, 5), kFace);
    EXPECT_EQ(Pixel(10, 10), kWhite);
    EXPECT_EQ(Pixel(39, 29), kWhite);
    EXPECT_EQ(Pixel(40, 30), kFace);
    EXPECT_FALSE(desktop::Settle()); // nothing left
    (void)child;
}

TEST_F(UserTest, AChildPaintsOnlyItsInvalidPart) {
    const HWND child = Child("child", 10, 10, 40, 40);
    desktop::Settle();
    std::vector<RECT> asked;
    On(child, PaintWith(RGB(0, 0, 0xFF), &asked));
    const RECT part{5, 5, 15, 15};
    InvalidateRect(child, &part, false);
    TakeLog();
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_PAINT, WM_ERASEBKGND}), (Log{"child WM_PAINT"}));
    EXPECT_EQ(asked, (std::vector<RECT>{part}));
    EXPECT_EQ(Pixel(15, 15), 0x0000FFu);
    EXPECT_EQ(Pixel(24, 24), 0x0000FFu);
    EXPECT_EQ(Pixel(25, 25), kWhite); // outside the invalid part, drawing was clipped
    EXPECT_EQ(Pixel(14, 14), kWhite);
}

TEST_F(UserTest, ParentDcReachesOutsideItsWindowAndOthersDoNot) {
    const HWND reach = Child("reach", 50, 20, 20, 20, WS_VISIBLE, "Reach");
    const HWND plain = Child("plain", 100, 20, 20, 20);
    // A framed window's overshoot stays its own, parent DC or not.
    const HWND framed = Child("framed", 150, 20, 20, 20, WS_VISIBLE | WS_BORDER, "Reach");
    desktop::Settle();
    for (const HWND window : {reach, plain, framed}) {
        const HDC dc = GetDC(window);
        const RECT around{-5, -5, 25, 25};
        FillRect(dc, &around, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(window, dc);
    }
    EXPECT_EQ(Pixel(49, 19), kBlack); // on the form, through the parent's DC
    EXPECT_EQ(Pixel(70, 40), kBlack);
    EXPECT_EQ(Pixel(48, 18), kFace); // one pixel at most
    EXPECT_EQ(Pixel(71, 41), kFace);
    EXPECT_EQ(Pixel(96, 16), kFace); // clipped to its own window
    EXPECT_EQ(Pixel(100, 20), kBlack);
    EXPECT_EQ(Pixel(146, 16), kFace);
    EXPECT_EQ(Pixel(149, 19), kFace);
}

// Reaching the parent is not reaching over the siblings above; those below are drawn over.
TEST_F(UserTest, AParentDcStaysOffTheSiblingsAbove) {
    const HWND above = Child("above", 50, 20, 20, 20, WS_VISIBLE | WS_CLIPSIBLINGS, "Reach");
    const HWND middle = Child("middle", 69, 20, 20, 20, WS_VISIBLE | WS_CLIPSIBLINGS, "Reach");
    const HWND below = Child("below", 88, 20, 20, 20, WS_VISIBLE | WS_CLIPSIBLINGS, "Reach");
    desktop::Settle();
    for (const HWND window : {above, below}) {
        const HDC dc = GetDC(window);
        const RECT white{-1, -1, 21, 21};
        FillRect(dc, &white, FromObject<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(window, dc);
    }
    const HDC dc = GetDC(middle);
    const RECT around{-1, -1, 21, 21};
    FillRect(dc, &around, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(middle, dc);
    EXPECT_EQ(Pixel(69, 30), kWhite); // the window above's own
    EXPECT_EQ(Pixel(70, 30), kBlack);
    EXPECT_EQ(Pixel(88, 30), kBlack); // over the window below, one pixel beyond its own
    EXPECT_EQ(Pixel(89, 30), kBlack);
    EXPECT_EQ(Pixel(90, 30), kWhite);
    EXPECT_EQ(Pixel(70, 19), kBlack);
}

TEST_F(UserTest, AParentDcPaintReachesTheEdgeJustOutsideAndKeepsIt) {
    const HWND tab = Child("tab", 50, 20, 20, 20, WS_VISIBLE, "Reach");
    // As a tab does: a line one pixel below its window, where the page's edge runs on.
    On(tab, [](HWND window, UINT message, WPARAM, LPARAM, LRESULT* answer) {
        if (message != WM_PAINT) {
            return false;
        }
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        const RECT edge{-1, 20, 21, 21};
        FillRect(dc, &edge, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        const RECT far{-5, 25, 25, 26};
        FillRect(dc, &far, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(window, &paint);
        *answer = 0;
        return true;
    });
    desktop::Settle();
    EXPECT_EQ(Pixel(49, 40), kBlack);
    EXPECT_EQ(Pixel(70, 40), kBlack);
    EXPECT_EQ(Pixel(50, 45), kFace); // beyond the edge: clipped
    const RECT below{40, 38, 80, 42};
    InvalidateRect(form, &below, true);
    desktop::Settle();
    EXPECT_EQ(Pixel(60, 40), kBlack);
}

TEST_F(UserTest, AFrameDrawnOnTheParentSurvivesTheParentsErase) {
    const HWND child = Child("child", 50, 20, 20, 20);
    // As a 3D control does: its frame lies on the form, one pixel around its window.
    On(child, [](HWND window, UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == WM_NCPAINT) {
            const HWND parent = GetParent(window);
            const HDC dc = GetDC(parent);
            RECT frame;
            GetWindowRect(window, &frame);
            ScreenToClient(parent, reinterpret_cast<POINT*>(&frame.left));
            ScreenToClient(parent, reinterpret_cast<POINT*>(&frame.right));
            InflateRect(&frame, 1, 1);
            FrameRect(dc, &frame, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            ReleaseDC(parent, dc);
        }
        return false;
    });
    desktop::Settle();
    EXPECT_EQ(Pixel(49, 19), kBlack);
    InvalidateRect(form, nullptr, true);
    desktop::Settle();
    EXPECT_EQ(Pixel(49, 19), kBlack);
    EXPECT_EQ(Pixel(70, 40), kBlack);
    EXPECT_EQ(Pixel(48, 18), kFace);
    // Destroyed, it takes its frame along.
    DestroyWindow(child);
    desktop::Settle();
    EXPECT_EQ(Pixel(49, 19), kFace);
    EXPECT_EQ(Pixel(70, 40), kFace);
}

TEST_F(UserTest, BorderIsAOnePixelBlackFrameAndNcPaintReachesBorderlessWindows) {
    const HWND framed = Child("framed", 10, 10, 20, 20, WS_VISIBLE | WS_BORDER);
    const HWND bare = Child("bare", 50, 10, 20, 20);
    TakeLog();
    desktop::Settle();
    const Log painted = TakeLog({WM_NCPAINT});
    EXPECT_NE(std::find(painted.begin(), painted.end(), "bare WM_NCPAINT"), painted.end());
    EXPECT_EQ(Pixel(10, 10), kBlack);
    EXPECT_EQ(Pixel(29, 29), kBlack);
    EXPECT_EQ(Pixel(11, 11), kWhite);
    EXPECT_EQ(Pixel(50, 10), kWhite);
    (void)framed;
    (void)bare;
}

TEST_F(UserTest, RedrawWindowReachesWindowsWithoutAnInvalidArea) {
    const HWND child = Child("child", 10, 10, 20, 20);
    desktop::Settle();
    TakeLog();
    RedrawWindow(child, nullptr, RDW_INTERNALPAINT);
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_PAINT, WM_ERASEBKGND, WM_NCPAINT}), (Log{"child WM_PAINT"}));
    RedrawWindow(child, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(TakeLog({WM_PAINT, WM_ERASEBKGND, WM_NCPAINT}), (Log{"child WM_NCPAINT", "child WM_PAINT"}));
    ValidateRect(child, nullptr);
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_PAINT}), Log{});
}

TEST_F(UserTest, APlacementThatChangesNothingRepaintsNothing) {
    const HWND child = Child("child", 10, 10, 20, 20);
    desktop::Settle();
    TakeLog();
    SetWindowPos(child, {}, 10, 10, 20, 20, SWP_NOZORDER);
    MoveWindow(child, 10, 10, 20, 20, false);
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_PAINT, WM_NCPAINT, WM_SIZE, WM_MOVE}), Log{});
    MoveWindow(child, 10, 10, 20, 20, true);
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_PAINT}), (Log{"child WM_PAINT"}));
}

TEST_F(UserTest, AMoveRepaintsWhatItUncovers) {
    const HWND child = Child("child", 10, 10, 20, 20);
    desktop::Settle();
    EXPECT_EQ(Pixel(15, 15), kWhite);
    TakeLog();
    MoveWindow(child, 100, 10, 20, 20, true);
    desktop::Settle();
    EXPECT_EQ(TakeLog({WM_MOVE, WM_SIZE}), (Log{"child WM_MOVE"}));
    EXPECT_EQ(Pixel(15, 15), kFace);
    EXPECT_EQ(Pixel(105, 15), kWhite);
    SetWindowPos(child, {}, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER);
    desktop::Settle();
    EXPECT_EQ(Pixel(139, 39), kWhite);
    ShowWindow(child, SW_HIDE);
    desktop::Settle();
    EXPECT_EQ(Pixel(105, 15), kFace);
}

TEST_F(UserTest, WhatBecameInvalidWhilePaintingIsStillPainted) {
    const HWND child = Child("child", 10, 10, 20, 20);
    bool grown = false;
    // Resizes itself in the middle of its paint, then passes the paint on.
    On(child, [&grown](HWND window, UINT message, WPARAM, LPARAM, LRESULT*) {
        if (message == WM_PAINT && !grown) {
            grown = true;
            MoveWindow(window, 10, 10, 60, 40, true);
        }
        return false;
    });
    desktop::Settle();
    EXPECT_TRUE(grown);
    EXPECT_EQ(Pixel(65, 45), kWhite);
    EXPECT_EQ(Pixel(70, 50), kFace);
}

TEST_F(UserTest, ClipSiblingsKeepsAWindowOffTheOnesAboveIt) {
    const HWND top = Child("top", 10, 10, 40, 40);
    const HWND below = Child("below", 30, 30, 40, 40, WS_VISIBLE | WS_CLIPSIBLINGS, "Probe");
    On(top, PaintWith(RGB(0xFF, 0, 0)));
    desktop::Settle();
    On(below, PaintWith(RGB(0, 0xFF, 0)));
    InvalidateRect(below, nullptr, false);
    desktop::Settle();
    EXPECT_EQ(Pixel(40, 40), 0xFF0000u); // the top window's, untouched
    EXPECT_EQ(Pixel(60, 60), 0x00FF00u);
}

// Where the children are is asked at every paint: after a scroll moves them all, a sibling below
// still keeps off the one above at its new place.
TEST_F(UserTest, ClipSiblingsFollowsChildrenThatAScrollMoved) {
    const HWND top = Child("top", 10, 10, 20, 20);
    const HWND below = Child("below", 0, 0, 80, 60, WS_VISIBLE | WS_CLIPSIBLINGS, "Probe");
    On(top, PaintWith(RGB(0xFF, 0, 0)));
    desktop::Settle();
    ScrollWindow(form, 30, 0, nullptr, nullptr);
    desktop::Settle();
    On(below, PaintWith(RGB(0, 0xFF, 0)));
    InvalidateRect(below, nullptr, false);
    desktop::Settle();
    EXPECT_EQ(Pixel(45, 20), 0xFF0000u); // the top window, scrolled along
    EXPECT_EQ(Pixel(70, 20), 0x00FF00u);
}

TEST_F(UserTest, ScrollWindowMovesPixelsAndInvalidatesTheRest) {
    const HWND child = Child("child", 0, 0, 100, 50);
    desktop::Settle();
    const HDC dc = GetDC(child);
    const RECT mark{0, 0, 10, 10};
    FillRect(dc, &mark, FromObject<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(child, dc);
    ScrollWindow(child, 20, 0, nullptr, nullptr);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(child, &update, false));
    EXPECT_EQ(update, (RECT{0, 0, 20, 50}));
    EXPECT_EQ(Pixel(25, 5), kBlack);
    desktop::Settle();
    EXPECT_EQ(Pixel(5, 5), kWhite);
}

// Every pixel that arrives from a visible place is the one that stood there, whichever way the move
// goes, also where a sibling on top cuts the visible area into bands.
TEST_F(UserTest, ScrollWindowMovesEveryPixelFromWhereItStood) {
    const HWND child = Child("child", 0, 0, 100, 50);
    const HWND over = Child("over", 40, 10, 20, 20);
    const RECT covered{40, 10, 60, 30};
    desktop::Settle();
    const auto shows = [&](int x, int y) {
        return x >= 0 && x < 100 && y >= 0 && y < 50 && !PtInRect(covered, {x, y});
    };
    for (const POINT move :
         {POINT{0, 7}, POINT{0, -7}, POINT{9, 0}, POINT{-9, 0}, POINT{5, 6}, POINT{-5, -6}}) {
        const HDC dc = GetDC(child);
        for (int y = 0; y < 50; y += 5) {
            for (int x = 0; x < 100; x += 5) {
                const RECT cell = RectAt(x, y, 5, 5);
                const HBRUSH brush = CreateSolidBrush(RGB(x * 2, y * 4, (x + y) % 256));
                FillRect(dc, &cell, brush);
                DeleteObject(brush);
            }
        }
        ReleaseDC(child, dc);
        std::vector<std::uint32_t> before;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) {
                before.push_back(Pixel(x, y));
            }
        }
        ScrollWindow(child, move.x, move.y, nullptr, nullptr);
        int wrong = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 100; ++x) {
                const int fromX = x - move.x;
                const int fromY = y - move.y;
                if (shows(x, y) && shows(fromX, fromY)) {
                    wrong += Pixel(x, y) != before[static_cast<std::size_t>(fromY * 100 + fromX)] ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << move.x << ", " << move.y;
        desktop::Settle();
    }
    DestroyWindow(over);
}

TEST_F(UserTest, TheProgramHearsOfEveryFramebufferThatChanged) {
    std::vector<HWND> changes;
    desktop::Shell shell;
    shell.framebufferChanged = [&changes](HWND top) { changes.push_back(top); };
    desktop::SetShell(shell);
    desktop::Settle();
    EXPECT_EQ(changes, std::vector<HWND>{form});
    changes.clear();
    desktop::Settle();
    EXPECT_TRUE(changes.empty()); // nothing drawn, nothing to show
    const HDC dc = GetDC(form);
    ReleaseDC(form, dc);
    desktop::Settle();
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(UserTest, AWindowSentBelowItsSiblingsLetsThemBeSeen) {
    const HWND cover = Child("cover", 0, 0, 100, 100, WS_VISIBLE | WS_CLIPSIBLINGS, "Probe");
    Child("under", 10, 10, 20, 20);
    On(cover, PaintWith(RGB(0xFF, 0, 0)));
    desktop::Settle(); // the one beneath was hidden by the cover, and painted nothing
    SetWindowPos(cover, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    desktop::Settle();
    EXPECT_EQ(Pixel(15, 15), kWhite);
    EXPECT_EQ(Pixel(50, 50), 0xFF0000u);
}

// A form of more children than a short list serves: each is still clipped by the ones above it where
// they are now, moved, restacked or gone.
TEST_F(UserTest, ManySiblingsClipAndRepaintWhereTheyAreNow) {
    constexpr std::uint32_t kRed = 0xFF0000;
    constexpr std::uint32_t kGreen = 0x00FF00;
    const HWND cover = Child("cover", 25, 15, 30, 30, WS_VISIBLE | WS_CLIPSIBLINGS);
    On(cover, PaintWith(RGB(0xFF, 0, 0)));
    std::vector<HWND> cells; // 10 by 10, beneath the cover, with gaps of the form between them
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            cells.push_back(Child("cell", column * 20, row * 10, 18, 8, WS_VISIBLE | WS_CLIPSIBLINGS));
            On(cells.back(), PaintWith(RGB(0, 0xFF, 0)));
        }
    }
    desktop::Settle();
    const std::uint32_t ground = Pixel(199, 99);
    EXPECT_NE(ground, kGreen);
    EXPECT_EQ(Pixel(30, 22), kRed);
    EXPECT_EQ(Pixel(70, 22), kGreen);
    EXPECT_EQ(Pixel(19, 22), ground);

    // Moved over other cells: the ones it left repaint, and those it covers now stay beneath it.
    SetWindowPos(cover, {}, 125, 55, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    desktop::Settle();
    RedrawWindow(form, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    desktop::Settle();
    EXPECT_EQ(Pixel(30, 22), kGreen);
    EXPECT_EQ(Pixel(130, 62), kRed);
    EXPECT_EQ(Pixel(126, 56), kRed);

    // A cell brought above it is above it when it repaints.
    const HWND lifted = cells[6 * 10 + 6]; // at (120, 60)
    BringWindowToTop(lifted);
    desktop::Settle();
    InvalidateRect(cover, nullptr, true);
    desktop::Settle();
    EXPECT_EQ(Pixel(130, 62), kGreen);
    EXPECT_EQ(Pixel(130, 69), kRed);

    // Gone, it lets the cover be seen.
    DestroyWindow(lifted);
    desktop::Settle();
    EXPECT_EQ(Pixel(130, 62), kRed);
    EXPECT_EQ(Pixel(19, 22), ground);
}

// A window inside another is kept off whatever comes to lie above any of its ancestors, and follows
// them as they move.
TEST_F(UserTest, ADeepWindowIsKeptOffWhatCoversItsAncestors) {
    constexpr std::uint32_t kRed = 0xFF0000;
    constexpr std::uint32_t kGreen = 0x00FF00;
    const HWND outer = Child("outer", 0, 0, 100, 100, WS_VISIBLE | WS_CLIPSIBLINGS);
    const HWND middle = Make("Paper", "middle", WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10, 80, 80, outer);
    const HWND inner = Make("Paper", "inner", WS_VISIBLE | WS_CLIPSIBLINGS, 20, 20, 40, 40, middle);
    On(inner, PaintWith(RGB(0, 0xFF, 0)));
    const HWND cover = Child("cover", 40, 40, 40, 40, WS_VISIBLE | WS_CLIPSIBLINGS); // beneath them
    On(cover, PaintWith(RGB(0xFF, 0, 0)));
    const auto repaintInner = [&] {
        desktop::Settle();
        InvalidateRect(inner, nullptr, true);
        desktop::Settle();
    };
    repaintInner();
    EXPECT_EQ(Pixel(50, 50), kGreen);

    BringWindowToTop(cover);
    repaintInner();
    EXPECT_EQ(Pixel(50, 50), kRed);
    EXPECT_EQ(Pixel(35, 35), kGreen);

    // Its parent moved right, past where its client area ended.
    SetWindowPos(middle, {}, 50, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    repaintInner();
    EXPECT_EQ(Pixel(95, 30), kGreen);
    EXPECT_EQ(Pixel(75, 45), kRed);

    ShowWindow(middle, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(inner));
    ShowWindow(middle, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(inner));
}
