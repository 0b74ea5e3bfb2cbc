// What the gauge, animation, bitmap, line and 3D look decorator share: their window style, the Click
// and DblClick of their own, and the clip that keeps what their painters overshoot off the form.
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

// Their DCs reach onto the form (CS_PARENTDC), and their painters overshoot the client on purpose:
// only the client may show what they draw.
inline void ClipToClient(HDC dc, HWND window) {
    RECT client;
    GetClientRect(window, &client);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
}
