// What several controls of this folder share: the flags of their own properties and the hand cursor.
#pragma once

#include "framework/control.h"

// A control's own property, unless its row says otherwise: stored, told, read and saved by the host.
constexpr DWORD kOwn = PF_fSetData | PF_fSetMsg | PF_fGetData | PF_fSaveData;
// One that the control is not told of: it reads the value when it needs it.
constexpr DWORD kStoredOnly = PF_fSetData | PF_fGetData | PF_fSaveData;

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
