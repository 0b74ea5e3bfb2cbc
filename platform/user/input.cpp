// Focus, capture and the keyboard's state; the characters of a US keyboard.
#include "platform/user/keyboard.h"
#include "platform/user/state.h"

#include <array>

namespace user {
namespace {

// Holds one record of the focus, the capture and the state of each key, and translates between
// keys and characters. SetKey changes the key bytes that KeyIsDown, GetKeyState and the Caps Lock
// test in CharacterOf read. SetFocus tells the old and the new window of a change, and its
// handlers may themselves move the focus. WindowGoing has to run while the window can still be
// found, or its parent could not take over the focus. CharacterOf and VkKeyScan share the
// character tables, one reading them by key and the other by character.
struct InputState {
    HWND focus;
    HWND capture;
    std::array<BYTE, 256> keys{}; // bit 7: down, bit 0: toggled
};

InputState& Input() {
    static InputState state;
    return state;
}

// The characters above the digits, from '0' to '9', with Shift.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct Punctuation {
    WORD key;
    char plain;
    char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {0xBA, ';', ':'},  {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
    {0xBE, '.', '>'},  {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
    {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};

bool IsAncestorOrSelf(HWND ancestor, HWND window) {
    return window == ancestor || IsChild(ancestor, window);
}

} // namespace

void WindowGoing(HWND window) {
    InputState& input = Input();
    if (input.capture && IsAncestorOrSelf(window, input.capture)) {
        SendMessage(input.capture, WM_CANCELMODE, 0, 0);
        // The handler may have released the capture, moved it elsewhere or ignored the message;
        // only a capture still inside the going window is cleared by force.
        if (input.capture && IsAncestorOrSelf(window, input.capture)) {
            input.capture = {};
        }
    }
    if (input.focus && IsAncestorOrSelf(window, input.focus)) {
        // The focus falls back to the parent, unless that is going too.
        const Window* going = Find(window);
        const Window* parent = going != nullptr ? Find(going->parent) : nullptr;
        const bool fallback = parent != nullptr && !parent->destroying && IsWindowVisible(parent->handle) &&
                              IsWindowEnabled(parent->handle);
        SetFocus(fallback ? parent->handle : HWND{});
    }
}

void ResetInput() {
    Input() = {};
}

void SetKey(WORD key, bool down) {
    BYTE& state = Input().keys[key & 0xFF];
    // The toggle bit flips only when a key goes from up to down, so a held key that repeats leaves
    // it alone. From 0x00, down gives 0x81, down again keeps 0x81, up gives 0x01 and the next down
    // 0x80.
    if (down && !(state & 0x80)) {
        state ^= 0x01;
    }
    state = static_cast<BYTE>(down ? state | 0x80 : state & ~0x80);
}

bool KeyIsDown(WORD key) {
    return (Input().keys[key & 0xFF] & 0x80) != 0;
}

int CharacterOf(WORD key, bool shift, bool control) {
    if (key >= 'A' && key <= 'Z') {
        if (control) {
            // Shift makes no difference here: 'C' gives 67 - 65 + 1 = 3 either way.
            return key - 'A' + 1;
        }
        const bool capital = Input().keys[VK_CAPITAL] & 0x01;
        // Shift and Caps Lock cancel each other, so with both on 'A' gives 'a'.
        return shift != capital ? key : key - 'A' + 'a';
    }
    if (control) {
        switch (key) {
        case VK_RETURN:
            return '\n';
        case VK_BACK:
            return 0x7F;
        case VK_ESCAPE:
            return 27;
        case VK_SPACE:
            return ' ';
        case 0xDB:
            return 27;
        case 0xDC:
            return 28;
        case 0xDD:
            return 29;
        default:
            return -1;
        }
    }
    if (key >= '0' && key <= '9') {
        return shift ? kShiftedDigits[key - '0'] : key;
    }
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9) {
        return '0' + (key - VK_NUMPAD0);
    }
    switch (key) {
    case VK_SPACE:
        return ' ';
    case VK_RETURN:
        return 13;
    case VK_ESCAPE:
        return 27;
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return '.';
    case VK_DIVIDE:
        return '/';
    default:
        break;
    }
    for (const Punctuation& each : kPunctuation) {
        if (each.key == key) {
            return shift ? each.shifted : each.plain;
        }
    }
    return -1;
}

} // namespace user

using namespace user;

HWND SetFocus(HWND window) {
    InputState& input = Input();
    const HWND old = input.focus;
    if (window == old || (window && Find(window) == nullptr)) {
        return old;
    }
    // Cleared before WM_KILLFOCUS, so that a focus set by its handler shows up in the test below.
    input.focus = {};
    if (old) {
        SendMessage(old, WM_KILLFOCUS, window.value, 0);
    }
    // The handler may have destroyed the new window or given the focus to another; then its
    // outcome stands.
    if (window && Find(window) != nullptr && !input.focus) {
        input.focus = window;
        SendMessage(window, WM_SETFOCUS, old.value, 0);
    }
    return old;
}

HWND GetFocus() {
    return Find(Input().focus) != nullptr ? Input().focus : HWND{};
}

HWND SetCapture(HWND window) {
    const HWND old = GetCapture();
    if (Find(window) != nullptr) {
        Input().capture = window;
    }
    return old;
}

void ReleaseCapture() {
    Input().capture = {};
}

HWND GetCapture() {
    return Find(Input().capture) != nullptr ? Input().capture : HWND{};
}

SHORT GetKeyState(int virtualKey) {
    const BYTE state = Input().keys[static_cast<std::size_t>(virtualKey) & 0xFF];
    // 0xFF80 sets the sign bit of the SHORT, so a key that is down reads as negative: 0x81 gives
    // 0xFF81.
    return static_cast<SHORT>(((state & 0x80) ? 0xFF80 : 0) | (state & 0x01));
}

// The low byte of the result is the key, the high byte the shift state: 1 for Shift, 2 for
// Control. -1 means that no key was found.
SHORT VkKeyScan(char c) {
    const auto byte = static_cast<unsigned char>(c);
    constexpr int kShift = 0x100;
    constexpr int kControl = 0x200;
    if (byte >= 'a' && byte <= 'z') {
        return static_cast<SHORT>(byte - 'a' + 'A');
    }
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<SHORT>(kShift | byte);
    }
    if (byte >= '0' && byte <= '9') {
        return static_cast<SHORT>(byte);
    }
    // These cases must come before the Control range below, which would claim 8, 9, 10 and 13 as
    // Control with H, I, J and M.
    switch (byte) {
    case ' ':
        return VK_SPACE;
    case 8:
        return VK_BACK;
    case 9:
        return VK_TAB;
    case 13:
        return VK_RETURN;
    case 27:
        return VK_ESCAPE;
    case 10:
        return static_cast<SHORT>(kControl | VK_RETURN);
    case '*':
        return static_cast<SHORT>(kShift | '8');
    default:
        break;
    }
    if (byte >= 1 && byte <= 26) {
        return static_cast<SHORT>(kControl | (byte - 1 + 'A'));
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (kShiftedDigits[digit] == c) {
            return static_cast<SHORT>(kShift | ('0' + digit));
        }
    }
    for (const Punctuation& each : kPunctuation) {
        if (each.plain == c) {
            return static_cast<SHORT>(each.key);
        }
        if (each.shifted == c) {
            return static_cast<SHORT>(kShift | each.key);
        }
    }
    return -1;
}
