/*
 * Paints one picture, a bitmap or an icon, over a patterned background in a window's client area.
 * PaintPictureWindow runs the background step and then the picture step on one DC; either step can
 * also be called alone without a DC and then borrows one until it returns. The picture step looks
 * at the picture's type and hands it to the bitmap or the icon routine, which places it by the
 * display mode. For a bitmap, one mode also resizes the window.
 */
#include "visual/picture_painter.h"

#include "framework/control.h"
#include "framework/owners.h"
#include "visual/fill_background.h"

namespace {

// The DC given, or one of the window's own until the end of the scope; either only shows the client.
class DrawingDC {
public:
    // own_ follows from the argument and not from GetDC's answer, so the destructor tests dc_ as
    // well before it releases.
    DrawingDC(HWND window, HDC given) : window_(window), dc_(given ? given : GetDC(window)), own_(!given) {
        if (dc_) {
            ClipToClient(dc_, window);
        }
    }
    ~DrawingDC() {
        if (own_ && dc_) {
            ReleaseDC(window_, dc_);
        }
    }
    // A copy would release the same DC a second time.
    DrawingDC(const DrawingDC&) = delete;
    DrawingDC& operator=(const DrawingDC&) = delete;

    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
    bool own_;
};

void DrawBitmap(const PictureLook& look, HWND window, HBITMAP bitmap, HDC dc) {
    BITMAP facts;
    if (GetObject(bitmap, sizeof facts, &facts) == 0) {
        return;
    }
    const int bw = facts.bmWidth;
    const int bh = facts.bmHeight;
    RECT client;
    GetClientRect(window, &client);
    const auto [left, top, right, bottom] = client;

    // The transparent drawing is always at the bitmap's own size.
    const auto draw = [&](int x, int y, int cx, int cy) {
        if (look.transparent) {
            DrawTransparentBitmap(dc, bitmap, x, y, 0, 0, TransparentKeyColor, true);
        } else {
            const MemoryDC memory(dc);
            const Selection selected(memory.get(), bitmap);
            BitBlt(dc, x, y, cx, cy, memory.get(), 0, 0, SRCCOPY);
        }
    };
    const auto stretch = [&] {
        const MemoryDC memory(dc);
        const Selection selected(memory.get(), bitmap);
        StretchBlt(dc, 0, 0, right, bottom, memory.get(), 0, 0, bw, bh, SRCCOPY);
    };
    // Each half is rounded down by itself: a client 101 wide and a bitmap 28 wide give 50 - 14 =
    // 36. A larger bitmap gives a negative start.
    const int centreX = right / 2 - bw / 2;
    const int centreY = bottom / 2 - bh / 2;

    switch (look.displayMode) {
    case kDisplayAuto:
        if (look.transparent) {
            draw(centreX, centreY, bw, bh);
        } else {
            stretch();
        }
        break;
    case kDisplayNormal:
        draw(look.xMargin + left, look.yMargin + top, look.pictureWidth, look.pictureHeight);
        break;
    case kDisplayCenter:
        // Both sides must be strictly larger: a 28 by 28 bitmap in a 40 by 20 client is stretched
        // unless transparent.
        if ((right > bw && bottom > bh) || look.transparent) {
            draw(centreX, centreY, bw, bh);
        } else {
            stretch();
        }
        break;
    case kDisplayAdjust:
        if (right - left != bw || bottom - top != bh) {
            SetWindowPos(window, HWND{}, 0, 0, bw, bh, SWP_NOMOVE | SWP_NOZORDER);
        }
        draw(0, 0, bw, bh);
        break;
    default:
        break;
    }
}

// Icons are taken as 32 by 32.
constexpr int kIconHalf = 16;

void DrawIconPicture(const PictureLook& look, HWND window, HICON icon, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    // The positions below are pixels, so they need MM_TEXT.
    if (GetMapMode(dc) != MM_TEXT) {
        SetMapMode(dc, MM_TEXT);
    }
    if (look.displayMode == kDisplayNormal) {
        DrawIcon(dc, look.xMargin + client.left, look.yMargin + client.top, icon);
    } else {
        // Every mode but Normal centres the icon; it is never stretched, nor the window sized to
        // it. A client 100 wide gives 50 - 16 = 34.
        DrawIcon(dc, client.right / 2 - kIconHalf, client.bottom / 2 - kIconHalf, icon);
    }
}

} // namespace

void PaintAnimBackground(const PictureLook& look, HWND window, HDC dc) {
    const DrawingDC drawing(window, dc);
    RECT client;
    GetClientRect(window, &client);
    FillBackground(drawing.get(), ModuleInstance(), client.left, client.top, client.right, client.bottom,
                   BackgroundPattern(look.backColor));
}

void DrawAnimPicture(const PictureLook& look, HWND window, HPIC picture, HDC dc) {
    PIC pic;
    VBGetPic(picture, &pic);
    // Other picture types leave before a DC is borrowed.
    if (pic.picType != PICTYPE_BITMAP && pic.picType != PICTYPE_ICON) {
        return;
    }
    const DrawingDC drawing(window, dc);
    if (pic.picType == PICTYPE_BITMAP) {
        DrawBitmap(look, window, pic.bitmap, drawing.get());
    } else {
        DrawIconPicture(look, window, pic.icon, drawing.get());
    }
}

void PaintPictureWindow(const PictureLook& look, HWND window, HPIC picture) {
    const PaintDC paint(window);
    PaintAnimBackground(look, window, paint.get());
    if (picture) {
        DrawAnimPicture(look, window, picture, paint.get());
    }
}
