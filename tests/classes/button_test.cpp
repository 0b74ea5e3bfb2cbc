/*
 * Drives owner-drawn push buttons and one check box with simulated mouse, keyboard and focus
 * changes, then compares what the form logged with the expected requests and notification codes.
 * Input goes through the fixture to the top-level window, the button answers by sending messages
 * to the form, and the form's log is emptied as it is read. A check therefore covers only what
 * happened since the last read, so the order of the checks matters as much as that of the input.
 */
#include "classes_fixture.h"

namespace classes_test {
namespace {

using desktop::MouseAction;

class ButtonTest : public ClassesTest {
protected:
    void SetUp() override {
        ClassesTest::SetUp();
        // Being 60 wide and 30 high, it contains the client point (5, 5), while (80, 5) and (100,
        // 100) lie outside it.
        button_ = Child("Button", BS_OWNERDRAW, RectAt(10, 10, 60, 30), 7);
        // Creating the button already made it paint, and those events would otherwise show up in a
        // test's first check.
        Take();
    }

    // The owner-draw requests since the last call, as (action, state) pairs.
    std::vector<std::pair<UINT, UINT>> Draws() {
        std::vector<std::pair<UINT, UINT>> draws;
        // Takes the draw requests alone, so notifications stay in the log for a later TakeCodes. A
        // draw from another control fails the check below.
        for (const Event& event : Take(WM_DRAWITEM)) {
            EXPECT_EQ(event.type, ODT_BUTTON);
            EXPECT_EQ(event.from, button_);
            draws.emplace_back(event.action, event.state);
        }
        return draws;
    }

    HWND button_;
};

using Draw = std::pair<UINT, UINT>;

TEST_F(ButtonTest, PaintingAsksForTheWholeButton) {
    InvalidateRect(button_, nullptr, true);
    desktop::Settle();
    std::vector<Event> draws = Take(WM_DRAWITEM);
    // Fatal on purpose, since the lines below index the first element.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].action, ODA_DRAWENTIRE);
    EXPECT_EQ(draws[0].rect, (RECT{0, 0, 60, 30}));
    EXPECT_EQ(draws[0].state, 0u);
}

TEST_F(ButtonTest, PressingCapturesAndLeavingAndComingBackShows) {
    Mouse(button_, {5, 5}, MouseAction::Down);
    EXPECT_EQ(GetCapture(), button_);
    EXPECT_EQ(GetFocus(), button_);
    // The focus arrives before the press shows, so the second request carries both flags.
    EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_FOCUS, ODS_FOCUS}, {ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));

    // The point is 20 beyond the right edge, and the button still hears of it because it holds the
    // capture.
    Mouse(button_, {80, 5}, MouseAction::Move);
    EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_SELECT, ODS_FOCUS}}));
    Mouse(button_, {90, 5}, MouseAction::Move);
    EXPECT_EQ(Draws(), std::vector<Draw>{}); // still outside: nothing to draw
    Mouse(button_, {5, 5}, MouseAction::Move);
    EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
    // Draws left the notifications alone, so this covers everything since the press: only the
    // release may click.
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});

    Mouse(button_, {5, 5}, MouseAction::Up);
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_SELECT, ODS_FOCUS}}));
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{BN_CLICKED});
}

TEST_F(ButtonTest, ReleasedOutsideItDoesNotClick) {
    Mouse(button_, {5, 5}, MouseAction::Down);
    Mouse(button_, {100, 100}, MouseAction::Move);
    Mouse(button_, {100, 100}, MouseAction::Up);
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});
}

TEST_F(ButtonTest, SpaceClicksOnRelease) {
    SetFocus(button_);
    // Drops the focus drawing, leaving just the key's own request for the next check.
    Take();
    desktop::KeyDown(VK_SPACE);
    desktop::Settle();
    EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}));
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});
    desktop::KeyUp(VK_SPACE);
    desktop::Settle();
    EXPECT_EQ(Draws(), (std::vector<Draw>{{ODA_SELECT, ODS_FOCUS}}));
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{BN_CLICKED});
}

TEST_F(ButtonTest, LosingTheFocusWhilePressedReleasesWithoutAClick) {
    // This one is owner-drawn too and logs draws of its own, so the test looks at codes and state
    // rather than at Draws.
    HWND other = Child("Button", BS_OWNERDRAW, RectAt(100, 10, 60, 30), 8);
    Mouse(button_, {5, 5}, MouseAction::Down);
    SetFocus(other);
    desktop::Settle();
    EXPECT_EQ(GetCapture(), HWND{});
    // The late release finds a button that is no longer pressed and must not count as a click.
    Mouse(button_, {5, 5}, MouseAction::Up);
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});
    EXPECT_EQ(SendMessage(button_, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

TEST_F(ButtonTest, DisabledItIsDrawnSo) {
    EnableWindow(button_, false);
    desktop::Settle();
    std::vector<Event> draws = Take(WM_DRAWITEM);
    ASSERT_FALSE(draws.empty());
    // Only the last request has to show the final state, however many came before it.
    EXPECT_EQ(draws.back().action, ODA_DRAWENTIRE);
    EXPECT_EQ(draws.back().state, ODS_DISABLED);
    Click(button_, {5, 5});
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});
}

TEST_F(ButtonTest, DisabledWhilePressedItLetsGoWithoutAClick) {
    Mouse(button_, {5, 5}, MouseAction::Down);
    EnableWindow(button_, false);
    desktop::Settle();
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(SendMessage(button_, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
    Mouse(button_, {5, 5}, MouseAction::Up);
    EXPECT_EQ(TakeCodes(), std::vector<WORD>{});
}

// The class style decides: with double clicks a second press is a double click of its own.
TEST_F(ButtonTest, DoubleClicksFollowTheClassStyle) {
    // The first half relies on this style, so the test stops here without it.
    ASSERT_TRUE(GetClassWord(button_, GCW_STYLE) & CS_DBLCLKS);
    Click(button_, {5, 5});
    Mouse(button_, {5, 5}, MouseAction::DoubleDown);
    // The second press takes no capture, and its release adds no further BN_CLICKED.
    EXPECT_EQ(GetCapture(), HWND{});
    Mouse(button_, {5, 5}, MouseAction::Up);
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{BN_CLICKED, BN_DOUBLECLICKED}));

    WORD style = GetClassWord(button_, GCW_STYLE);
    // The style belongs to the class and not to this one window, so the saved value is put back at
    // the end.
    SetClassWord(button_, GCW_STYLE, static_cast<WORD>(style & ~CS_DBLCLKS));
    Click(button_, {5, 5});
    Mouse(button_, {5, 5}, MouseAction::DoubleDown);
    Mouse(button_, {5, 5}, MouseAction::Up);
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));
    SetClassWord(button_, GCW_STYLE, style);
}

TEST_F(ButtonTest, ACommandHandlerMayDestroyTheButton) {
    // Runs inside the release of the click, so the button is gone before its own handling of the
    // mouse has returned.
    form_.onCommand = [this](const Event&) { DestroyWindow(button_); };
    Click(button_, {5, 5});
    EXPECT_FALSE(IsWindow(button_));
    // Later commands, such as during teardown, must not run the handler on a destroyed window.
    form_.onCommand = nullptr;
}

TEST_F(ButtonTest, AutoCheckBoxTogglesItsCheck) {
    HWND box = Child("Button", BS_AUTOCHECKBOX, RectAt(10, 60, 100, 20), 9);
    // The box flips its own check, from 0 to 1 and back; the form merely logs the click.
    Click(box, {5, 10});
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 1);
    Click(box, {5, 10});
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(TakeCodes(), (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));
}

} // namespace
} // namespace classes_test
