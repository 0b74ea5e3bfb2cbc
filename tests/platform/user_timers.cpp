// Timers on the desktop's clock, and the standard scroll bars they repeat.
#include "user_fixture.h"

using Log = std::vector<std::string>;

TEST_F(UserTest, TimersFireOnTheClockAsTheyFallDue) {
    const HWND child = Child("child", 0, 0, 10, 10);
    std::vector<DWORD> fired;
    On(child, [&fired](HWND, UINT message, WPARAM id, LPARAM, LRESULT*) {
        if (message == WM_TIMER && id == 7) {
            fired.push_back(GetTickCount());
        }
        return false;
    });
    const DWORD start = GetTickCount();
    EXPECT_EQ(SetTimer(child, 7, 100, nullptr), 7);
    EXPECT_EQ(desktop::NextTimerDue(), 100);
    desktop::AdvanceClock(350);
    EXPECT_EQ(fired, (std::vector<DWORD>{start + 100, start + 200, start + 300}));
    EXPECT_EQ(GetTickCount(), start + 350);
    EXPECT_EQ(desktop::NextTimerDue(), 50);
    EXPECT_TRUE(KillTimer(child, 7));
    EXPECT_FALSE(KillTimer(child, 7));
    EXPECT_EQ(desktop::NextTimerDue(), -1);
}

TEST_F(UserTest, APeriodBelowTenMillisecondsCountsAsTen) {
    const HWND child = Child("child", 0, 0, 10, 10);
    SetTimer(child, 1, 1, nullptr);
    TakeLog();
    desktop::AdvanceClock(35);
    EXPECT_EQ(TakeLog({WM_TIMER}).size(), 3u);
    KillTimer(child, 1);
}

namespace {
int calls = 0;
void Count(HWND, UINT, UINT, DWORD) {
    ++calls;
}
} // namespace

TEST_F(UserTest, ATimerWithAProcedureCallsItInsteadOfTheWindow) {
    calls = 0;
    const UINT id = SetTimer({}, 0, 50, Count);
    ASSERT_NE(id, 0);
    TakeLog();
    desktop::AdvanceClock(100);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(TakeLog({WM_TIMER}), Log{});
    KillTimer({}, id);
}

namespace {

struct Scrolls {
    std::vector<WPARAM> codes;
};

probe::Handler RecordScrolls(Scrolls* scrolls) {
    return [scrolls](HWND window, UINT message, WPARAM code, LPARAM lParam, LRESULT*) {
        if (message == WM_VSCROLL) {
            scrolls->codes.push_back(code);
            if (code == SB_THUMBPOSITION) {
                SetScrollPos(window, SB_VERT, LOWORD(lParam), true);
            }
        }
        return false;
    };
}

} // namespace

TEST_F(UserTest, AHeldScrollArrowRepeatsOnTheClock) {
    const HWND list = Child("list", 10, 10, 60, 80, WS_VISIBLE | WS_VSCROLL | WS_BORDER);
    SetScrollRange(list, SB_VERT, 0, 10, false);
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.right, 60 - 2 - 17);
    Scrolls scrolls;
    On(list, RecordScrolls(&scrolls));
    // The down arrow: the bar's bottom square, inside the border.
    const POINT arrow{10 + 60 - 1 - 8, 10 + 80 - 1 - 8};
    desktop::Mouse(form, arrow, desktop::MouseAction::Down);
    EXPECT_EQ(scrolls.codes, (std::vector<WPARAM>{SB_LINEDOWN}));
    desktop::AdvanceClock(399);
    EXPECT_EQ(scrolls.codes.size(), 1u);
    desktop::AdvanceClock(201); // the first repeat at 400, then every 100
    EXPECT_EQ(scrolls.codes, (std::vector<WPARAM>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN}));
    desktop::Mouse(form, arrow, desktop::MouseAction::Up);
    EXPECT_EQ(scrolls.codes.back(), SB_ENDSCROLL);
    EXPECT_EQ(desktop::NextTimerDue(), -1);
    EXPECT_EQ(GetCapture(), HWND{});
}

TEST_F(UserTest, DraggingTheThumbTracksAndSettlesThePosition) {
    const HWND list = Child("list", 10, 10, 60, 80, WS_VISIBLE | WS_VSCROLL);
    SetScrollRange(list, SB_VERT, 0, 100, false);
    Scrolls scrolls;
    On(list, RecordScrolls(&scrolls));
    desktop::Settle();
    const int x = 10 + 60 - 8;
    // The thumb starts just below the up arrow.
    EXPECT_EQ(Pixel(x, 10 + 17 + 8), kFace);
    EXPECT_EQ(Pixel(x, 10 + 50), kFace); // the track is grey as the scroll bar colour
    desktop::Mouse(form, {x, 10 + 17 + 8}, desktop::MouseAction::Down);
    desktop::Mouse(form, {x, 10 + 17 + 8 + 29}, desktop::MouseAction::Move);
    desktop::Mouse(form, {x, 10 + 17 + 8 + 29}, desktop::MouseAction::Up);
    EXPECT_EQ(scrolls.codes, (std::vector<WPARAM>{SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 100);
    desktop::Settle();
    EXPECT_EQ(Pixel(x, 10 + 80 - 17 - 8), kFace); // the thumb now at the bottom
}
