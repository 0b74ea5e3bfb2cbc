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
    // The host stores property values in this record at the offsets given below.
    // WritePictureDefaults and PictureLookOf work on it directly, as they do on the animation's
    // record, so the field names they use must stay the same in both.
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
// With packing and a two-byte handle, picture lies at 10 and the two host colours at 16 and 20,
// which ends the record at 24. A change of size stops the build here.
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
// Takes the shared list of texts, while the animation builds its own with a different first entry.
// Both end at kBackColorPatternMax.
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

constexpr auto kPropertyTable =
    PropertyTable(Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP),
                  Std(STDPROP_WIDTH), Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT),
                  Std(STDPROP_DRAGMODE), Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Own(kDisplayMode),
                  Own(kXMargin), Own(kYMargin), Own(kPictureWidth), Own(kPictureHeight), Own(kPicture),
                  Own(kBackColor), Own(kBorder3D), Own(kHelp), Own(kAbout), Std(STDPROP_ENABLED),
                  Std(STDPROP_MOUSEPOINTER), Std(STDPROP_HWND), Own(kUseTransparentBitmap));
// kModel receives a pointer into this object, so it must outlive the model and be defined before
// it.
const auto kProperties = ModelProperties(kPropertyTable);

// Found by entry, not written as a number, so it follows Picture when the table is rearranged.
constexpr WORD kPropPicture = PositionOf(kPropertyTable, kPicture);

const MODEL kModel = PictureModel("QyBitmap", sizeof(BitmapData), kProperties.data(), kPropPicture);

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT ANIMCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Cases that break continue to VBDefControlProc below; only Refresh returns on its own.
    switch (message) {
    case WM_NCCREATE: // at every creation, before the host sets the stored values
        // Has to come this early: run at VBM_CREATED, it would overwrite the values the host has
        // just loaded.
        WritePictureDefaults(*Deref<BitmapData>(control));
        break;
    case VBM_CREATED:
        // Unlike the animation, this control has no timer to start and no pictures to count, so
        // design time needs nothing here.
        if (!IsDesignTime()) {
            RemoveTabStop(window);
        }
        break;
    case VBM_SETPROPERTY:
        // Only invalidates, with no erase asked for. When that reports true, RDW_INTERNALPAINT
        // makes a WM_PAINT arrive even if no part of the window is invalid, and RDW_NOERASE drops
        // an erase that is still pending.
        if (RepaintAtDesignTime(window, DesignRepaint::Invalidate)) {
            RedrawWindow(window, nullptr, RDW_INTERNALPAINT | RDW_NOERASE);
        }
        break;
    case WM_PAINT: {
        const BitmapData& data = *Deref<BitmapData>(control);
        // The look and the handle are both read from the record before the call starts, so each
        // paint uses the current property values.
        PaintPictureWindow(PictureLookOf(data), window, data.picture);
        break;
    }
    case WM_NCPAINT:
        // The flag is read afresh at every frame paint, so a changed Border3D shows the next time
        // the frame is drawn.
        DrawBorder3DAtRunTime(window, Deref<BitmapData>(control)->border3D != 0);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        FireClickEvent(control, message);
        break;
    case WM_DESTROY:
        // Passes the control and the member, not the handle, so the helper can reach the field
        // itself. It runs before the default handling of WM_DESTROY.
        ReleasePicture(control, &BitmapData::picture);
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            // False keeps the old background until WM_PAINT draws over it, so a refresh causes no
            // erase of its own.
            InvalidateRect(window, nullptr, false);
            RefreshBorder3D(window);
            // Ends the method here; falling through would hand Refresh to the default procedure as
            // well.
            return 0;
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
