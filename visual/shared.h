// What several controls of this folder share: how a property change shows on the designer, and the
// hand cursor.
#pragma once

#include "framework/control.h"

// A property change shows at once on the designer, while the window is visible; a running program
// calls Refresh. Answers whether it invalidated the window.
inline bool RepaintAtDesignTime(HWND window, bool erase) {
    if (!window || !IsDesignTime() || !IsWindowVisible(window)) {
        return false;
    }
    InvalidateRect(window, nullptr, erase);
    return true;
}

// The picture button, the tab and the spin show the hand, cursor 158 of their own module, at run time
// while HandCursor is set. Answers whether it did, which ends WM_SETCURSOR.
inline bool ShowHandCursor(bool handCursor) {
    constexpr ResourceId kHandCursor = 158;
    if (IsDesignTime() || !handCursor) {
        return false;
    }
    SetCursor(LoadCursor(ModuleInstance(), MAKEINTRESOURCE(kHandCursor)));
    return true;
}
