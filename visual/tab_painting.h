// The tab's painting: the three owner-draw entries. Each draws on the DRAWITEMSTRUCT's DC around its
// rectangle, from a copy of the values it needs. Some lines and pixels lie one column outside the
// rectangle: the tab's DC reaches its parent, so that the page edge runs on under the gaps between tabs.
#pragma once

#include "platform/gdi.h"
#include "platform/user.h"

struct TabLook {
    COLORREF face = 0;      // BackColor
    COLORREF flash = 0;     // FlashColor: the box behind the caption while the tab is held down
    COLORREF flashText = 0; // FlashTxtColor
    COLORREF foreColor = 0; // the standard ForeColor, a colour
    bool useSystemColors = false;
    bool active = false;
    bool firstLine = false; // front row
    bool firstRight = false;
    bool corners = false; // TabCorners
    int text3D = 0;       // an Effect3D
    HFONT font;           // 0 for the DC's own
    const char* caption = "";
};

// The whole tab.
void TabDrawItem(const TabLook& look, HWND window, const DRAWITEMSTRUCT& item);
// The held-down look, or the caption back to normal.
void TabDrawPressed(const TabLook& look, HWND window, const DRAWITEMSTRUCT& item);
// Inverts the focus rectangle, 5 pixels inside the item.
void TabDrawFocus(const DRAWITEMSTRUCT& item);
