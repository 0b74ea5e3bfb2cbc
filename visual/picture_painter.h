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

// The painter's values from a record that names its fields as both controls do.
template <class Record>
PictureLook PictureLookOf(const Record& data) {
    return {data.backColor,
            data.displayMode,
            data.xMargin,
            data.yMargin,
            data.pictureWidth,
            data.pictureHeight,
            data.useTransparentBitmap != 0};
}

// The values of a new control, written at every creation before the host sets the stored ones.
template <class Record>
void WritePictureDefaults(Record& data) {
    data.xMargin = 5;
    data.yMargin = 5;
    data.pictureWidth = 28;
    data.pictureHeight = 28;
    data.displayMode = kDisplayAdjust;
    data.backColor = 0;
}

// Each takes a DC of the window, or none to draw on one of its own.
void PaintAnimBackground(const PictureLook& look, HWND window, HDC dc);
void DrawAnimPicture(const PictureLook& look, HWND window, HPIC picture, HDC dc);

// WM_PAINT: the background, and the picture over it when there is one.
void PaintPictureWindow(const PictureLook& look, HWND window, HPIC picture);
