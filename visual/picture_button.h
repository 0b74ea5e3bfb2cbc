// The picture button's painting: the three owner-draw entries and the background they share. Each draws
// on the DRAWITEMSTRUCT's DC within its rectangle, from a copy of the values it needs.
#pragma once

#include "abi/vbapi.h"
#include "platform/user.h"

enum DisplayMode : BYTE {
    kDisplayAuto = 0,          // the bitmap stretched over the face
    kDisplayNormal = 1,        // at the margins, cropped to BitmapWidth by BitmapHeight
    kDisplayCentre = 2,        // centred at its own size while it fits
    kDisplayUseBitmapSize = 3, // the window made to fit the picture at design time
};

struct PictureButtonLook {
    COLORREF cornersColor = 0;
    COLORREF backColor = 0;
    bool useSystemColors = false;
    bool showBorder = false;
    bool showFocus = false;
    int xMargin = 0;
    int yMargin = 0;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    HPIC pictureUp;
    HPIC pictureDown;
    HPIC pictureDisabled;
    HPIC pictureFocus;
    BYTE displayMode = kDisplayCentre;
    bool transparent = false; // UseTranspBitmap
    bool alwaysRepaint = false;
    bool latched = false; // ButtonState
    bool designTime = false;
};

void PicBtnDrawEntire(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item);
// The pressed or latched look; a button neither pressed nor latched is drawn whole instead.
void PicBtnDrawDown(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item);
void PicBtnDrawFocusChange(const PictureButtonLook& look, HWND window, const DRAWITEMSTRUCT& item);
