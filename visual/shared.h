// What several controls of this folder share: the hand cursor.
#pragma once

#include "framework/control.h"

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
