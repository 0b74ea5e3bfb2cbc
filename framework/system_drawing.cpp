// The drawing helpers that read the window manager: system colours and the places of windows.
#include "framework/drawing.h"

#include "framework/owners.h"

void Draw3DBorder(HWND window) {
    Draw3DBorderOn(GetParent(window), window, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void Draw3DBorderOn(HWND parent, HWND window, COLORREF light, COLORREF dark) {
    if (!window || !IsWindow(window) || !IsWindowVisible(window)) {
        return;
    }
    RECT rect;
    GetWindowRect(window, &rect);
    // GetWindowRect answers in screen coordinates, but the frame is painted through the parent's
    // DC, so both corners are turned into the parent's client coordinates.
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ScreenToClient(parent, &corners[0]);
    ScreenToClient(parent, &corners[1]);
    const WindowDC dc(parent);
    if (dc) {
        Paint3DFrame(dc.get(), {corners[0].x, corners[0].y, corners[1].x, corners[1].y}, light, dark,
                     NewLook());
    }
}

COLORREF ResolveColor(COLORREF colour) {
    constexpr COLORREF kSystemColour = 0x80000000;
    // A top byte of exactly 0x80 marks a system colour, whose index is the low byte: 0x8000000F
    // becomes GetSysColor(15), while 0x00FF0000 comes back unchanged.
    return (colour & 0xFF000000) == kSystemColour ? GetSysColor(colour & 0xFF) : colour;
}
