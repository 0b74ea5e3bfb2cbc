// The drawing helpers that read the window manager: system colours and the places of windows.
#include "framework/drawing.h"

#include "framework/owners.h"

void Draw3DBorder(HWND window) {
    if (!window || !IsWindow(window) || !IsWindowVisible(window)) {
        return;
    }
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    RECT rect;
    GetWindowRect(window, &rect);
    const HWND parent = GetParent(window);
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
    return (colour & 0xFF000000) == kSystemColour ? GetSysColor(colour & 0xFF) : colour;
}
