// The outside world: the bell, message boxes and the clipboard, through the program's Shell.
#include "platform/user/shell.h"
#include "platform/kernel.h"
#include "platform/user/state.h"

#include <cstring>
#include <optional>

namespace user {
namespace {

// Connects message boxes, the beep and the text clipboard to callbacks that the program installs
// with SetShell, and falls back to built-in behaviour where a callback is not set. State lives in
// function-local statics reached through small accessors. Clipboard calls follow an order: open,
// then empty, set or get, then close; only the availability check works without opening. Text is
// kept as a string and copied into a global memory block when it is asked for.
struct World {
    desktop::Shell shell;
    SIZE screen{640, 480};
    POINT pointer;
    // A count rather than a flag, so that Modal stays true until the outermost of several nested
    // boxes has returned.
    int modal = 0; // message boxes up
};

World& TheWorld() {
    static World world;
    return world;
}

struct Clipboard {
    HWND owner;
    bool open = false;
    // No value means nothing was ever set, while an empty string means the clipboard was emptied.
    std::optional<std::string> text; // headless, or what was set since it was last read from outside
};

Clipboard& TheClipboard() {
    static Clipboard clipboard;
    return clipboard;
}

// GetClipboardData's block stays the clipboard's; it is made again each time the text is asked for.
HGLOBAL& Served() {
    static HGLOBAL block;
    return block;
}

// Clears the handle after freeing, so a second call does nothing.
void FreeServed() {
    if (Served()) {
        GlobalFree(Served());
        Served() = {};
    }
}

} // namespace

const desktop::Shell& TheShell() {
    return TheWorld().shell;
}

SIZE ScreenSize() {
    return TheWorld().screen;
}

POINT PointerPosition() {
    return TheWorld().pointer;
}

void SetPointerPosition(POINT screen) {
    TheWorld().pointer = screen;
}

bool Modal() {
    return TheWorld().modal > 0;
}

void ResetClipboard() {
    FreeServed();
    TheClipboard() = {};
}

} // namespace user

using namespace user;

namespace desktop {

void SetShell(Shell shell) {
    TheWorld().shell = std::move(shell);
}

} // namespace desktop

// Without a callback it answers IDOK at once and leaves the mouse capture alone.
int MessageBox(HWND, const char* text, const char* caption, UINT type) {
    World& world = TheWorld();
    if (!world.shell.messageBox) {
        return IDOK;
    }
    ReleaseCapture(); // the box takes the mouse
    ++world.modal;
    const int answer =
        world.shell.messageBox(caption != nullptr ? caption : "Error", text != nullptr ? text : "", type);
    --world.modal;
    return answer;
}

void MessageBeep(UINT) {
    if (TheWorld().shell.beep) {
        TheWorld().shell.beep();
    }
}

// Fails while the clipboard is open, even for the same owner, until CloseClipboard is called.
bool OpenClipboard(HWND owner) {
    Clipboard& clipboard = TheClipboard();
    if (clipboard.open) {
        return false;
    }
    clipboard.open = true;
    clipboard.owner = owner;
    return true;
}

bool CloseClipboard() {
    Clipboard& clipboard = TheClipboard();
    const bool wasOpen = std::exchange(clipboard.open, false);
    return wasOpen;
}

bool EmptyClipboard() {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open) {
        return false;
    }
    FreeServed();
    clipboard.text = std::string();
    if (TheShell().setClipboardText) {
        TheShell().setClipboardText({});
    }
    return true;
}

// Takes the block over only on success, and then frees it after copying the text, so the caller
// must not use it again. When null is returned the block still belongs to the caller.
HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open || format != CF_TEXT || !data) {
        return {};
    }
    const char* bytes = static_cast<const char*>(GlobalLock(data));
    if (bytes == nullptr) {
        return {};
    }
    const std::size_t size = GlobalSize(data);
    // Stops at the first zero byte, or at the block's size if there is none, so the read stays
    // inside the block.
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(data);
    GlobalFree(data); // the clipboard took it
    if (TheShell().setClipboardText) {
        // Must come before the move below, which gives the string away.
        TheShell().setClipboardText(text);
    }
    clipboard.text = std::move(text);
    return data;
}

HGLOBAL GetClipboardData(UINT format) {
    Clipboard& clipboard = TheClipboard();
    if (!clipboard.open || format != CF_TEXT) {
        return {};
    }
    std::string text;
    // An installed callback has the last word: if it reports no text, the stored copy is not used
    // instead.
    if (TheShell().getClipboardText) {
        if (!TheShell().getClipboardText(&text)) {
            return {};
        }
    } else if (clipboard.text) {
        text = *clipboard.text;
    } else {
        return {};
    }
    // Ends the life of the block returned by the previous call, so callers must copy the text
    // before asking again.
    FreeServed();
    // One byte more for the terminator: "abc" takes four bytes.
    Served() = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
    if (char* bytes = static_cast<char*>(GlobalLock(Served()))) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(Served());
    }
    return Served();
}

// Empty text counts as not available, although GetClipboardData would still serve it as an empty
// string.
bool IsClipboardFormatAvailable(UINT format) {
    if (format != CF_TEXT) {
        return false;
    }
    if (TheShell().getClipboardText) {
        std::string text;
        return TheShell().getClipboardText(&text) && !text.empty();
    }
    return TheClipboard().text && !TheClipboard().text->empty();
}

void InflateRect(RECT* rect, int dx, int dy) {
    if (rect != nullptr) {
        *rect = Inset(*rect, -dx, -dy);
    }
}
