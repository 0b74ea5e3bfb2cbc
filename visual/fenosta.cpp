// The picture button: an owner-drawn push button that shows one of four pictures by its state, in an
// optional 3D frame, and raises Click. In OnOffMode a click toggles a down state, in RadioMode it latches
// it; the program sets the state through SetState. The button class does the pressing, capture, keys
// and focus; the painting is visual/picture_button.cpp.
#include "framework/control.h"
#include "visual/graphic_control.h"
#include "visual/picture_button.h"
#include "visual/shared.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT IMABTNCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------
// Every field is a property's; the pictures are the host's until the window goes.

struct [[gnu::packed]] PicBtnData {
    COLORREF cornersColor; // the four corner pixels of the framed button
    COLORREF backColor;    // the face
    BOOL handCursor;
    BOOL showBorder; // the 3D frame, within 4 pixels of the edge
    BOOL showFocus;
    SHORT xMargin;      // DisplayMode 1: the picture's offset from the left
    SHORT yMargin;      // and from the top
    SHORT bitmapWidth;  // DisplayMode 1: the part of the bitmap copied
    SHORT bitmapHeight; // below 1 only in a new control
    HPIC pictureUp;     // enabled, without the focus
    HPIC pictureDown;   // pressed or latched
    HPIC pictureDisabled;
    HPIC pictureFocus;
    BYTE displayMode;
    BOOL useSystemColors;
    BOOL useTranspBitmap; // the key colour shows the face
    BOOL onOffMode;
    BOOL buttonState; // latched down; any nonzero value
    BOOL alwaysRepaint;
    BOOL radioMode;
    BOOL useDblClick; // stored before the window exists
    COLORREF help;
    COLORREF about;
};
static_assert(sizeof(PicBtnData) == 53);

// ---- The model -----------------------------------------------------------------------------------

// Offsets of the record's fields, as the property table needs them.
#define FIELD(name) static_cast<BYTE>(offsetof(PicBtnData, name))

const PROPINFO kCornersColor = {"CornersColor", DT_COLOR | kOwn, FIELD(cornersColor), 0, 0, nullptr, 0};
const PROPINFO kBackColor = {"BackColor", DT_COLOR | kOwn, FIELD(backColor), 0, 0, nullptr, 0};
const PROPINFO kHandCursor = {"HandCursor", DT_BOOL | kStoredOnly, FIELD(handCursor), 0, 0, nullptr, 0};
const PROPINFO kShowBorder = {
    "ShowBorder", DT_BOOL | kOwn | PF_fSetCheck, FIELD(showBorder), 0, 0, nullptr, 0};
const PROPINFO kShowFocus = {"ShowFocus", DT_BOOL | kOwn, FIELD(showFocus), 0, 0, nullptr, 0};
const PROPINFO kXMargin = {"XMargin", DT_SHORT | kOwn, FIELD(xMargin), 0, 0, nullptr, 0};
const PROPINFO kYMargin = {"YMargin", DT_SHORT | kOwn, FIELD(yMargin), 0, 0, nullptr, 0};
const PROPINFO kBitmapWidth = {"BitmapWidth", DT_SHORT | kOwn, FIELD(bitmapWidth), 0, 0, nullptr, 0};
const PROPINFO kBitmapHeight = {"BitmapHeight", DT_SHORT | kOwn, FIELD(bitmapHeight), 0, 0, nullptr, 0};
const PROPINFO kPictureUp = {"PictureUp", DT_PICTURE | kOwn, FIELD(pictureUp), 0, 0, nullptr, 0};
const PROPINFO kPictureDown = {"PictureDown", DT_PICTURE | kOwn, FIELD(pictureDown), 0, 0, nullptr, 0};
const PROPINFO kPictureDisabled = {
    "PictureDisabled", DT_PICTURE | kOwn, FIELD(pictureDisabled), 0, 0, nullptr, 0};
const PROPINFO kPictureFocus = {"PictureFocus", DT_PICTURE | kOwn, FIELD(pictureFocus), 0, 0, nullptr, 0};
const PROPINFO kDisplayMode = {"DisplayMode",
                               DT_ENUM | kOwn,
                               FIELD(displayMode),
                               0,
                               kDisplayCentre,
                               "0 - Auto.\0"
                               "1 - Normal\0"
                               "2 - Centre\0"
                               "3 - Use bitmap size\0",
                               kDisplayUseBitmapSize};
const PROPINFO kUseSystemColors = {
    "UseSystemColors", DT_BOOL | kOwn, FIELD(useSystemColors), 0, 0, nullptr, 0};
const PROPINFO kHelp = HelpProperty(FIELD(help));
const PROPINFO kAbout = AboutProperty(FIELD(about));
const PROPINFO kUseTranspBitmap = {
    "UseTranspBitmap", DT_BOOL | kOwn, FIELD(useTranspBitmap), 0, 0, nullptr, 0};
const PROPINFO kOnOffMode = {"OnOffMode", DT_BOOL | kStoredOnly, FIELD(onOffMode), 0, 0, nullptr, 0};
// Latched by clicks and SetState, saved with the form, never written by a running program.
const PROPINFO kButtonState = {
    "ButtonState", DT_BOOL | kStoredOnly | PF_fNoShow | PF_fNoRuntimeW, FIELD(buttonState), 0, 0, nullptr, 0};
const PROPINFO kAlwaysRepaint = {
    "AlwaysRepaint", DT_BOOL | kStoredOnly, FIELD(alwaysRepaint), 0, 0, nullptr, 0};
// Neither stored nor read by the host: its value arrives with VBM_SETPROPERTY.
const PROPINFO kSetState = {"SetState", DT_BOOL | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};
const PROPINFO kRadioMode = {"RadioMode", DT_BOOL | kStoredOnly, FIELD(radioMode), 0, 0, nullptr, 0};
const PROPINFO kUseDblClick = {
    "UseDblClick", DT_BOOL | kStoredOnly | PF_fPreHwnd, FIELD(useDblClick), 0, 0, nullptr, 0};

#undef FIELD

// Positions in the list below.
enum PicBtnProperty : WORD {
    kPropPictureUp = 24,
    kPropSetState = 36,
};

const PPROPINFO kProperties[] = {
    PPROPINFO_STD(STDPROP_CTLNAME),  // 0
    PPROPINFO_STD(STDPROP_INDEX),    // 1
    PPROPINFO_STD(STDPROP_LEFT),     // 2
    PPROPINFO_STD(STDPROP_TOP),      // 3
    PPROPINFO_STD(STDPROP_WIDTH),    // 4
    PPROPINFO_STD(STDPROP_HEIGHT),   // 5
    PPROPINFO_STD(STDPROP_VISIBLE),  // 6
    PPROPINFO_STD(STDPROP_PARENT),   // 7
    PPROPINFO_STD(STDPROP_DRAGMODE), // 8
    PPROPINFO_STD(STDPROP_DRAGICON), // 9
    PPROPINFO_STD(STDPROP_TAG),      // 10
    PPROPINFO_STD(STDPROP_TABINDEX), // 11
    PPROPINFO_STD(STDPROP_TABSTOP),  // 12
    PPROPINFO_STD(STDPROP_ENABLED),  // 13
    PPROPINFO_STD(STDPROP_HWND),     // 14
    &kCornersColor,                  // 15
    &kBackColor,                     // 16
    &kHandCursor,                    // 17
    &kShowBorder,                    // 18
    &kShowFocus,                     // 19
    &kXMargin,                       // 20
    &kYMargin,                       // 21
    &kBitmapWidth,                   // 22
    &kBitmapHeight,                  // 23
    &kPictureUp,                     // 24
    &kPictureDown,                   // 25
    &kPictureDisabled,               // 26
    &kPictureFocus,                  // 27
    &kDisplayMode,                   // 28
    &kUseSystemColors,               // 29
    &kHelp,                          // 30
    &kAbout,                         // 31
    &kUseTranspBitmap,               // 32
    &kOnOffMode,                     // 33
    &kButtonState,                   // 34
    &kAlwaysRepaint,                 // 35
    &kSetState,                      // 36
    &kRadioMode,                     // 37
    &kUseDblClick,                   // 38
    nullptr,
};

const EVENTINFO kClick = {"Click", 0, 0, nullptr, nullptr, 0};

enum PicBtnEvent : WORD { kEventClick = 0 };

const PEVENTINFO kEvents[] = {
    &kClick,
    PEVENTINFO_STD(STDEVENT_DRAGDROP),
    PEVENTINFO_STD(STDEVENT_DRAGOVER),
    PEVENTINFO_STD(STDEVENT_GOTFOCUS),
    PEVENTINFO_STD(STDEVENT_LOSTFOCUS),
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
    PEVENTINFO_STD(STDEVENT_MOUSEMOVE),
    PEVENTINFO_STD(STDEVENT_MOUSEUP),
    PEVENTINFO_STD(STDEVENT_KEYDOWN),
    PEVENTINFO_STD(STDEVENT_KEYUP),
    PEVENTINFO_STD(STDEVENT_DBLCLICK),
    nullptr,
};

constexpr DWORD kModelFlags = MODEL_fFocusOk | MODEL_fLoadMsg;

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = kModelFlags,
    .ctlProc = IMABTNCTLPROC,
    .flWndStyle = CS_BYTEALIGNWINDOW | CS_PARENTDC,
    .flWndStyleEx = WS_CLIPSIBLINGS | WS_CLIPCHILDREN | BS_OWNERDRAW,
    .cbCtlExtra = sizeof(PicBtnData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyPicBtn",
    .className = "QyPicBtn",
    .parentClass = "Button",
    .properties = kProperties,
    .events = kEvents,
    .nDefProp = kPropPictureUp,
    .nDefEvent = kEventClick,
    .nValueProp = kPropPictureUp,
};

// ---- Handlers ------------------------------------------------------------------------------------

// Double clicks belong to the class, which every picture button shares: the last one made decides.
void OnNcCreate(HCTL control, HWND window) {
    if (IsDesignTime() || !window) {
        return;
    }
    const WORD style = GetClassWord(window, GCW_STYLE);
    const bool doubles = Deref<PicBtnData>(control)->useDblClick != 0;
    SetClassWord(window, GCW_STYLE, doubles ? (style | CS_DBLCLKS) : (style & ~CS_DBLCLKS));
}

// A new control at design time is known by its BitmapHeight, still 0.
void OnCreated(HCTL control) {
    PicBtnData* data = Deref<PicBtnData>(control);
    if (!IsDesignTime() || data->bitmapHeight >= 1) {
        return;
    }
    data->xMargin = 5;
    data->yMargin = 5;
    data->bitmapHeight = 20;
    data->bitmapWidth = 20;
    data->displayMode = kDisplayCentre;
    data->handCursor = 0;
    data->cornersColor = kLightGrey;
    data->showBorder = 1;
    data->useSystemColors = 1;
    data->showFocus = 1;
    data->backColor = kLightGrey;
}

void Repaint(HWND window) {
    if (window) {
        InvalidateRect(window, nullptr, false);
    }
}

// Only a latching button takes the state; the value is kept as it came (a Basic True is -1).
void OnSetState(HCTL control, HWND window, LPARAM value) {
    PicBtnData* data = Deref<PicBtnData>(control);
    if (data->onOffMode == 0 && data->radioMode == 0) {
        return;
    }
    data->buttonState = static_cast<BOOL>(LOWORD(value));
    Repaint(window);
}

// A click latches a radio button down and toggles an on-off one; Click is raised in every mode.
void OnClicked(HCTL control, HWND window) {
    PicBtnData* data = Deref<PicBtnData>(control);
    if (data->onOffMode != 0 || data->radioMode != 0) {
        data->buttonState = data->radioMode != 0 ? 1 : (data->buttonState == 0 ? 1 : 0);
        Repaint(window);
    }
    VBFireEvent(control, kEventClick, nullptr);
}

PictureButtonLook LookOf(HCTL control) {
    const PicBtnData& data = *Deref<PicBtnData>(control);
    return {
        .cornersColor = data.cornersColor,
        .backColor = data.backColor,
        .useSystemColors = data.useSystemColors != 0,
        .showBorder = data.showBorder != 0,
        .showFocus = data.showFocus != 0,
        .xMargin = data.xMargin,
        .yMargin = data.yMargin,
        .bitmapWidth = data.bitmapWidth,
        .bitmapHeight = data.bitmapHeight,
        .pictureUp = data.pictureUp,
        .pictureDown = data.pictureDown,
        .pictureDisabled = data.pictureDisabled,
        .pictureFocus = data.pictureFocus,
        .displayMode = data.displayMode,
        .transparent = data.useTranspBitmap != 0,
        .alwaysRepaint = data.alwaysRepaint != 0,
        .latched = data.buttonState != 0,
        .designTime = IsDesignTime(),
    };
}

// Answers whether it drew.
bool OnDrawItem(HCTL control, HWND window, const DRAWITEMSTRUCT* item) {
    if (item == nullptr || !window || item->hwndItem != window) {
        return false;
    }
    ClipToClient(item->hDC, window); // the button's DC reaches the form, and pictures overshoot
    switch (item->itemAction) {
    case ODA_DRAWENTIRE:
        PicBtnDrawEntire(LookOf(control), window, *item);
        return true;
    case ODA_SELECT:
        PicBtnDrawDown(LookOf(control), window, *item);
        return true;
    case ODA_FOCUS:
        PicBtnDrawFocusChange(LookOf(control), window, *item);
        return true;
    default:
        return false;
    }
}

void OnDestroy(HCTL control) {
    ReleasePicture(control, &PicBtnData::pictureUp);
    ReleasePicture(control, &PicBtnData::pictureDown);
    ReleasePicture(control, &PicBtnData::pictureDisabled);
    ReleasePicture(control, &PicBtnData::pictureFocus);
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT IMABTNCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(control, window);
        break;
    case WM_DESTROY:
        OnDestroy(control);
        break;
    case WM_ERASEBKGND:
        return 1; // the drawing paints the whole face
    case WM_SETCURSOR:
        if (ShowHandCursor(Deref<PicBtnData>(control)->handCursor != 0)) {
            return 1;
        }
        break;
    case VBM_CREATED:
        OnCreated(control);
        break;
    case VBM_SETPROPERTY:
        if (wParam == kPropSetState) {
            OnSetState(control, window, lParam);
            return 0;
        }
        RepaintAtDesignTime(window, false);
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            Repaint(window);
            return 0;
        }
        break;
    case VBN_DRAWITEM:
        if (OnDrawItem(control, window, FromLParam<const DRAWITEMSTRUCT>(lParam))) {
            return 1;
        }
        break;
    case VBN_COMMAND:
        if (HIWORD(lParam) == BN_CLICKED) {
            OnClicked(control, window);
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
