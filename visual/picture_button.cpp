// The picture button's painting. A frame is a list of one-pixel lines in the outer 4 pixels of the
// button, which leave its corner pixels alone; the picture of the state sits inside it.
#include "visual/picture_button.h"

#include "framework/drawing.h"
#include "framework/owners.h"
#include "platform/gdi.h"
#include "visual/edge_points.h"

#include <optional>
#include <span>

namespace {

// ---- Colours -------------------------------------------------------------------------------------

struct Palette {
    COLORREF face;
    COLORREF light;
    COLORREF dark;
    COLORREF corners;
};

Palette PaletteOf(const PictureButtonLook& look) {
    if (look.useSystemColors) {
        return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW),
                GetSysColor(COLOR_WINDOW)};
    }
    return {look.backColor, kWhite, kGrey, look.cornersColor};
}

// ---- Frames ----------------------------------------------------------------------------------------

// clang-format off
constexpr EdgeLine kNormalFrame[] = {
    {Ink::Black, L + 1, T + 0, R - 1, T + 0},
    {Ink::Black, R - 1, T + 1, R - 1, B - 1},
    {Ink::Black, L + 1, B - 1, R - 1, B - 1},
    {Ink::Black, L + 0, T + 1, L + 0, B - 1},
    {Ink::Light, L + 2, T + 1, R - 2, T + 1},
    {Ink::Dark, R - 2, T + 2, R - 2, B - 2},
    {Ink::Light, L + 2, T + 2, R - 2, T + 2},
    {Ink::Dark, R - 3, T + 2, R - 3, B - 2},
    {Ink::Dark, L + 2, B - 2, R - 2, B - 2},
    {Ink::Light, L + 1, T + 2, L + 1, B - 2},
    {Ink::Dark, L + 2, B - 3, R - 2, B - 3},
    {Ink::Light, L + 2, T + 2, L + 2, B - 2},
};

// Two black pixels all round: the outside of the focus and the pressed frames.
constexpr EdgeLine kBlackRing[] = {
    {Ink::Black, L + 1, T + 0, R - 1, T + 0},
    {Ink::Black, L + 1, T + 1, R - 1, T + 1},
    {Ink::Black, R - 1, T + 1, R - 1, B - 1},
    {Ink::Black, R - 2, T + 1, R - 2, B - 1},
    {Ink::Black, L + 1, B - 1, R - 1, B - 1},
    {Ink::Black, L + 1, B - 2, R - 1, B - 2},
    {Ink::Black, L + 0, T + 1, L + 0, B - 1},
    {Ink::Black, L + 1, T + 1, L + 1, B - 1},
};

// With the focus, a two-pixel bevel inside the ring.
constexpr EdgeLine kFocusBevel[] = {
    {Ink::Light, L + 2, T + 2, R - 2, T + 2},
    {Ink::Light, L + 3, T + 3, R - 3, T + 3},
    {Ink::Dark, R - 3, T + 2, R - 3, B - 2},
    {Ink::Dark, L + 2, B - 3, R - 2, B - 3},
    {Ink::Dark, R - 4, T + 3, R - 4, B - 3},
    {Ink::Dark, L + 3, B - 4, R - 3, B - 4},
    {Ink::Light, L + 2, T + 2, L + 2, B - 2},
    {Ink::Light, L + 3, T + 3, L + 3, B - 3},
};

// Pressed, the bevel painted over in the face colour.
constexpr EdgeLine kPressedBevel[] = {
    {Ink::Face, L + 2, T + 2, R - 2, T + 2},
    {Ink::Face, R - 3, T + 2, R - 3, B - 2},
    {Ink::Face, L + 2, B - 3, R - 2, B - 3},
    {Ink::Face, L + 2, T + 2, L + 2, B - 2},
    {Ink::Face, L + 3, T + 3, R - 3, T + 3},
    {Ink::Face, R - 4, T + 3, R - 4, B - 3},
    {Ink::Face, L + 3, B - 4, R - 3, B - 4},
    {Ink::Face, L + 3, T + 3, L + 3, B - 3},
};

// clang-format on

// Its lines in two parts, drawn one after the other.
struct Frame {
    std::span<const EdgeLine> outer;
    std::span<const EdgeLine> inner;
};

constexpr Frame kNormal{kNormalFrame, {}};
constexpr Frame kFocus{kBlackRing, kFocusBevel};
constexpr Frame kPressed{kBlackRing, kPressedBevel};

void DrawFrame(HDC dc, const RECT& r, const Frame& frame, const Palette& palette) {
    DrawEdgeLines(dc, r, frame.outer, palette);
    DrawEdgeLines(dc, r, frame.inner, palette);
}

// ---- Pictures ------------------------------------------------------------------------------------

constexpr int kInset = 4;     // the frame's width
constexpr int kIconSize = 32; // what an icon counts as
constexpr int kDesignIconWindow = 40;

bool HasFocus(HWND window) {
    return GetFocus() == window;
}

// The picture of the state the button is in; there is no fallback between them.
HPIC StatePicture(const PictureButtonLook& look, HWND window) {
    if (HasFocus(window)) {
        return look.pictureFocus;
    }
    return IsWindowEnabled(window) ? look.pictureUp : look.pictureDisabled;
}

// What one drawing of a picture needs besides the look.
struct Placement {
    Frame frame;
    // The latched look drawn over a whole drawing leaves the window at the state picture's size, or
    // the two sizes would take turns for ever.
    bool mayResize = true;
};

void Resize(HWND window, int cx, int cy) {
    SetWindowPos(window, HWND{}, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

void DrawBitmap(HDC dc, HWND window, RECT r, const PictureButtonLook& look, HBITMAP bitmap,
                const Palette& palette, const Placement& placement) {
    BITMAP facts;
    GetObject(bitmap, sizeof facts, &facts);
    const int w = facts.bmWidth;
    const int h = facts.bmHeight;
    std::optional<MemoryDC> memory;
    std::optional<Selection<HBITMAP>> selected;
    if (!look.transparent) {
        memory.emplace(dc);
        selected.emplace(memory->get(), bitmap);
    }
    // At its own size, unless a part of the opaque bitmap is asked for.
    const auto put = [&](int x, int y, int cx, int cy) {
        if (look.transparent) {
            DrawTransparentBitmap(dc, bitmap, x, y, 0, 0, TransparentKeyColor, true);
        } else if (cx > 0 && cy > 0) {
            BitBlt(dc, x, y, cx, cy, memory->get(), 0, 0, SRCCOPY);
        }
    };
    const auto centred = [&] { put(r.right / 2 - w / 2, r.bottom / 2 - h / 2, w, h); };
    // A transparent bitmap has no stretch: it shows centred at its own size.
    const auto stretched = [&] {
        if (look.transparent) {
            centred();
        } else if (r.right - 2 * kInset > 0 && r.bottom - 2 * kInset > 0) {
            StretchBlt(dc, kInset, kInset, r.right - 2 * kInset, r.bottom - 2 * kInset, memory->get(), 0, 0,
                       w, h, SRCCOPY);
        }
    };

    if (!look.showBorder) {
        if (placement.mayResize) {
            Resize(window, w, h);
        }
        put(0, 0, w, h);
        return;
    }
    DrawFrame(dc, r, placement.frame, palette);
    switch (look.displayMode) {
    case kDisplayAuto:
        stretched();
        break;
    case kDisplayCentre:
        if (w < r.right && h < r.bottom) {
            centred();
        } else {
            stretched();
        }
        break;
    case kDisplayNormal:
        put(r.left + look.xMargin + kInset, r.top + look.yMargin + kInset, look.bitmapWidth,
            look.bitmapHeight);
        break;
    case kDisplayUseBitmapSize:
        if (look.designTime && placement.mayResize) {
            Resize(window, w + 2 * kInset + 1, h + 2 * kInset + 1);
        }
        put(kInset, kInset, w, h);
        break;
    default:
        break;
    }
}

void DrawIconPlaced(HDC dc, HWND window, RECT r, const PictureButtonLook& look, HICON icon,
                    const Palette& palette, const Placement& placement) {
    if (look.showBorder) {
        DrawFrame(dc, r, placement.frame, palette);
    }
    if (GetMapMode(dc) != MM_TEXT) {
        SetMapMode(dc, MM_TEXT);
    }
    if (look.displayMode == kDisplayNormal) {
        DrawIcon(dc, r.left + look.xMargin, r.top + look.yMargin, icon);
        return;
    }
    if (look.displayMode == kDisplayUseBitmapSize && look.designTime && placement.mayResize) {
        Resize(window, kDesignIconWindow, kDesignIconWindow);
        GetClientRect(window, &r);
    }
    DrawIcon(dc, r.right / 2 - kIconSize / 2, r.bottom / 2 - kIconSize / 2, icon);
}

// Answers whether there was a picture to draw.
bool DrawPicture(HDC dc, HWND window, const RECT& r, const PictureButtonLook& look, HPIC picture,
                 const Palette& palette, const Placement& placement) {
    PIC pic;
    VBGetPic(picture, &pic);
    if (pic.picType == PICTYPE_BITMAP) {
        DrawBitmap(dc, window, r, look, pic.bitmap, palette, placement);
        return true;
    }
    if (pic.picType == PICTYPE_ICON) {
        DrawIconPlaced(dc, window, r, look, pic.icon, palette, placement);
        return true;
    }
    return false;
}

// ---- The drawings --------------------------------------------------------------------------------

void PaintBackground(HDC dc, const RECT& r, const PictureButtonLook& look, const Palette& palette) {
    if (!look.showBorder && !look.alwaysRepaint) {
        return; // a borderless button is covered by its bitmap
    }
    DrawFilledRect(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, palette.face, palette.face);
    if (look.showBorder) {
        const POINT corners[] = {
            {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
        for (const POINT& corner : corners) {
            SetPixel(dc, corner.x, corner.y, palette.corners);
        }
    }
}

void DrawFocusRectangle(HDC dc, const RECT& r, const PictureButtonLook& look) {
    const int inset = look.showBorder ? kInset + 1 : 2;
    const RECT focus = Inset(r, inset, inset);
    DrawFocusRect(dc, &focus);
}

// The pressed picture over what is there. From a whole drawing (the latched look) it keeps the size.
void DrawDown(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item, bool overWhole) {
    const Palette palette = PaletteOf(look);
    if (!IsWindowEnabled(window)) {
        return;
    }
    if ((item.itemState & ODS_SELECTED) == 0 && !look.latched) {
        PicBtnDrawEntire(look, window, item);
        return;
    }
    if (look.alwaysRepaint) {
        PaintBackground(item.hDC, item.rcItem, look, palette);
    }
    DrawPicture(item.hDC, window, item.rcItem, look, look.pictureDown, palette,
                {.frame = kPressed, .mayResize = !overWhole});
}

// Steps of a whole drawing after the background: the state picture in its frame, or the disabled
// fill, and the pressed look over them while the button is held down or latched. Held, it is the
// pressed picture that sizes a borderless window, as in the pressed drawing, so that the repaint which
// that drawing's resizing brings keeps the pressed picture.
void DrawStateAndLatch(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item,
                       const Palette& palette) {
    const RECT& r = item.rcItem;
    const Frame frame = HasFocus(window) ? kFocus : kNormal;
    const bool held = (item.itemState & ODS_SELECTED) != 0;
    const bool drawn = DrawPicture(item.hDC, window, r, look, StatePicture(look, window), palette,
                                   {.frame = frame, .mayResize = !held});
    if (!drawn && !IsWindowEnabled(window)) {
        if (look.showBorder) {
            DrawFilledRect(item.hDC, r.left + kInset, r.top + kInset, (r.right - r.left) - 2 * kInset,
                           (r.bottom - r.top) - 2 * kInset, palette.dark, palette.dark);
        } else {
            DrawFilledRect(item.hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, palette.dark,
                           palette.dark);
        }
    }
    if (held || look.latched) {
        DrawDown(look, window, item, !held);
    }
}

} // namespace

void PicBtnDrawEntire(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item) {
    const Palette palette = PaletteOf(look);
    PaintBackground(item.hDC, item.rcItem, look, palette);
    DrawStateAndLatch(look, window, item, palette);
    if (look.showFocus && HasFocus(window)) {
        DrawFocusRectangle(item.hDC, item.rcItem, look);
    }
}

void PicBtnDrawDown(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item) {
    DrawDown(look, window, item, false);
}

// Drawn whole: the focus rectangle inverts, so it shows exactly while the button has the focus only
// over a fresh face, and the picture of the state before leaves nothing behind.
void PicBtnDrawFocusChange(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item) {
    if (!IsWindowEnabled(window)) {
        return;
    }
    PicBtnDrawEntire(look, window, item);
}
