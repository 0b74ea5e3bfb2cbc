// The tab's painting. The outline, the page edge and the corners are lists of lines and pixels, one
// list for each look: one-pixel edges on the newer versions, two-pixel ones before.
#include "visual/tab_painting.h"

#include "framework/drawing.h"
#include "framework/owners.h"
#include "framework/patterns.h"
#include "visual/edge_points.h"

#include <cstring>
#include <span>

namespace {

// ---- Colours -------------------------------------------------------------------------------------

struct Palette {
    COLORREF text;
    COLORREF light;
    COLORREF dark;
    COLORREF face;
};

// A disabled caption is grey, or light grey when grey is its colour anyway.
Palette PaletteOf(const TabLook& look, HWND window) {
    const bool enabled = IsWindowEnabled(window);
    if (look.useSystemColors) {
        return {GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT), GetSysColor(COLOR_BTNHIGHLIGHT),
                GetSysColor(COLOR_BTNSHADOW), look.face};
    }
    const COLORREF text = enabled ? look.foreColor : (look.foreColor == kGrey ? kLightGrey : kGrey);
    return {text, kWhite, kGrey, look.face};
}

// ---- Lines and pixels ----------------------------------------------------------------------------

struct TabPixel {
    Ink ink;
    At x, y;
};

// clang-format off
constexpr EdgeLine kOutlineNew[] = {
    {Ink::Light, L + 1, T + 0, R - 1, T + 0, 1}, // top, outer
    {Ink::Light, L + 1, T + 1, R - 1, T + 1, 1}, // top, inner
    {Ink::Black, R - 1, T + 3, R - 1, B + 0, 1}, // right, outer
    {Ink::Dark,  R - 2, T + 1, R - 2, B + 0, 1}, // right, inner
    {Ink::Light, L + 0, T + 1, L + 0, B + 0, 1}, // left, outer
    {Ink::Light, L + 1, T + 1, L + 1, B - 1, 1}, // left, inner
};
constexpr EdgeLine kOutlineOld[] = {
    {Ink::Black, L + 1, T + 0, R - 1, T + 0, 1},
    {Ink::Light, L + 2, T + 2, R - 2, T + 2, 2},
    {Ink::Black, R - 1, T + 1, R - 1, B + 0, 1},
    {Ink::Dark,  R - 2, T + 2, R - 2, B + 0, 2},
    {Ink::Black, L + 0, T + 1, L + 0, B + 0, 1},
    {Ink::Light, L + 2, T + 2, L + 2, B - 1, 2},
};

// The top edge of the page along the bottom of an inactive front-row tab, one column beyond its left.
constexpr EdgeLine kPageEdgeNew[] = {
    {Ink::Face,  L - 1, B - 2, R + 0, B - 2, 1},
    {Ink::Light, L - 1, B - 1, R + 0, B - 1, 1},
};
constexpr EdgeLine kPageEdgeOld[] = {
    {Ink::Black, L - 1, B - 3, R + 0, B - 3, 1},
    {Ink::Light, L - 1, B - 1, R + 0, B - 1, 2},
};

// Where the page edge ends, under the rightmost tab of the front row.
constexpr TabPixel kPageEndNew[] = {
    {Ink::Black, R - 1, B - 2}, {Ink::Black, R - 1, B - 1},
    {Ink::Dark,  R - 2, B - 2}, {Ink::Dark,  R - 2, B - 1},
};
constexpr TabPixel kPageEndOld[] = {
    {Ink::Dark, R - 1, B - 2}, {Ink::Dark, R - 1, B - 1},
};

// Bevelled top corners.
constexpr TabPixel kCornersNew[] = {
    {Ink::Face, L + 0, T + 0}, {Ink::Face, L + 1, T + 0}, {Ink::Face, L + 1, T + 1}, {Ink::Face, L + 0, T + 1},
    {Ink::Face, R + 0, T + 0}, {Ink::Face, R + 0, T + 1},
};
constexpr TabPixel kCornersOld[] = {
    {Ink::Face,  L + 0, T + 0}, {Ink::Face,  L + 1, T + 0}, {Ink::Face,  L + 2, T + 0}, {Ink::Face,  L + 3, T + 0},
    {Ink::Face,  L + 0, T + 1}, {Ink::Face,  L + 0, T + 2}, {Ink::Face,  L + 0, T + 3},
    {Ink::Face,  L + 1, T + 1}, {Ink::Face,  L + 1, T + 2}, {Ink::Face,  L + 2, T + 1},
    // the left bevel
    {Ink::Black, L + 4, T + 0}, {Ink::Black, L + 3, T + 1}, {Ink::Black, L + 2, T + 2}, {Ink::Black, L + 1, T + 3},
    {Ink::Black, L + 0, T + 4},
    {Ink::Light, L + 2, T + 3}, {Ink::Light, L + 3, T + 2}, {Ink::Light, L + 3, T + 3},
    {Ink::Face,  R - 0, T + 0}, {Ink::Face,  R - 1, T + 0}, {Ink::Face,  R - 2, T + 0}, {Ink::Face,  R - 3, T + 0},
    {Ink::Face,  R - 4, T + 0},
    {Ink::Face,  R - 0, T + 1}, {Ink::Face,  R - 0, T + 2}, {Ink::Face,  R - 0, T + 3}, {Ink::Face,  R - 0, T + 4},
    {Ink::Face,  R - 0, T + 5},
    {Ink::Face,  R - 1, T + 1}, {Ink::Face,  R - 1, T + 2}, {Ink::Face,  R - 1, T + 3}, {Ink::Face,  R - 1, T + 4},
    {Ink::Face,  R - 2, T + 1}, {Ink::Face,  R - 2, T + 2}, {Ink::Face,  R - 2, T + 3},
    {Ink::Face,  R - 3, T + 2}, {Ink::Face,  R - 3, T + 3}, {Ink::Face,  R - 3, T + 1},
    // the right bevel, six pixels long
    {Ink::Black, R - 5, T + 0}, {Ink::Black, R - 4, T + 1}, {Ink::Black, R - 3, T + 2}, {Ink::Black, R - 2, T + 3},
    {Ink::Black, R - 1, T + 4}, {Ink::Black, R - 0, T + 5},
    {Ink::Dark,  R - 4, T + 2}, {Ink::Dark,  R - 4, T + 3}, {Ink::Dark,  R - 3, T + 3}, {Ink::Dark,  R - 2, T + 4},
};

// Held down: the page edge goes, and the right and left edges are drawn over the flash box's line.
constexpr EdgeLine kPressedUnderCaption[] = {
    {Ink::Face, L - 1, B - 3, R + 0, B - 3, 1},
};
constexpr EdgeLine kPressedOverCaptionNew[] = {
    {Ink::Face,  L - 1, B - 1, R - 2, B - 1, 1},
    {Ink::Black, R - 1, T + 1, R - 1, B + 0, 1},
    {Ink::Dark,  R - 2, T + 2, R - 2, B + 0, 1},
    {Ink::Light, L + 2, T + 2, L + 2, B - 1, 1},
};
constexpr EdgeLine kPressedOverCaptionOld[] = {
    {Ink::Face,  L - 1, B - 1, R - 2, B - 1, 2},
    {Ink::Black, R - 1, T + 1, R - 1, B + 0, 1},
    {Ink::Dark,  R - 2, T + 2, R - 2, B + 0, 2},
    {Ink::Black, L + 0, T + 1, L + 0, B - 2, 1},
    {Ink::Light, L + 2, T + 2, L + 2, B - 1, 2},
};
// clang-format on

// The lists of one look.
struct Drawing {
    std::span<const EdgeLine> outline;
    std::span<const EdgeLine> pageEdge;
    std::span<const TabPixel> pageEnd;
    std::span<const TabPixel> corners;
    std::span<const EdgeLine> pressedOverCaption;
};

Drawing DrawingOfLook() {
    if (NewLook()) {
        return {kOutlineNew, kPageEdgeNew, kPageEndNew, kCornersNew, kPressedOverCaptionNew};
    }
    return {kOutlineOld, kPageEdgeOld, kPageEndOld, kCornersOld, kPressedOverCaptionOld};
}

void DrawPixels(HDC dc, const RECT& r, std::span<const TabPixel> pixels, const Palette& palette) {
    for (const TabPixel& pixel : pixels) {
        SetPixel(dc, Resolve(pixel.x, r), Resolve(pixel.y, r), InkColour(pixel.ink, palette));
    }
}

// ---- Shared steps --------------------------------------------------------------------------------

// Centred both ways in the whole item, "&" underlining the next letter, on the face as it is.
void DrawCaption(HDC dc, const RECT& r, int effect, COLORREF colour, const char* caption) {
    DrawTextLine3D(dc, r.left, r.top, r.right, r.bottom, effect, colour, kAlignCentre, caption);
}

// The corners and the focus rectangle end every drawing but the focus change.
void Finish(const TabLook& look, const DRAWITEMSTRUCT& item, const Drawing& drawing, const Palette& palette) {
    if (look.corners) {
        DrawPixels(item.hDC, item.rcItem, drawing.corners, palette);
    }
    if ((item.itemState & ODS_FOCUS) != 0) {
        TabDrawFocus(item);
    }
}

} // namespace

void TabDrawItem(const TabLook& look, HWND window, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT& r = item.rcItem;
    const Selection font(dc, look.font);
    const Palette palette = PaletteOf(look, window);
    const Drawing drawing = DrawingOfLook();
    DrawFilledRect(dc, r.left, r.top, r.right, r.bottom, palette.face, palette.face);
    DrawEdgeLines(dc, r, drawing.outline, palette);
    // The active tab opens onto the page; the back row stands behind it.
    if (!look.active && look.firstLine) {
        DrawEdgeLines(dc, r, drawing.pageEdge, palette);
        if (look.firstRight) {
            DrawPixels(dc, r, drawing.pageEnd, palette);
        }
    }
    DrawCaption(dc, r, look.text3D, palette.text, look.caption);
    Finish(look, item, drawing, palette);
}

// The release leaves the edges to the repaint that follows a click.
void TabDrawPressed(const TabLook& look, HWND window, const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT& r = item.rcItem;
    const Selection font(dc, look.font);
    const Palette palette = PaletteOf(look, window);
    const Drawing drawing = DrawingOfLook();
    const SIZE extent = GetTextExtent(dc, look.caption, static_cast<int>(std::strlen(look.caption)));
    const int x = (r.right - r.left) / 2 - extent.cx / 2 - 3;
    const int y = (r.bottom - r.top) / 2 - extent.cy / 2;
    if ((item.itemState & ODS_SELECTED) != 0) {
        DrawFilledRect(dc, x, y, extent.cx + 6, extent.cy, look.flash, look.flash);
        DrawEdgeLines(dc, r, kPressedUnderCaption, palette);
        DrawCaption(dc, r, kEffectPlain, look.flashText, look.caption);
        DrawEdgeLines(dc, r, drawing.pressedOverCaption, palette);
    } else {
        DrawFilledRect(dc, x, y - 1, extent.cx + 6, extent.cy + 2, palette.face, palette.face);
        DrawCaption(dc, r, look.text3D, palette.text, look.caption);
    }
    Finish(look, item, drawing, palette);
}

void TabDrawFocus(const DRAWITEMSTRUCT& item) {
    const RECT focus = Inset(item.rcItem, 5, 5);
    DrawFocusRect(item.hDC, &focus);
}
