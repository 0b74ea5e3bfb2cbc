// Windows: creation and destruction, the tree and its Z order, classes and window words.
#include "user_fixture.h"

using Log = std::vector<std::string>;

TEST_F(UserTest, CreationSendsItsMessagesInOrderAndTellsTheParent) {
    TakeLog();
    const HWND child = Child("child", 10, 10, 50, 20);
    ASSERT_TRUE(child);
    EXPECT_EQ(TakeLog(), (Log{"child WM_NCCREATE", "child WM_NCCALCSIZE", "child WM_CREATE", "child WM_SIZE",
                              "child WM_MOVE", "child WM_SHOWWINDOW", "form WM_PARENTNOTIFY"}));
    char text[16];
    EXPECT_EQ(GetWindowText(child, text, sizeof text), 5);
    EXPECT_STREQ(text, "child");
}

TEST_F(UserTest, CreationFailsCleanlyWhenRefused) {
    probe::The().handlers[0] = [](HWND, UINT message, WPARAM, LPARAM, LRESULT* answer) {
        *answer = -1;
        return message == WM_CREATE;
    };
    EXPECT_FALSE(Child("refused", 0, 0, 10, 10));
    probe::The().handlers.erase(0);
    EXPECT_FALSE(CreateWindow("NoSuchClass", "", WS_CHILD, 0, 0, 1, 1, form, 0, {}, nullptr));
    EXPECT_EQ(GetWindow(form, GW_CHILD), HWND{});
}

TEST_F(UserTest, DestructionTakesChildrenFirstAndFreesEvenWhenSwallowed) {
    const HWND outer = Child("outer", 0, 0, 100, 50);
    const HWND inner = Make("Paper", "inner", WS_VISIBLE, 0, 0, 10, 10, outer);
    // Swallowing the last messages must not keep the window alive.
    On(outer, [](HWND, UINT message, WPARAM, LPARAM, LRESULT*) {
        return message == WM_DESTROY || message == WM_NCDESTROY;
    });
    SetFocus(inner);
    SetCapture(outer);
    SetTimer(outer, 1, 100, nullptr);
    TakeLog();
    EXPECT_TRUE(DestroyWindow(outer));
    EXPECT_EQ(TakeLog({WM_DESTROY, WM_NCDESTROY, WM_KILLFOCUS, WM_PARENTNOTIFY}),
              (Log{"form WM_PARENTNOTIFY", "inner WM_KILLFOCUS", "inner WM_DESTROY", "inner WM_NCDESTROY",
                   "outer WM_DESTROY", "outer WM_NCDESTROY"}));
    EXPECT_FALSE(IsWindow(outer));
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_EQ(GetCapture(), HWND{});
    EXPECT_EQ(GetFocus(), form);
    EXPECT_EQ(desktop::NextTimerDue(), -1);
    // A stale handle fails quietly and is not handed out again at once.
    EXPECT_FALSE(DestroyWindow(outer));
    EXPECT_EQ(SendMessage(outer, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(outer, WM_USER, 0, 0));
    const HWND next = Child("next", 0, 0, 10, 10);
    EXPECT_NE(next, outer);
    EXPECT_NE(next, inner);
}

TEST_F(UserTest, SiblingsKeepZOrderTopmostFirst) {
    const HWND a = Child("a", 0, 0, 50, 50, WS_VISIBLE, "Paper");
    const HWND b = Child("b", 20, 20, 50, 50);
    const HWND c = Child("c", 40, 40, 50, 50);
    EXPECT_EQ(GetWindow(form, GW_CHILD), a); // the first created lies on top
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(form, GW_CHILD), c);
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
    SetWindowPos(c, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);

    EXPECT_EQ(WindowFromPoint({45, 45}), a);
    EXPECT_EQ(ChildWindowFromPoint(form, {60, 60}), c);
    EXPECT_EQ(WindowFromPoint({150, 90}), form);

    // Top-level windows are the desktop's children, the newest on top.
    const HWND popup = Make("Probe", "popup", WS_VISIBLE, 140, 80, 20, 20, {});
    EXPECT_EQ(GetTopWindow({}), popup);
    EXPECT_EQ(GetWindow(popup, GW_HWNDNEXT), form);
    EXPECT_EQ(WindowFromPoint({150, 90}), popup);
    BringWindowToTop(form);
    EXPECT_EQ(GetTopWindow({}), form);
    EXPECT_EQ(WindowFromPoint({150, 90}), form);
    DestroyWindow(popup);
}

TEST_F(UserTest, HitTestingSkipsTransparentHiddenAndDisabledWindows) {
    const HWND under = Child("under", 0, 0, 100, 100);
    const HWND glass = Child("glass", 0, 0, 100, 100);
    SetWindowPos(glass, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    On(glass, [](HWND, UINT message, WPARAM, LPARAM, LRESULT* answer) {
        *answer = HTTRANSPARENT;
        return message == WM_NCHITTEST;
    });
    EXPECT_EQ(WindowFromPoint({5, 5}), under);
    EnableWindow(under, false);
    EXPECT_EQ(WindowFromPoint({5, 5}), form);
    EnableWindow(under, true);
    ShowWindow(under, SW_HIDE);
    EXPECT_EQ(WindowFromPoint({5, 5}), form);
}

TEST_F(UserTest, ClassesAreFoundWithoutCaseAndRegisteredOnce) {
    WNDCLASS info;
    info.lpfnWndProc = probe::Procedure;
    info.lpszClassName = "PROBE";
    EXPECT_FALSE(RegisterClass(info));
    const HWND child = Make("pRoBe", "child", 0, 0, 0, 10, 10, form);
    ASSERT_TRUE(child);
    char name[16];
    EXPECT_EQ(GetClassName(child, name, sizeof name), 5);
    EXPECT_STREQ(name, "Probe");
    EXPECT_TRUE(GetClassInfo({}, "probe", &info));
    EXPECT_EQ(info.hbrBackground, SysColorBrushRef(COLOR_BTNFACE));
    EXPECT_EQ(SetClassWord(child, GCW_HBRBACKGROUND, 0), SysColorBrushRef(COLOR_BTNFACE).value);
    EXPECT_EQ(GetClassWord(child, GCW_HBRBACKGROUND), 0);
}

TEST_F(UserTest, WindowWordsHoldValuesAndPointersWithinTheirSize) {
    const HWND child = Child("child", 0, 0, 10, 10);
    EXPECT_EQ(SetWindowWord(child, 0, 0x1234), 0);
    EXPECT_EQ(GetWindowWord(child, 0), 0x1234);
    SetWindowLong(child, 2, 0x0BADF00D);
    EXPECT_EQ(GetWindowLong(child, 2), 0x0BADF00D);
    int target = 0;
    SetWindowPtr(child, 8, &target);
    EXPECT_EQ(GetWindowPtr(child, 8), &target);
    EXPECT_EQ(GetWindowWord(child, GWW_ID), 0);
    EXPECT_EQ(GetWindowWord(child, GWW_HWNDPARENT), form.value);
    // Past the class's words: refused and reported.
    EXPECT_EQ(GetWindowPtr(child, 12), nullptr);
    EXPECT_EQ(TakeMisuses().size(), 1u);
    EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_CHILD);
}

TEST_F(UserTest, DialogItemsAreFoundByIdentifier) {
    Make("Paper", "seven", WS_VISIBLE, 0, 0, 10, 10, form, 7);
    SetDlgItemInt(form, 7, static_cast<UINT>(-12), true);
    bool translated = false;
    EXPECT_EQ(static_cast<SHORT>(GetDlgItemInt(form, 7, &translated, true)), -12);
    EXPECT_TRUE(translated);
    SetDlgItemText(form, 7, "12x");
    GetDlgItemInt(form, 7, &translated, false);
    EXPECT_FALSE(translated);
    EXPECT_EQ(GetDlgCtrlID(GetDlgItem(form, 7)), 7);
}

TEST_F(UserTest, SentMessagesNestAndPostedOnesArriveInOrder) {
    const HWND child = Child("child", 0, 0, 10, 10);
    std::vector<WPARAM> seen;
    On(child, [&](HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT* answer) {
        if (message != WM_USER) {
            return false;
        }
        seen.push_back(wParam);
        *answer = wParam == 0 ? SendMessage(window, WM_USER, 1, 0) + 1 : 10;
        return true;
    });
    EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 11);
    seen.clear();
    PostMessage(child, WM_USER, 5, 0);
    PostMessage(child, WM_USER, 6, 0);
    EXPECT_TRUE(seen.empty());
    desktop::Settle();
    EXPECT_EQ(seen, (std::vector<WPARAM>{5, 6}));
}

TEST_F(UserTest, CoordinatesFollowTheTree) {
    const HWND outer = Child("outer", 10, 20, 100, 60, WS_VISIBLE | WS_BORDER);
    const HWND inner = Make("Paper", "inner", WS_VISIBLE, 5, 5, 10, 10, outer);
    RECT rect;
    GetClientRect(outer, &rect);
    EXPECT_EQ(rect, (RECT{0, 0, 98, 58}));
    GetWindowRect(inner, &rect);
    EXPECT_EQ(rect, (RECT{16, 26, 26, 36}));
    POINT point{0, 0};
    MapWindowPoints(inner, form, &point, 1);
    EXPECT_EQ(point, (POINT{16, 26}));
    ScreenToClient(outer, &point);
    EXPECT_EQ(point, (POINT{5, 5}));
}

namespace {

WNDCLASS MakeStandardProbe() {
    WNDCLASS info;
    info.lpfnWndProc = DefWindowProc;
    info.lpszClassName = "StandardProbe";
    return info;
}

} // namespace

TEST_F(UserTest, StandardClassesComeBackAfterAResetAndAreNotCounted) {
    static const bool added = AddStandardClass(MakeStandardProbe);
    ASSERT_TRUE(added);
    desktop::Reset(); // takes every class the tests registered along
    EXPECT_EQ(LiveObjects(), std::vector<std::string>{});
    RegisterProbes();
    form = Make("Probe", "form", WS_VISIBLE, 0, 0, 200, 100, {});
    EXPECT_FALSE(UnregisterClass("standardprobe", {}));
    const HWND child = Make("STANDARDPROBE", "child", WS_VISIBLE, 0, 0, 10, 10, form);
    EXPECT_TRUE(child);
}
