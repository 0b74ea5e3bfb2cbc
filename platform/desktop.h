// The desktop: what the host and the program see of the ground, and never a control. It owns the
// framebuffers of the top-level windows, takes input as a real pointer and keyboard would give it,
// moves the clock and reaches the outside world (a bell, message boxes, the clipboard, the cursor)
// through a Shell that the program supplies.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

// ---- The outside world ---------------------------------------------------------------------------

// A cursor as pixels, for the program to show.
struct CursorImage {
    int width = 0;
    int height = 0;
    POINT hotSpot;
    std::span<const std::uint32_t> argb; // width x height, rows top down, straight alpha
};

// What the desktop asks of the program. Every member may stay empty: headless, a message box answers
// IDOK at once, the bell is silent and the clipboard is private to the process.
struct Shell {
    std::function<void()> beep;
    // Runs modally: it returns the button chosen. No message reaches a window meanwhile.
    std::function<int(const char* caption, const char* text, UINT type)> messageBox;
    std::function<void(const CursorImage&)> setCursor;
    // Windows-1252 text in both directions.
    std::function<void(const std::string&)> setClipboardText;
    std::function<bool(std::string*)> getClipboardText;
    // A top-level window's framebuffer changed.
    std::function<void(HWND topLevel)> framebufferChanged;
};

void SetShell(Shell shell);

// ---- Set-up --------------------------------------------------------------------------------------

// The desktop starts with a 640 by 480 screen, the clock at 0 and the standard classes registered.
// Tears down every window and timer that is left; what was alive before is reported by the census.
void Reset();

// ---- Time and delivery ---------------------------------------------------------------------------

// Delivers posted messages in order, then paints every invalid window back to front, until neither is
// left. Answers whether anything happened.
bool Settle();
// Moves the clock by that many milliseconds, posting WM_TIMER for each timer as it falls due and
// settling after each.
void AdvanceClock(DWORD milliseconds);
// Milliseconds until the next timer falls due; -1 when there is none.
long NextTimerDue();

// ---- Input ---------------------------------------------------------------------------------------
// Points are in the client coordinates of a top-level window. Routed as a real pointer's: to the
// capture, else to the window under the point that answers WM_NCHITTEST with other than HTTRANSPARENT;
// WM_SETCURSOR and WM_MOUSEACTIVATE first, as on the original machine.

enum class Button { Left, Right };
enum class MouseAction { Move, Down, Up, DoubleDown };
// A double click is only ever the caller's word: the desktop never makes one from two downs.
void Mouse(HWND topLevel, POINT point, MouseAction action, Button button = Button::Left);
void Wheel(HWND topLevel, POINT point, int notches); // up is positive

// A key goes to the focus: WM_KEYDOWN (WM_SYSKEYDOWN with Alt), then WM_CHAR for a key that types
// (made by the platform from the key and the shift state), then WM_KEYUP. The shift state is what
// KeyDown and KeyUp of VK_SHIFT, VK_CONTROL and VK_MENU left.
void KeyDown(WORD virtualKey);
void KeyUp(WORD virtualKey);
// A key whose characters a keyboard layout chose: as KeyDown, with WM_CHAR for each byte of `typed` in
// place of the one the platform would make; none when it is empty, as for a dead key.
void KeyDown(WORD virtualKey, std::string_view typed);
// The host sees every keyboard message before the focus does, as a dialog manager would: answering
// true swallows it (Tab between controls, mnemonics).
void SetKeyFilter(std::function<bool(HWND focus, UINT message, WPARAM wParam, LPARAM lParam)> filter);

// Text typed by the desktop's own input method: WM_CHAR alone for each byte.
void Type(std::string_view windows1252);

// Files dropped from outside at a point, as the File Manager would drop them: WM_QUERYDROPOBJECT to
// the window under the point and its parents until one answers non-zero, then WM_DROPFILES to it. A
// drop that nobody takes is ignored. Names are DOS paths. Answers whether it was taken.
bool DropFiles(HWND topLevel, POINT point, std::span<const std::string> dosPaths);

// ---- Framebuffers --------------------------------------------------------------------------------

// A top-level window's client area as 0x00RRGGBB pixels, rows top down. Valid until the next call
// into the platform.
struct Framebuffer {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels;
};
Framebuffer GetFramebuffer(HWND topLevel);

// The caret of that window, for the program to draw over the framebuffer; false while none shows.
bool GetCaret(HWND topLevel, RECT* caret);

} // namespace desktop
