// The desktop: delivery, the clock, input as a real pointer and keyboard give it, drops and framebuffers.
#include "platform/desktop.h"
#include "platform/internal/classes.h"
#include "platform/internal/drop.h"
#include "platform/user/keyboard.h"
#include "platform/user/shell.h"
#include "platform/user/state.h"

#include <optional>
#include <string_view>
#include <utility>

using namespace user;

namespace desktop {
namespace {

// Paints that keep making more paint are cut off rather than hang the program.
constexpr int kMostPasses = 64;

std::function<bool(HWND, UINT, WPARAM, LPARAM)>& KeyFilter() {
    // A filter that answers true keeps the key from the window. An empty one lets every key
    // through.
    static std::function<bool(HWND, UINT, WPARAM, LPARAM)> filter;
    return filter;
}

// Set while a key goes down by the class that acted on it, so that it types nothing.
bool& CharacterTaken() {
    static bool taken = false;
    return taken;
}

// A disabled window takes no input, nor does any window inside one, even where it holds the focus.
bool TakesInput(HWND window) {
    // Climbs from the window through its parents; one disabled ancestor is enough to refuse.
    for (; window; window = GetParent(window)) {
        if (!IsWindowEnabled(window)) {
            return false;
        }
    }
    return true;
}

// Through the filter to the window; answers whether the window got it.
bool DeliverKey(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The filter comes first, so it also sees keys that have no focus window or a disabled one. It
    // may destroy the window, hence the IsWindow check after it.
    if (KeyFilter() && KeyFilter()(window, message, wParam, lParam)) {
        return false;
    }
    if (!IsWindow(window) || !TakesInput(window)) {
        return false;
    }
    SendMessage(window, message, wParam, lParam);
    return true;
}

// Flags above the repeat count in a key message's lParam: Alt held, key already down before, key
// going up.
constexpr LPARAM kAltContext = LPARAM{1} << 29;
constexpr LPARAM kWasDown = LPARAM{1} << 30;
constexpr LPARAM kReleased = LPARAM{1} << 31;

// Read from the key state, so Mouse must record a button before it sends: a left press then
// carries MK_LBUTTON and its release does not.
WPARAM MouseKeys() {
    WPARAM keys = 0;
    keys |= KeyIsDown(VK_LBUTTON) ? MK_LBUTTON : 0;
    keys |= KeyIsDown(VK_RBUTTON) ? MK_RBUTTON : 0;
    keys |= KeyIsDown(VK_SHIFT) ? MK_SHIFT : 0;
    keys |= KeyIsDown(VK_CONTROL) ? MK_CONTROL : 0;
    return keys;
}

UINT ClientMessage(MouseAction action, Button button, HWND target) {
    const bool left = button == Button::Left;
    switch (action) {
    case MouseAction::Move:
        return WM_MOUSEMOVE;
    case MouseAction::Up:
        return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    case MouseAction::Down:
        return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case MouseAction::DoubleDown: {
        const Window* window = Find(target);
        // Without CS_DBLCLKS the second press of a double click arrives as an ordinary press.
        const bool doubles = window != nullptr && (window->windowClass->info.style & CS_DBLCLKS);
        return doubles ? (left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK)
                       : (left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN);
    }
    }
    return WM_NULL;
}

void SendToClient(HWND window, UINT message, POINT screen) {
    POINT client = screen;
    ScreenToClient(window, &client);
    // Each coordinate is cut to 16 bits. With the mouse captured it can be negative: -5 travels as
    // 0xFFFB and has to be read back as signed.
    SendMessage(window, message, MouseKeys(), MAKELONG(client.x, client.y));
}

// Deepest shown, enabled window under the point, whatever it answers to hit testing.
HWND DropTargetUnder(HWND parent, POINT screen) {
    const Window* window = Find(parent);
    // The children are listed topmost first, so the first one containing the point wins and the
    // search goes on inside it. A hidden or disabled child is passed over with everything in it.
    for (HWND child : window->children) {
        const Window* current = Find(child);
        RECT area;
        GetWindowRect(child, &area);
        if ((current->style & WS_VISIBLE) && !(current->style & WS_DISABLED) && PtInRect(area, screen)) {
            return DropTargetUnder(child, screen);
        }
    }
    return parent;
}

void ReportFramebuffers() {
    WindowList touched;
    // The touched windows are taken out before any callback runs. A callback may destroy a window
    // later in the list, so each is looked up again.
    TakeTouchedSurfaces(&touched.Items());
    for (HWND top : touched.Items()) {
        if (Find(top) != nullptr && TheShell().framebufferChanged) {
            TheShell().framebufferChanged(top);
        }
    }
}

} // namespace

void Reset() {
    // Windows go first: their handlers run while they are destroyed and may still set timers or
    // post messages, which the resets below then clear.
    while (!TopLevels().empty()) {
        const HWND top = TopLevels().front();
        if (!DestroyWindow(top)) {
            // A window that will not be destroyed is struck from the list by hand, or the loop
            // would never end.
            std::erase(TopLevels(), top);
        }
    }
    ResetTimers();
    ClearQueue();
    ResetInput();
    ResetScrollBars();
    ResetCaret();
    ResetClipboard();
    ResetCursor();
    ResetClasses();
    // Surfaces touched during the teardown are taken and dropped, so the next report does not name
    // them.
    WindowList forgotten;
    TakeTouchedSurfaces(&forgotten.Items());
}

// Delivers and paints until a pass finds nothing to do. Answers whether anything happened, and
// does nothing while a modal state lasts.
bool Settle() {
    if (Modal()) {
        return false;
    }
    bool happened = false;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        // Both steps run in each pass, since a delivered message can invalidate a window and a
        // paint can post a message.
        const bool delivered = DeliverPosted();
        const bool painted = PaintAll();
        if (!delivered && !painted) {
            break;
        }
        happened = true;
    }
    // Once, after the passes, so that a window painted in several of them is reported a single
    // time.
    ReportFramebuffers();
    return happened;
}

// Moves from timer to timer, so that each handler sees the time its timer was due. From 100,
// advancing 50 with a timer every 20, it stops at 120 and 140, then ends at 150.
void AdvanceClock(DWORD milliseconds) {
    const DWORD end = Now() + milliseconds;
    for (;;) {
        const long wait = TimeToNextTimer();
        // A negative wait means no timer. Comparing with the time left, in unsigned arithmetic,
        // still works when the clock wraps past its largest value.
        if (wait < 0 || static_cast<DWORD>(wait) > end - Now()) {
            break;
        }
        SetNow(Now() + static_cast<DWORD>(wait));
        PostDueTimers();
        Settle();
    }
    SetNow(end);
    Settle();
}

long NextTimerDue() {
    return TimeToNextTimer();
}

// The point is in the top-level window's client coordinates. The event goes to the capturing
// window if there is one, else to the window under the point, after the hit test and the cursor
// message.
void Mouse(HWND topLevel, POINT point, MouseAction action, Button button) {
    const Window* top = Find(topLevel);
    if (top == nullptr || Modal()) {
        return;
    }
    const POINT origin = ClientOriginOnScreen(*top);
    const POINT screen{origin.x + point.x, origin.y + point.y};
    // Pointer and button are recorded before any message goes out, so handlers that ask for them
    // see the new state.
    SetPointerPosition(screen);
    const bool down = action == MouseAction::Down || action == MouseAction::DoubleDown;
    if (action != MouseAction::Move) {
        SetKey(button == Button::Left ? VK_LBUTTON : VK_RBUTTON, down);
    }

    // A captured mouse skips the hit test, activation and cursor messages, and reaches its window
    // even from outside it. A scroll bar being dragged takes the event in the window's place.
    if (const HWND capture = GetCapture()) {
        const UINT message = ClientMessage(action, button, capture);
        if (ScrollBarTracking(capture)) {
            ScrollBarMouse(screen, message);
        } else {
            SendToClient(capture, message, screen);
        }
        return;
    }
    const HWND target = WindowUnder(topLevel, screen);
    if (!target) {
        return;
    }
    const UINT message = ClientMessage(action, button, target);
    // Hit codes can be negative, as HTTRANSPARENT is, so the result is read as a signed 16-bit
    // value.
    const auto hit = static_cast<SHORT>(SendMessage(target, WM_NCHITTEST, 0, MAKELONG(screen.x, screen.y)));
    if (down) {
        SendMessage(target, WM_MOUSEACTIVATE, topLevel.value, MAKELONG(hit, message));
    }
    SendMessage(target, WM_SETCURSOR, target.value, MAKELONG(hit, message));
    // Any of the messages above may have destroyed the target.
    if (!IsWindow(target)) {
        return;
    }
    // Outside the client area only moves and the left button are passed on, with screen
    // coordinates and the hit code: WM_LBUTTONDOWN, 0x201, becomes 0xA1. A right button there
    // sends nothing more.
    if (hit == HTCLIENT) {
        SendToClient(target, message, screen);
    } else if (button == Button::Left || action == MouseAction::Move) {
        // The non-client messages keep the client ones' order: WM_NCMOUSEMOVE is WM_MOUSEMOVE - 0x160.
        SendMessage(target, message - (WM_MOUSEMOVE - WM_NCMOUSEMOVE), static_cast<WPARAM>(hit),
                    MAKELONG(screen.x, screen.y));
    }
}

void Wheel(HWND topLevel, POINT point, int notches) {
    const Window* top = Find(topLevel);
    if (top == nullptr || Modal() || notches == 0) {
        return;
    }
    const POINT origin = ClientOriginOnScreen(*top);
    const POINT screen{origin.x + point.x, origin.y + point.y};
    // The wheel follows the focus; the window under the pointer gets it only when no window has
    // the focus.
    HWND target = GetFocus();
    if (!target) {
        target = WindowUnder(topLevel, screen);
    }
    // One notch is 120, so -2 notches send -240. The position stays in screen coordinates, unlike
    // the other client mouse messages.
    SendMessage(target, WM_MOUSEWHEEL, static_cast<WPARAM>(notches * 120), MAKELONG(screen.x, screen.y));
}

namespace {

// The key's WM_KEYDOWN, then its characters: those the layout typed when given, else the one that the
// key makes with the shift state.
void Press(WORD virtualKey, std::optional<std::string_view> typed) {
    if (Modal()) {
        return;
    }
    // Kept for a key pressed by a handler of this one.
    const bool outerTaken = std::exchange(CharacterTaken(), false);
    // Read before SetKey, or each press would look like a repeat.
    const bool wasDown = KeyIsDown(virtualKey);
    SetKey(virtualKey, true);
    const bool alt = KeyIsDown(VK_MENU);
    const bool control = KeyIsDown(VK_CONTROL);
    // Alt alone makes a system key. Alt with Control does not, as keyboards use that pair to type
    // characters.
    const bool system = alt && !control;
    // The low 1 is the repeat count. A repeated key with Alt held gives 0x60000001.
    const LPARAM lParam = 1 | (alt ? kAltContext : 0) | (wasDown ? kWasDown : 0);
    const HWND focus = GetFocus();
    const bool delivered = DeliverKey(focus, system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, lParam);
    // Takes this press's answer and puts back the outer one in a single step, ahead of the returns
    // below, so a nested press leaves the outer press's flag as it was.
    const bool taken = std::exchange(CharacterTaken(), outerTaken);
    if (!delivered || taken) {
        return;
    }
    const UINT typing = system ? WM_SYSCHAR : WM_CHAR;
    if (typed) {
        for (const char c : *typed) {
            // The key or an earlier character may have opened a modal state; the remaining
            // characters are then dropped.
            if (Modal()) {
                return;
            }
            // The characters go to the window that had the focus when the key went down, even if
            // its handler moved the focus. The cast keeps a byte such as 0xE9 at 233 and not
            // negative.
            DeliverKey(focus, typing, static_cast<unsigned char>(c), lParam);
        }
        return;
    }
    const int character = CharacterOf(virtualKey, KeyIsDown(VK_SHIFT), control);
    // A negative character means the key types nothing. Control with Alt types only what the
    // caller supplied.
    if (character >= 0 && !(alt && control)) {
        DeliverKey(focus, typing, static_cast<WPARAM>(character), lParam);
    }
}

} // namespace

void KeyDown(WORD virtualKey) {
    Press(virtualKey, std::nullopt);
}

void KeyDown(WORD virtualKey, std::string_view typed) {
    // An empty text is not the same as none: it types nothing, while the other overload works out
    // the character itself.
    Press(virtualKey, typed);
}

void KeyUp(WORD virtualKey) {
    if (Modal()) {
        return;
    }
    SetKey(virtualKey, false);
    // Alt is already recorded as up when it is the key released, so it is tested by name; its own
    // release still goes out as WM_SYSKEYUP.
    const bool alt = KeyIsDown(VK_MENU) || virtualKey == VK_MENU;
    const bool system = alt && !KeyIsDown(VK_CONTROL);
    const LPARAM lParam = 1 | (alt ? kAltContext : 0) | kWasDown | kReleased;
    DeliverKey(GetFocus(), system ? WM_SYSKEYUP : WM_KEYUP, virtualKey, lParam);
}

void SetKeyFilter(std::function<bool(HWND focus, UINT message, WPARAM wParam, LPARAM lParam)> filter) {
    KeyFilter() = std::move(filter);
}

// Sends characters alone, without key-down messages or changes to the key state. The focus is
// asked for each one, so a handler that moves it sends the rest elsewhere.
void Type(std::string_view windows1252) {
    for (char c : windows1252) {
        if (Modal()) {
            return;
        }
        DeliverKey(GetFocus(), WM_CHAR, static_cast<unsigned char>(c), 1);
    }
}

bool DropFiles(HWND topLevel, POINT point, std::span<const std::string> dosPaths) {
    const Window* top = Find(topLevel);
    if (top == nullptr || Modal() || !(top->style & WS_VISIBLE)) {
        return false;
    }
    const POINT origin = ClientOriginOnScreen(*top);
    const POINT screen{origin.x + point.x, origin.y + point.y};
    // Only the client area accepts drops; a point outside it is refused before any window is
    // asked.
    if (!PtInRect(RectAt(origin.x, origin.y, Width(top->client), Height(top->client)), screen)) {
        return false;
    }
    // Starts at the deepest window under the point and climbs until one accepts, so a form can
    // take files dropped on a child that refuses them.
    for (HWND window = DropTargetUnder(topLevel, screen); window; window = GetParent(window)) {
        if (SendMessage(window, WM_QUERYDROPOBJECT, 0, 0) == 0) {
            continue;
        }
        // The window may have been destroyed while answering the query.
        if (!IsWindow(window)) {
            return false;
        }
        POINT client = screen;
        ScreenToClient(window, &client);
        // The drop gets its own list of the paths, and the point in the accepting window's client
        // coordinates.
        const HDROP drop = CreateDrop({client, {dosPaths.begin(), dosPaths.end()}, window});
        if (!drop) {
            return false;
        }
        SendMessage(window, WM_DROPFILES, drop.value, 0);
        return true;
    }
    return false;
}

Framebuffer GetFramebuffer(HWND topLevel) {
    const Window* window = Find(topLevel);
    // A window without a surface gives an empty framebuffer, as an unknown one does.
    if (window == nullptr || !window->surface) {
        return {};
    }
    Surface& surface = *window->surface;
    // Refers to the surface's own pixels by pointer and count; take it afresh after anything that
    // may replace the surface or destroy the window.
    return {surface.width, surface.height, {surface.Pixels(), surface.pixels.size()}};
}

} // namespace desktop

void TakeKeyCharacter() {
    // Has effect only during a key-down message: Press clears the flag before sending and reads it
    // straight afterwards.
    desktop::CharacterTaken() = true;
}
