/*
 * Checks static controls by the pixels they draw as well as by the text they hold. The drawing
 * tests settle the desktop, then scan rows of the label for the window text colour, so a column of
 * -1 means that no text was found.
 */
#include "classes_fixture.h"

namespace classes_test {
namespace {

class StaticTest : public ClassesTest {
protected:
    // The leftmost and rightmost columns that hold text (not the background) in row y.
    std::pair<int, int> Inked(HWND window, int width, int y) {
        std::pair<int, int> inked{-1, -1};
        for (int x = 0; x < width; ++x) {
            if (Pixel(window, {x, y}) == GetSysColor(COLOR_WINDOWTEXT)) {
                // The first match fixes the left end and each later one moves the right: ink at 5
                // and 9 gives {5, 5}, then {5, 9}.
                inked = {inked.first < 0 ? x : inked.first, x};
            }
        }
        return inked;
    }

    // Some row through the middle of the first line.
    std::pair<int, int> FirstLine(HWND window, int width) {
        // The topmost row with ink wins, so the columns are that row's extent, not the whole
        // text's.
        for (int y = 2; y < 14; ++y) {
            if (auto inked = Inked(window, width, y); inked.first >= 0) {
                return inked;
            }
        }
        return {-1, -1};
    }
};

TEST_F(StaticTest, TheTextStandsAsTheStyleSays) {
    struct Case {
        DWORD style;
        int from; // the text begins after this column
        int to;   // and ends before this one
    };
    // Both bounds are exclusive; -1 lets the text start at column 0 yet still fails when nothing
    // is drawn.
    for (Case c : {Case{SS_LEFT, -1, 100}, Case{SS_CENTER, 100, 200}, Case{SS_RIGHT, 200, 300},
                   Case{SS_LEFTNOWORDWRAP, -1, 100}}) {
        HWND label = Child("Static", c.style, RectAt(10, 10, 300, 20));
        SetWindowText(label, "Label");
        desktop::Settle();
        auto [left, right] = FirstLine(label, 300);
        EXPECT_GT(left, c.from) << c.style;
        EXPECT_LT(right, c.to) << c.style;
        EXPECT_GE(left, 0) << "the text is drawn";
        // The next case puts its label at the same place.
        DestroyWindow(label);
    }
}

TEST_F(StaticTest, ANewTextRepaintsAndAnEmptyOneClears) {
    HWND label = Child("Static", SS_LEFT, RectAt(10, 10, 300, 20));
    SetWindowText(label, "c:\\docs");
    desktop::Settle();
    char text[32];
    GetWindowText(label, text, sizeof text);
    EXPECT_STREQ(text, "c:\\docs");
    EXPECT_GE(FirstLine(label, 300).first, 0);
    SetWindowText(label, "");
    desktop::Settle();
    EXPECT_EQ(FirstLine(label, 300).first, -1);
}

TEST_F(StaticTest, AHiddenStaticStillKeepsItsText) {
    // Without WS_VISIBLE the control stays hidden; its id, 7, is how the text calls below reach
    // it.
    HWND label = CreateWindow("Static", "", WS_CHILD, 0, 0, 500, 10, top_, 7, HINSTANCE{}, nullptr);
    SetDlgItemText(top_, 7, "c:\\");
    char text[16];
    GetDlgItemText(top_, 7, text, sizeof text);
    EXPECT_STREQ(text, "c:\\");
    EXPECT_FALSE(IsWindowVisible(label));
}

} // namespace
} // namespace classes_test
