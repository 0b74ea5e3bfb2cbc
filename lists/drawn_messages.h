// The messages that every owner-drawn list and combo box answers alike.
#pragma once

#include "framework/control.h"

#include <optional>

// The border, the font and the background brush, alike in every list and combo box: answers the
// message, or nothing for one that goes on (WM_NCPAINT among them, after the border).
template <class Record>
std::optional<LRESULT> DrawnBoxMessage(HCTL control, HWND window, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_NCPAINT:
        DrawBorder3DAtRunTime(window, Deref<Record>(control)->border3D != 0);
        return std::nullopt;
    case WM_SETFONT:
        Deref<Record>(control)->font = HFONT{wParam};
        return 0;
    case WM_GETFONT: {
        const HFONT font = Deref<Record>(control)->font; // a copy: the field is packed
        return font.value;
    }
    case WM_CTLCOLOR:
    case VBN_CTLCOLOR: {
        const HBRUSH background = Deref<Record>(control)->background;
        return background.value;
    }
    default:
        return std::nullopt;
    }
}
