// The bitmap: one picture on the BackColor background, stretched, at the margins, centred or with the
// window sized to it, opaque or with magenta left transparent.
#include "framework/control.h"
#include "framework/owners.h"
#include "visual/graphic_control.h"
#include "visual/picture_control.h"
#include "visual/picture_painter.h"
#include "visual/shared.h"

#include <cstddef>

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] BitmapData {
    BackColorPattern backColor;
    BYTE displayMode;
    SHORT xMargin;
    SHORT yMargin;
    SHORT pictureWidth;
    SHORT pictureHeight;
    HPIC picture; // ours to release
    SHORT useTransparentBitmap;
    SHORT border3D;
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
};
static_assert(sizeof(BitmapData) == 24);

// ---- The model -----------------------------------------------------------------------------------

const PROPINFO kDisplayMode{"DisplayMode",     DT_ENUM | kNotified, offsetof(BitmapData, displayMode), 0, 0,
                            kDisplayModeTexts, kDisplayAdjust};
const PROPINFO kXMargin{"XMargin", DT_SHORT | kNotified, offsetof(BitmapData, xMargin), 0, 0, nullptr, 0};
const PROPINFO kYMargin{"YMargin", DT_SHORT | kNotified, offsetof(BitmapData, yMargin), 0, 0, nullptr, 0};
const PROPINFO kPictureWidth{
    "PictureWidth", DT_SHORT | kNotified, offsetof(BitmapData, pictureWidth), 0, 0, nullptr, 0};
const PROPINFO kPictureHeight{
    "PictureHeight", DT_SHORT | kNotified, offsetof(BitmapData, pictureHeight), 0, 0, nullptr, 0};
const PROPINFO kPicture{"Picture", DT_PICTURE | kNotified, offsetof(BitmapData, picture), 0, 0, nullptr, 0};
const PROPINFO kBackColor{"BackColor",
                          DT_ENUM | kNotified,
                          offsetof(BitmapData, backColor),
                          0,
                          4,
                          kBackColorPatternTexts.data(),
                          kBackColorPatternMax};
// Drawn at the next frame paint: the bitmap is not told of a change.
const PROPINFO kBorder3D{"Border3D", DT_BOOL | kStored, offsetof(BitmapData, border3D), 0, 0, nullptr, 0};
const PROPINFO kHelp = HelpProperty(offsetof(BitmapData, help));
const PROPINFO kAbout = AboutProperty(offsetof(BitmapData, about));
const PROPINFO kUseTransparentBitmap{"UseTransparentBitmap",
                                     DT_BOOL | kNotified,
                                     offsetof(BitmapData, useTransparentBitmap),
                                     0,
                                     0,
                                     nullptr,
                                     0};

// Positions in the list below.
enum BitmapProperty : WORD {
    kPropPicture = 16,
};

const PPROPINFO kProperties[] = {
    PPROPINFO_STD(STDPROP_CTLNAME),      // 0
    PPROPINFO_STD(STDPROP_INDEX),        // 1
    PPROPINFO_STD(STDPROP_LEFT),         // 2
    PPROPINFO_STD(STDPROP_TOP),          // 3
    PPROPINFO_STD(STDPROP_WIDTH),        // 4
    PPROPINFO_STD(STDPROP_HEIGHT),       // 5
    PPROPINFO_STD(STDPROP_VISIBLE),      // 6
    PPROPINFO_STD(STDPROP_PARENT),       // 7
    PPROPINFO_STD(STDPROP_DRAGMODE),     // 8
    PPROPINFO_STD(STDPROP_DRAGICON),     // 9
    PPROPINFO_STD(STDPROP_TAG),          // 10
    &kDisplayMode,                       // 11
    &kXMargin,                           // 12
    &kYMargin,                           // 13
    &kPictureWidth,                      // 14
    &kPictureHeight,                     // 15
    &kPicture,                           // 16
    &kBackColor,                         // 17
    &kBorder3D,                          // 18
    &kHelp,                              // 19
    &kAbout,                             // 20
    PPROPINFO_STD(STDPROP_ENABLED),      // 21
    PPROPINFO_STD(STDPROP_MOUSEPOINTER), // 22
    PPROPINFO_STD(STDPROP_HWND),         // 23
    &kUseTransparentBitmap,              // 24
    nullptr,
};

const MODEL kModel = PictureModel("QyBitmap", sizeof(BitmapData), kProperties, kPropPicture);

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT ANIMCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: // at every creation, before the host sets the stored values
        WritePictureDefaults(*Deref<BitmapData>(control));
        break;
    case VBM_CREATED:
        if (!IsDesignTime()) {
            RemoveTabStop(window);
        }
        break;
    case VBM_SETPROPERTY:
        if (RepaintAtDesignTime(window, false)) {
            RedrawWindow(window, nullptr, RDW_INTERNALPAINT | RDW_NOERASE);
        }
        break;
    case WM_PAINT: {
        const BitmapData& data = *Deref<BitmapData>(control);
        PaintPictureWindow(PictureLookOf(data), window, data.picture);
        break;
    }
    case WM_NCPAINT:
        DrawBorder3DAtRunTime(window, Deref<BitmapData>(control)->border3D != 0);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        FireClickEvent(control, message);
        break;
    case WM_DESTROY:
        ReleasePicture(control, &BitmapData::picture);
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            InvalidateRect(window, nullptr, false);
            return 0;
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
