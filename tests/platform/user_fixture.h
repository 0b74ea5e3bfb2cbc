// Windows with small procedures that log what they are sent, on a clean desktop.
#pragma once

#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/internal/classes.h"
#include "platform/internal/drop.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace probe {

// What a test wants a window to do with a message; answering false lets the default happen.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;

// What the window procedure and the tests share. Keys are handle values; key 0, which is no
// window, stands in names for the window now being created and in handlers for a handler that
// serves windows without their own.
struct State {
    std::vector<std::string> log;
    std::map<WORD, std::string> names;
    std::map<WORD, Handler> handlers;
    // A message missing here leaves no line in the log, so a test that waits for another one must
    // add it here, and to MessageName unless its number will do.
    std::vector<UINT> logged{
        WM_CREATE,          WM_DESTROY,     WM_NCCREATE,  WM_NCDESTROY,     WM_NCCALCSIZE, WM_SHOWWINDOW,
        WM_PARENTNOTIFY,    WM_PAINT,       WM_NCPAINT,   WM_ERASEBKGND,    WM_SETFOCUS,   WM_KILLFOCUS,
        WM_CANCELMODE,      WM_KEYDOWN,     WM_KEYUP,     WM_CHAR,          WM_SYSKEYDOWN, WM_SYSKEYUP,
        WM_SYSCHAR,         WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_SETCURSOR,  WM_MOUSEACTIVATE,
        WM_TIMER,           WM_VSCROLL,     WM_SIZE,      WM_MOVE,          WM_USER,       WM_ENABLE,
        WM_QUERYDROPOBJECT, WM_DROPFILES,   WM_MOUSEMOVE};
};

inline State& The() {
    static State state;
    return state;
}

inline std::string MessageName(UINT message) {
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
        {WM_PAINT, "WM_PAINT"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
        {WM_TIMER, "WM_TIMER"},
        {WM_VSCROLL, "WM_VSCROLL"},
        {WM_SIZE, "WM_SIZE"},
        {WM_MOVE, "WM_MOVE"},
        {WM_USER, "WM_USER"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_QUERYDROPOBJECT, "WM_QUERYDROPOBJECT"},
        {WM_DROPFILES, "WM_DROPFILES"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
    };
    const auto found = names.find(message);
    return found != names.end() ? found->second : std::to_string(message);
}

// Logs first, then asks a handler, then falls back to DefWindowProc, so a message is logged even
// when a handler swallows it. A window's own handler replaces the one under key 0 and is not
// chained to it: when it answers false, the default procedure is next.
inline LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    State& state = The();
    const auto logged = std::find(state.logged.begin(), state.logged.end(), message) != state.logged.end();
    if (logged) {
        auto name = state.names.find(window.value);
        if (name == state.names.end()) {
            name = state.names.find(0); // still being created
        }
        state.log.push_back((name != state.names.end() ? name->second : "?") + " " + MessageName(message));
    }
    auto handler = state.handlers.find(window.value);
    if (handler == state.handlers.end()) {
        handler = state.handlers.find(0); // for any window
    }
    if (handler != state.handlers.end()) {
        // Stays 0 when a handler answers true without writing a result.
        LRESULT answer = 0;
        if (handler->second(window, message, wParam, lParam, &answer)) {
            return answer;
        }
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace probe

constexpr std::uint32_t kFace = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

class UserTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop::Reset();
        // Assigning a fresh State also restores the default list of logged messages. It comes
        // before Make, so the log already holds the form's creation messages when a test begins.
        probe::The() = {};
        RegisterProbes();
        form = Make("Probe", "form", WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 100, {});
    }

    void TearDown() override {
        // The window goes before its class, as a class with live windows can't be unregistered.
        // Handlers are still installed and run for the destruction messages after the test's
        // locals are gone, so one that captures by reference may touch them only for messages that
        // can't come now.
        DestroyWindow(form);
        for (const char* name : {"Probe", "Paper", "Clicks", "Reach"}) {
            UnregisterClass(name, {});
        }
        // Asked before Reset, which frees objects such as the clipboard's block and would hide a
        // leak.
        EXPECT_EQ(LiveObjects(), std::vector<std::string>{});
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{});
        desktop::Reset();
        desktop::SetShell({});
        desktop::SetKeyFilter({});
        probe::The() = {};
    }

    static void RegisterProbes() {
        Register("Probe", 0, SysColorBrushRef(COLOR_BTNFACE));
        Register("Paper", 0, SysColorBrushRef(COLOR_WINDOW));
        Register("Clicks", CS_DBLCLKS, SysColorBrushRef(COLOR_WINDOW));
        Register("Reach", CS_PARENTDC, SysColorBrushRef(COLOR_WINDOW));
    }

    static void Register(const char* name, UINT style, HBRUSH background) {
        WNDCLASS info;
        info.style = style;
        info.lpfnWndProc = probe::Procedure;
        info.cbWndExtra = 16;
        info.hbrBackground = background;
        info.lpszClassName = name;
        // A fatal assertion returns from this function only; SetUp still goes on to create the
        // form.
        ASSERT_TRUE(RegisterClass(info));
    }

    // Messages sent during CreateWindow carry a handle that is not yet in names, so Procedure
    // reads the entry under 0. It is erased afterwards, or a later unknown window would be logged
    // under this name.
    static HWND Make(const char* className, const std::string& name, DWORD style, int x, int y, int cx,
                     int cy, HWND parent, WORD id = 0) {
        // The name is known before the first message arrives: a handle is the next free one.
        probe::State& state = probe::The();
        state.names[0] = name;
        const HWND window = CreateWindow(className, name.c_str(), style | (parent ? WS_CHILD : 0), x, y, cx,
                                         cy, parent, id, {}, nullptr);
        state.names.erase(0);
        if (window) {
            state.names[window.value] = name;
        }
        return window;
    }

    // A style passed here replaces WS_VISIBLE, so a visible window with a border needs WS_VISIBLE
    // | WS_BORDER.
    HWND Child(const std::string& name, int x, int y, int cx, int cy, DWORD style = WS_VISIBLE,
               const char* className = "Paper") {
        return Make(className, name, style, x, y, cx, cy, form);
    }

    static void On(HWND window, probe::Handler handler) {
        probe::The().handlers[window.value] = std::move(handler);
    }

    static std::vector<std::string> TakeLog() { return std::exchange(probe::The().log, {}); }

    // Only the lines about these messages.
    static std::vector<std::string> TakeLog(std::initializer_list<UINT> messages) {
        std::vector<std::string> lines;
        // Empties the whole log, so lines about other messages are lost to later calls. The result
        // keeps the log's order, not that of the list.
        for (const std::string& line : TakeLog()) {
            for (UINT message : messages) {
                // The space makes the whole message name match: without it, a message shown as 5
                // would match a line ending in 15.
                if (line.ends_with(" " + probe::MessageName(message))) {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }

    std::uint32_t Pixel(int x, int y) const {
        const desktop::Framebuffer frame = desktop::GetFramebuffer(form);
        // Rows lie one after another: at a width of 200, (3, 2) is index 403. The point must lie
        // inside the frame, as nothing here checks it.
        return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
    }

    HWND form;
};
