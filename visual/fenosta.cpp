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
    SHORT bitmapHeight; // and its height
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

const PROPINFO kCornersColor = {"CornersColor", DT_COLOR | kNotified, FIELD(cornersColor), 0, 0, nullptr, 0};
const PROPINFO kBackColor = {"BackColor", DT_COLOR | kNotified, FIELD(backColor), 0, 0, nullptr, 0};
const PROPINFO kHandCursor = {"HandCursor", DT_BOOL | kStored, FIELD(handCursor), 0, 0, nullptr, 0};
const PROPINFO kShowBorder = {
    "ShowBorder", DT_BOOL | kNotified | PF_fSetCheck, FIELD(showBorder), 0, 0, nullptr, 0};
const PROPINFO kShowFocus = {"ShowFocus", DT_BOOL | kNotified, FIELD(showFocus), 0, 0, nullptr, 0};
const PROPINFO kXMargin = {"XMargin", DT_SHORT | kNotified, FIELD(xMargin), 0, 0, nullptr, 0};
const PROPINFO kYMargin = {"YMargin", DT_SHORT | kNotified, FIELD(yMargin), 0, 0, nullptr, 0};
const PROPINFO kBitmapWidth = {"BitmapWidth", DT_SHORT | kNotified, FIELD(bitmapWidth), 0, 0, nullptr, 0};
const PROPINFO kBitmapHeight = {"BitmapHeight", DT_SHORT | kNotified, FIELD(bitmapHeight), 0, 0, nullptr, 0};
const PROPINFO kPictureUp = {"PictureUp", DT_PICTURE | kNotified, FIELD(pictureUp), 0, 0, nullptr, 0};
const PROPINFO kPictureDown = {"PictureDown", DT_PICTURE | kNotified, FIELD(pictureDown), 0, 0, nullptr, 0};
const PROPINFO kPictureDisabled = {
    "PictureDisabled", DT_PICTURE | kNotified, FIELD(pictureDisabled), 0, 0, nullptr, 0};
const PROPINFO kPictureFocus = {
    "PictureFocus", DT_PICTURE | kNotified, FIELD(pictureFocus), 0, 0, nullptr, 0};
const PROPINFO kDisplayMode = {"DisplayMode",
                               DT_ENUM | kNotified,
                               FIELD(displayMode),
                               0,
                               kDisplayCentre,
                               "0 - Auto.\0"
                               "1 - Normal\0"
                               "2 - Centre\0"
                               "3 - Use bitmap size\0",
                               kDisplayUseBitmapSize};
const PROPINFO kUseSystemColors = {
    "UseSystemColors", DT_BOOL | kNotified, FIELD(useSystemColors), 0, 0, nullptr, 0};
const PROPINFO kHelp = HelpProperty(FIELD(help));
const PROPINFO kAbout = AboutProperty(FIELD(about));
const PROPINFO kUseTranspBitmap = {
    "UseTranspBitmap", DT_BOOL | kNotified, FIELD(useTranspBitmap), 0, 0, nullptr, 0};
const PROPINFO kOnOffMode = {"OnOffMode", DT_BOOL | kStored, FIELD(onOffMode), 0, 0, nullptr, 0};
// Latched by clicks and SetState, saved with the form, never written by a running program.
const PROPINFO kButtonState = {
    "ButtonState", DT_BOOL | kStored | PF_fNoShow | PF_fNoRuntimeW, FIELD(buttonState), 0, 0, nullptr, 0};
const PROPINFO kAlwaysRepaint = {"AlwaysRepaint", DT_BOOL | kStored, FIELD(alwaysRepaint), 0, 0, nullptr, 0};
// Neither stored nor read by the host: its value arrives with VBM_SETPROPERTY.
const PROPINFO kSetState = {"SetState", DT_BOOL | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};
const PROPINFO kRadioMode = {"RadioMode", DT_BOOL | kStored, FIELD(radioMode), 0, 0, nullptr, 0};
const PROPINFO kUseDblClick = {
    "UseDblClick", DT_BOOL | kStored | PF_fPreHwnd, FIELD(useDblClick), 0, 0, nullptr, 0};

#undef FIELD

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_TABINDEX), Std(STDPROP_TABSTOP),
    Std(STDPROP_ENABLED), Std(STDPROP_HWND), Own(kCornersColor), Own(kBackColor), Own(kHandCursor),
    Own(kShowBorder), Own(kShowFocus), Own(kXMargin), Own(kYMargin), Own(kBitmapWidth), Own(kBitmapHeight),
    Own(kPictureUp), Own(kPictureDown), Own(kPictureDisabled), Own(kPictureFocus), Own(kDisplayMode),
    Own(kUseSystemColors), Own(kHelp), Own(kAbout), Own(kUseTranspBitmap), Own(kOnOffMode), Own(kButtonState),
    Own(kAlwaysRepaint), Own(kSetState), Own(kRadioMode), Own(kUseDblClick));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropPictureUp = PositionOf(kPropertyTable, kPictureUp);
constexpr WORD kPropSetState = PositionOf(kPropertyTable, kSetState);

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
    .properties = kProperties.data(),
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

// The designer's new button takes its values here; one opened from a form keeps its own.
void OnCreated(HCTL control, WPARAM created) {
    PicBtnData* data = Deref<PicBtnData>(control);
    if (!IsPlacedNew(created)) {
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
        OnCreated(control, wParam);
        break;
    case VBM_SETPROPERTY:
        if (wParam == kPropSetState) {
            OnSetState(control, window, lParam);
            return 0;
        }
        RepaintAtDesignTime(window, DesignRepaint::Invalidate);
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
