// The painter that the animation and the bitmap share: one picture on the BackColor background,
// stretched, at the margins, centred or with the window sized to it, opaque or with the key colour
// left transparent.
#pragma once

#include "abi/vbapi.h"
#include "framework/patterns.h"
#include "platform/gdi.h"

enum DisplayMode : BYTE {
    kDisplayAuto = 0,   // stretched over the client
    kDisplayNormal = 1, // at the margins, PictureWidth by PictureHeight
    kDisplayCenter = 2, // centred at its own size where it fits
    kDisplayAdjust = 3, // the window takes the bitmap's size
};

inline constexpr char kDisplayModeTexts[] = "0 - Auto (stretch)\0"
                                            "1 - Normal\0"
                                            "2 - Center (no stretch)\0"
                                            "3 - Adjust (no stretch)\0";

// What the painter needs of a control's record, copied before the first drawing call.
struct PictureLook {
    BackColorPattern backColor = 0;
    BYTE displayMode = kDisplayAuto;
    SHORT xMargin = 0;
    SHORT yMargin = 0;
    SHORT pictureWidth = 0;
    SHORT pictureHeight = 0;
    bool transparent = false; // UseTransparentBitmap
};

// Each takes a DC of the window, or none to draw on one of its own.
void PaintAnimBackground(const PictureLook& look, HWND window, HDC dc);
void DrawAnimPicture(const PictureLook& look, HWND window, HPIC picture, HDC dc);
