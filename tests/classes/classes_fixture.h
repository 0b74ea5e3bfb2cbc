// Windows of the standard classes on a form that logs what they tell it and draws what they ask.
#pragma once

#include "platform/census.h"
#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace classes_test {

// A notification or an owner-draw request, as the form received it.
struct Event {
    UINT message = 0;
    WORD code = 0; // WM_COMMAND's notification
    // Null for WM_MEASUREITEM, whose structure names no window.
    HWND from;
    UINT type = 0; // the rest: WM_DRAWITEM's and WM_MEASUREITEM's
    UINT itemID = 0;
    UINT action = 0;
    UINT state = 0;
    RECT rect;
    DWORD data = 0;
    COLORREF erased = 0; // the pixel inside the item's corner before the form drew it
};

// What the form paints for an owner-drawn item; a focus rectangle is drawn by inverting.
constexpr COLORREF kItemColor = RGB(255, 255, 255);
constexpr COLORREF kSelectedColor = RGB(0, 0, 128);
constexpr COLORREF kListBackground = RGB(0, 128, 0);
constexpr COLORREF kFormColor = RGB(192, 192, 192);

// What the form remembers and how a test can steer it. The callbacks run inside the control's
// SendMessage, so they may act on the control while it is still waiting for the answer.
struct Form {
    std::vector<Event> events;
    // Gives 16 for each item unless a test replaces it, which has to happen before the control
    // that asks is created.
    std::function<UINT(const MEASUREITEMSTRUCT&)> measure = [](const MEASUREITEMSTRUCT&) { return 16; };
    std::function<void(const Event&)> onCommand;
    std::function<void(const DRAWITEMSTRUCT&)> onDraw; // after the form drew the item
    HBRUSH listBrush;
};

// Links the plain window procedure to the running test. It is set from SetUp to the end of
// TearDown, and the procedure uses it without a null check.
inline Form* form = nullptr;

inline LRESULT FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        // Win16 packing: the notification is the high word of lParam and the control's handle the
        // low word, while Win32 puts the code in wParam.
        Event event{message, HIWORD(lParam), HWND{LOWORD(lParam)}};
        form->events.push_back(event);
        if (form->onCommand) {
            // The handler gets the local copy, so it stays valid even if the handler empties or
            // grows the log.
            form->onCommand(event);
        }
        return 0;
    }
    case WM_MEASUREITEM: {
        auto* measure = FromLParam<MEASUREITEMSTRUCT>(lParam);
        Event event{message, 0, HWND{}, measure->CtlType, measure->itemID};
        form->events.push_back(event);
        measure->itemHeight = form->measure(*measure);
        return 1;
    }
    case WM_DRAWITEM: {
        const auto* draw = FromLParam<DRAWITEMSTRUCT>(lParam);
        Event event{message,         0,
                    draw->hwndItem,  draw->CtlType,
                    draw->itemID,    draw->itemAction,
                    draw->itemState, draw->rcItem,
                    draw->itemData};
        // Read before any painting below, so it tells what the control left as background.
        event.erased = GetPixel(draw->hDC, draw->rcItem.left + 1, draw->rcItem.top + 1);
        form->events.push_back(event);
        RECT item = draw->rcItem;
        // A focus rectangle is inverted onto the pixels, and a second one removes it. Filling here
        // would wipe out the item instead.
        if (draw->itemAction == ODA_FOCUS) {
            DrawFocusRect(draw->hDC, &item);
        } else {
            HBRUSH brush = CreateSolidBrush(draw->itemState & ODS_SELECTED ? kSelectedColor : kItemColor);
            FillRect(draw->hDC, &item, brush);
            // The brush must go at once, or the check for live objects in TearDown would report
            // it.
            DeleteObject(brush);
        }
        if (form->onDraw) {
            form->onDraw(*draw);
        }
        return 1;
    }
    case WM_CTLCOLOR:
        if (HIWORD(lParam) == CTLCOLOR_LISTBOX && form->listBrush) {
            // The control only borrows the brush; the fixture keeps it until TearDown.
            return form->listBrush.value;
        }
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

class ClassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop::Reset();
        // Has to precede CreateWindow, because messages can reach the procedure during creation.
        form = &form_;
        WNDCLASS formClass;
        formClass.lpfnWndProc = FormProcedure;
        formClass.hbrBackground = SysColorBrushRef(COLOR_BTNFACE);
        formClass.lpszClassName = "ClassesTestForm";
        RegisterClass(formClass);
        form_.listBrush = CreateSolidBrush(kListBackground);
        top_ = CreateWindow("ClassesTestForm", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300, HWND{}, 0,
                            HINSTANCE{}, nullptr);
        ASSERT_TRUE(top_);
        desktop::Settle();
    }

    void TearDown() override {
        // Destroying the form takes its children along, and it comes first: the list boxes may
        // still use the brush, and a class with open windows can't be unregistered.
        DestroyWindow(top_);
        DeleteObject(form_.listBrush);
        UnregisterClass("ClassesTestForm", HINSTANCE{});
        desktop::Settle();
        // A test that leaks an object fails here, even if its own checks passed.
        EXPECT_EQ(LiveObjects(), std::vector<std::string>{});
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{});
        desktop::Reset();
        // Comes last because destroying and settling above can still send messages to the form.
        form = nullptr;
    }

    // The place is relative to the parent, which is the form when none is given. Settling means
    // the first paint is already logged on return.
    HWND Child(const char* className, DWORD style, RECT place, WORD id = 1, HWND parent = HWND{}) {
        HWND window =
            CreateWindow(className, "", WS_CHILD | WS_VISIBLE | style, place.left, place.top, Width(place),
                         Height(place), parent ? parent : top_, id, HINSTANCE{}, nullptr);
        desktop::Settle();
        return window;
    }

    // Client points of a child, given to the top-level window as the pointer would be.
    void Mouse(HWND child, POINT point, desktop::MouseAction action, WPARAM keys = 0) {
        // Changes only the local copy. With a child at (10, 10), its point (5, 5) becomes (15, 15)
        // on the form.
        MapWindowPoints(child, top_, &point, 1);
        // Modifiers are held as real keys around the mouse event and released in reverse order.
        if (keys & MK_SHIFT) {
            desktop::KeyDown(VK_SHIFT);
        }
        if (keys & MK_CONTROL) {
            desktop::KeyDown(VK_CONTROL);
        }
        desktop::Mouse(top_, point, action);
        if (keys & MK_CONTROL) {
            desktop::KeyUp(VK_CONTROL);
        }
        if (keys & MK_SHIFT) {
            desktop::KeyUp(VK_SHIFT);
        }
        desktop::Settle();
    }

    // Settles after each half, so the pressed look is painted before the release arrives.
    void Click(HWND child, POINT point, WPARAM keys = 0) {
        Mouse(child, point, desktop::MouseAction::Down, keys);
        Mouse(child, point, desktop::MouseAction::Up, keys);
    }

    void Press(WORD key, WORD shift = 0) {
        if (shift) {
            desktop::KeyDown(shift);
        }
        desktop::KeyDown(key);
        desktop::KeyUp(key);
        if (shift) {
            desktop::KeyUp(shift);
        }
        desktop::Settle();
    }

    // The form's events of one kind (0 for all), which it then forgets.
    std::vector<Event> Take(UINT message = 0) {
        std::vector<Event> taken;
        std::vector<Event> kept;
        // Splits the log in two and keeps the order within both parts. With draw, command, draw
        // logged, taking WM_DRAWITEM returns two events and leaves the command.
        for (const Event& event : form_.events) {
            (message == 0 || event.message == message ? taken : kept).push_back(event);
        }
        form_.events = kept;
        return taken;
    }

    std::vector<WORD> TakeCodes() {
        std::vector<WORD> codes;
        // Codes of different controls come back in one sequence, without their senders.
        for (const Event& event : Take(WM_COMMAND)) {
            codes.push_back(event.code);
        }
        return codes;
    }

    // A pixel of the top-level window, at a child's client point.
    COLORREF Pixel(HWND child, POINT point) {
        MapWindowPoints(child, top_, &point, 1);
        desktop::Framebuffer frame = desktop::GetFramebuffer(top_);
        // Rows follow one another, so in a frame 400 wide the point (3, 2) is at index 803. The
        // point must lie inside the frame.
        std::uint32_t pixel = frame.pixels[static_cast<std::size_t>(point.y * frame.width + point.x)];
        // The frame keeps red in bits 16 to 23 while a COLORREF keeps it lowest, so 0x00112233
        // becomes RGB(0x11, 0x22, 0x33), which is 0x00332211.
        return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
    }

    Form form_;
    HWND top_;
};

} // namespace classes_test
