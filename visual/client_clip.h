// The painting controls' DCs reach onto the form (CS_PARENTDC), and their painters overshoot the client
// area on purpose: only the client may show what they draw.
#pragma once

#include "platform/gdi.h"
#include "platform/user.h"

inline void ClipToClient(HDC dc, HWND window) {
    RECT client;
    GetClientRect(window, &client);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
}
