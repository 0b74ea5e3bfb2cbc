// The caret: one for the desktop, drawn by the program over the owner's framebuffer.
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user/state.h"

namespace user {
namespace {

struct Caret {
    HWND owner;
    int width = 0;
    int height = 0;
    POINT position; // the owner's client coordinates
    int hidden = 1; // created hidden; ShowCaret and HideCaret count
    Tally alive{"caret"};
};

Caret& TheCaret() {
    static Caret caret;
    return caret;
}

void Destroy() {
    Caret& caret = TheCaret();
    if (caret.owner) {
        caret.alive.Remove();
    }
    caret.owner = {};
    caret.hidden = 1;
}

} // namespace

void CaretOwnerGoing(HWND window) {
    if (TheCaret().owner == window) {
        Destroy();
    }
}

void ResetCaret() {
    Destroy();
}

} // namespace user

using namespace user;

void CreateCaret(HWND window, HBITMAP shape, int width, int height) {
    if (Find(window) == nullptr) {
        return;
    }
    Destroy();
    Caret& caret = TheCaret();
    caret.owner = window;
    // A bitmap gives the caret its size (1 is the grey caret, which takes the sizes given); 0 for a
    // size means the border's.
    BITMAP picture;
    if (shape.value > 1 && GetObject(shape, sizeof picture, &picture) == sizeof picture) {
        width = picture.bmWidth;
        height = picture.bmHeight;
    }
    caret.width = width > 0 ? width : GetSystemMetrics(SM_CXBORDER);
    caret.height = height > 0 ? height : GetSystemMetrics(SM_CYBORDER);
    caret.position = {};
    caret.hidden = 1;
    caret.alive.Add();
}

void DestroyCaret() {
    Destroy();
}

void ShowCaret(HWND window) {
    Caret& caret = TheCaret();
    if (caret.owner && (!window || window == caret.owner) && caret.hidden > 0) {
        --caret.hidden;
    }
}

void HideCaret(HWND window) {
    Caret& caret = TheCaret();
    if (caret.owner && (!window || window == caret.owner)) {
        ++caret.hidden;
    }
}

void SetCaretPos(int x, int y) {
    TheCaret().position = {x, y};
}

namespace desktop {

bool GetCaret(HWND topLevel, RECT* rect) {
    const Caret& caret = TheCaret();
    Window* owner = Find(caret.owner);
    if (owner == nullptr || caret.hidden > 0 || !IsWindowVisible(caret.owner) ||
        TopLevelOf(owner)->handle != topLevel) {
        return false;
    }
    const POINT origin = ClientOriginOnSurface(*owner);
    RECT area = RectAt(origin.x + caret.position.x, origin.y + caret.position.y, caret.width, caret.height);
    area = Intersection(area, ClientRectOnSurface(*owner));
    if (IsRectEmpty(area)) {
        return false;
    }
    if (rect != nullptr) {
        *rect = area;
    }
    return true;
}

} // namespace desktop
