// What the gauge, animation, bitmap, line and 3D look decorator share: their window style and the Click
// and DblClick of their own.
#pragma once

#include "abi/vbapi.h"
#include "platform/gdi.h"
#include "platform/user.h"

// 0x0020 is a bit of the class's own, which nothing reads.
constexpr DWORD kGraphicWindowStyle = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | 0x0020;

// Raised by the control itself, on the press and on a double click.
inline constexpr EVENTINFO kClickEvent{"Click", 0, 0, nullptr, nullptr, 0};
inline constexpr EVENTINFO kDblClickEvent{"DblClick", 0, 0, nullptr, nullptr, 0};
enum GraphicEvent : WORD { kEventClick = 0, kEventDblClick = 1 };

// WM_LBUTTONDOWN raises Click and WM_LBUTTONDBLCLK DblClick; both go on to the host afterwards.
inline void FireClickEvent(HCTL control, UINT message) {
    VBFireEvent(control, message == WM_LBUTTONDBLCLK ? kEventDblClick : kEventClick, nullptr);
}
