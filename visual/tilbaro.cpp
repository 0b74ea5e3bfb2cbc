// The spin button: two arrow cells that step a Value by 1 between Minimum and Maximum and raise
// ScrollUp or ScrollDn for each step. With an associated control the number lives in that control's
// text: each step reads it, writes the next number back, selects it and gives that control the focus.
// The cells, the pressing and the repeat are the engine's (visual/spin_engine.cpp), which reports each
// step to this control's own window.
#include "framework/control.h"
#include "visual/shared.h"
#include "visual/spin_engine.h"

#include <cmath>
#include <cstddef>
#include <string>

// Declared ahead of its definition because kModel below takes its address.
QUILLORY_EXPORT LRESULT SPINCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] SpinData {
    SHORT associatedID;  // a child of the spin's parent by dialog identifier; 0 is none
    HWND associatedHwnd; // or by window; 0 is none
    COLORREF arrowsColor;
    COLORREF borderColor;
    float minimum;
    float maximum;
    // Kept as a float for the property, but the engine and the associated text get only its whole
    // part.
    float value;
    BOOL handCursor;
    BOOL horizontalMode;
    BOOL autoPos; // docks on the control before it at design time
    BOOL useSystemColors;
    COLORREF help;
    COLORREF about;
    // Lies inside the record, so the engine has no storage of its own; SiteOf gives its offset.
    SpinEngine engine;
};
// Holds only while the record is packed and HWND and BOOL take two bytes each: 2 + 2 + 8 + 12 + 8
// + 8 + 34 = 74.
static_assert(sizeof(SpinData) == 74);

// ---- The model -----------------------------------------------------------------------------------

#define FIELD(name) static_cast<BYTE>(offsetof(SpinData, name))

const PROPINFO kAssociatedID = {"AssociatedID", DT_SHORT | kStored, FIELD(associatedID), 0, 0, nullptr, 0};
const PROPINFO kArrowsColor = {"ArrowsColor", DT_COLOR | kNotified, FIELD(arrowsColor), 0, 0, nullptr, 0};
const PROPINFO kBorderColor = {"BorderColor", DT_COLOR | kNotified, FIELD(borderColor), 0, 0, nullptr, 0};
const PROPINFO kMinimum = {"Minimum", DT_REAL | kNotified, FIELD(minimum), 0, 0, nullptr, 0};
const PROPINFO kMaximum = {"Maximum", DT_REAL | kNotified, FIELD(maximum), 0, 0, nullptr, 0};
const PROPINFO kValue = {"Value", DT_REAL | kNotified, FIELD(value), 0, 0, nullptr, 0};
const PROPINFO kHandCursor = {"HandCursor", DT_BOOL | kStored, FIELD(handCursor), 0, 0, nullptr, 0};
const PROPINFO kAutoPos = {"AutoPos", DT_BOOL | kNotified, FIELD(autoPos), 0, 0, nullptr, 0};
const PROPINFO kHelp = HelpProperty(FIELD(help));
const PROPINFO kAbout = AboutProperty(FIELD(about));
const PROPINFO kUseSystemColors = {
    "UseSystemColors", DT_BOOL | kNotified, FIELD(useSystemColors), 0, 0, nullptr, 0};
const PROPINFO kAssociatedHwnd = {
    "AssociatedHwnd", DT_SHORT | kStored, FIELD(associatedHwnd), 0, 0, nullptr, 0};
const PROPINFO kHorizontalMode = {
    "HorizontalMode", DT_BOOL | kNotified, FIELD(horizontalMode), 0, 0, nullptr, 0};

#undef FIELD

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_TABINDEX), Std(STDPROP_ENABLED), Std(STDPROP_HWND),
    Own(kAssociatedID), Own(kArrowsColor), Own(kBorderColor), Own(kMinimum), Own(kMaximum), Own(kValue),
    Own(kHandCursor), Own(kAutoPos), Own(kHelp), Own(kAbout), Own(kUseSystemColors), Own(kAssociatedHwnd),
    Own(kHorizontalMode));
const auto kProperties = ModelProperties(kPropertyTable);

// These positions are worked out from the table, so the cases of OnSetProperty stay right when its
// entries are moved.
constexpr WORD kPropAssociatedID = PositionOf(kPropertyTable, kAssociatedID);
constexpr WORD kPropArrowsColor = PositionOf(kPropertyTable, kArrowsColor);
constexpr WORD kPropBorderColor = PositionOf(kPropertyTable, kBorderColor);
constexpr WORD kPropMinimum = PositionOf(kPropertyTable, kMinimum);
constexpr WORD kPropMaximum = PositionOf(kPropertyTable, kMaximum);
constexpr WORD kPropValue = PositionOf(kPropertyTable, kValue);
constexpr WORD kPropAutoPos = PositionOf(kPropertyTable, kAutoPos);
constexpr WORD kPropUseSystemColors = PositionOf(kPropertyTable, kUseSystemColors);
constexpr WORD kPropAssociatedHwnd = PositionOf(kPropertyTable, kAssociatedHwnd);
constexpr WORD kPropHorizontalMode = PositionOf(kPropertyTable, kHorizontalMode);

const EVENTINFO kScrollUp = {"ScrollUp", 0, 0, nullptr, nullptr, 0};
const EVENTINFO kScrollDn = {"ScrollDn", 0, 0, nullptr, nullptr, 0};

// Indices into kEvents, handed to VBFireEvent: the two own events must stay first there, in this
// order.
enum SpinEvent : WORD { kEventScrollUp = 0, kEventScrollDn = 1 };

const PEVENTINFO kEvents[] = {
    &kScrollUp,
    &kScrollDn,
    PEVENTINFO_STD(STDEVENT_DRAGDROP),
    PEVENTINFO_STD(STDEVENT_DRAGOVER),
    PEVENTINFO_STD(STDEVENT_GOTFOCUS),
    PEVENTINFO_STD(STDEVENT_LOSTFOCUS),
    PEVENTINFO_STD(STDEVENT_KEYPRESS),
    PEVENTINFO_STD(STDEVENT_KEYUP),
    PEVENTINFO_STD(STDEVENT_KEYDOWN),
    PEVENTINFO_STD(STDEVENT_MOUSEUP),
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
    nullptr,
};

// Each spin starts upright through SPS_VERTICAL; OnCreated turns it when HorizontalMode is set.
// The extra bytes must cover the whole SpinData, as the engine's fields are its tail.
const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fLoadMsg,
    .ctlProc = SPINCTLPROC,
    .flWndStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC,
    .flWndStyleEx = SPS_VERTICAL,
    .cbCtlExtra = sizeof(SpinData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QySpin",
    .className = "QySpin",
    .parentClass = nullptr,
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropValue,
    .nDefEvent = kEventScrollUp,
    .nValueProp = kPropValue,
};

constexpr float kLargest = 32767.0F;   // what a 16-bit text can take either way
constexpr double kDockedWidth = 0.666; // of the docked spin's height

const char* const kWarningText = "Warning!\nTilbaro associated control is incorrect.";
const char* const kWarningCaption = "Tilbaro";

// Carries the control's handle and an offset instead of a pointer, so that the engine looks the
// record up afresh and notices when it is gone.
SpinSite SiteOf(HCTL control) {
    return {control, offsetof(SpinData, engine)};
}

// ---- Handlers ------------------------------------------------------------------------------------

void OnNcCreate(HCTL control) {
    // Defaults are for a control being placed on a form. In a running program the record is left
    // as it is, so that they do not overwrite its values.
    if (!IsDesignTime()) {
        return;
    }
    SpinData* data = Deref<SpinData>(control);
    data->associatedID = 0;
    data->arrowsColor = 0;
    data->borderColor = 0;
    data->minimum = 0.0F;
    data->maximum = 100.0F;
    data->value = 0.0F;
    data->handCursor = 0;
    data->autoPos = 1;
    data->useSystemColors = 1;
}

// The colours are taken now: later changes of the system's are not followed.
void SetEngineColours(HCTL control, HWND window, bool system) {
    // A copy, so that no pointer into the record is held across the messages sent below.
    const SpinData data = *Deref<SpinData>(control);
    // The order is that of the SPC_ indices, because the loop sends each entry under its own
    // position. Without the system's colours only the arrows and the frame take the control's
    // properties; face, shadow and highlight are fixed.
    const COLORREF colours[kSpinColours] = {
        system ? GetSysColor(COLOR_BTNFACE) : kLightGrey,
        system ? GetSysColor(COLOR_BTNTEXT) : data.arrowsColor,
        system ? GetSysColor(COLOR_BTNSHADOW) : kGrey,
        system ? GetSysColor(COLOR_BTNHIGHLIGHT) : kWhite,
        system ? GetSysColor(COLOR_BTNTEXT) : data.borderColor,
    };
    for (WPARAM index = 0; index < kSpinColours; ++index) {
        SendMessage(window, SPM_SETCOLOR, index, static_cast<LPARAM>(colours[index]));
    }
}

float Clamped(float value) {
    // NaN fails both comparisons and comes back unchanged, which is why Whole tests for it first.
    // 40000 gives 32767 and -40000 gives -32767.
    return value < -kLargest ? -kLargest : (value > kLargest ? kLargest : value);
}

// The fraction dropped, from a value held within 16 bits (a saved one may not be yet).
int Whole(float value) {
    // NaN has no int value, so it counts as 0. The cast cuts towards zero: 2.7 gives 2 and -2.7
    // gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(Clamped(value));
}

WORD EnginePosition(float value) {
    // The engine's position is an unsigned word, so a negative number goes over as its 16-bit
    // pattern: -1 becomes 65535.
    return static_cast<WORD>(Whole(value));
}

void OnCreated(HCTL control, HWND window) {
    const bool design = IsDesignTime();
    if (!design) {
        RemoveTabStop(window);
    }
    SpinData* data = Deref<SpinData>(control);
    // The model created the window upright. SPS_VERTICAL has to be cleared as well, since it wins
    // when both bits are set.
    if (data->horizontalMode != 0) {
        data->engine.style = (data->engine.style & ~SPS_VERTICAL) | SPS_HORIZONTAL;
    }
    // From now on the engine reports its steps to the control itself.
    SendMessage(window, SPM_SETNOTIFY, window.value, 0);
    // The record is looked up again after each call that sends messages, as a pointer taken before
    // it may no longer hold.
    data = Deref<SpinData>(control);
    // When the program starts, the control named by AssociatedID shows Value. One given by
    // AssociatedHwnd gets its first number at a step.
    if (!design && data->associatedID != 0) {
        SetDlgItemInt(GetParent(window), data->associatedID, static_cast<UINT>(Whole(data->value)), true);
    }
    data = Deref<SpinData>(control);
    // The engine's range is unsigned, so a negative Minimum or an empty range is not sent and the
    // engine keeps the range it has. The defaults pass: 0 and 100 go over as MAKELONG(0, 100).
    if (data->minimum >= 0.0F && data->maximum > data->minimum) {
        // Copied before the range is sent, so that the position does not need the record again.
        const float value = data->value;
        SendMessage(window, SPM_SETRANGE, 0, MAKELONG(Whole(data->minimum), Whole(data->maximum)));
        SendMessage(window, SPM_SETPOS, EnginePosition(value), 0);
    }
    SetEngineColours(control, window, Deref<SpinData>(control)->useSystemColors != 0);
}

// At design time: on the right edge of the control above it in the Z order, overlapping it by a pixel,
// as high as it and two thirds as wide.
void Dock(HWND window) {
    const HWND previous = GetWindow(window, GW_HWNDPREV);
    if (!previous) {
        return;
    }
    RECT rect;
    GetWindowRect(previous, &rect);
    // The corner is in screen coordinates, but a child window is placed in its parent's client
    // area, hence the conversion.
    POINT corner{rect.right, rect.top};
    ScreenToClient(GetParent(window), &corner);
    const int height = rect.bottom - rect.top;
    // A neighbour 30 pixels high gives a width of 19, from 19.98 cut down. HWND_TOP also puts the
    // spin first among its siblings, so docking again finds no window before it and changes
    // nothing until another is placed above.
    SetWindowPos(window, HWND_TOP, corner.x - 1, corner.y, static_cast<int>(height * kDockedWidth), height,
                 SWP_SHOWWINDOW);
}

// An associated control that names no window: the host never asks, but a program's own message does.
void WarnOfAssociation(HCTL control, HWND window) {
    if (IsDesignTime() || !window) {
        return;
    }
    const SpinData data = *Deref<SpinData>(control);
    const HWND parent = GetParent(window);
    // Zero means no association and is no error. Either setting is enough for the warning, even if
    // the other one names a window.
    const bool wrong = (data.associatedID != 0 && !IsWindow(GetDlgItem(parent, data.associatedID))) ||
                       (data.associatedHwnd && !IsWindow(data.associatedHwnd));
    if (wrong) {
        MessageBox(parent, kWarningText, kWarningCaption, MB_ICONEXCLAMATION);
    }
}

// Answers the message's answer when it ends here.
bool OnSetProperty(HCTL control, HWND window, WORD property) {
    // The record already holds the new value here, so the cases read it from there and correct it
    // in place. True ends the message in SPINCTLPROC; false lets it go on to the default
    // processing.
    SpinData* data = Deref<SpinData>(control);
    switch (property) {
    case kPropUseSystemColors:
        if (window) {
            SetEngineColours(control, window, data->useSystemColors != 0);
        }
        RepaintAtDesignTime(window, DesignRepaint::Erase);
        return false;
    case kPropMinimum:
    case kPropMaximum:
        // Setting either limit clamps both, so a Maximum of 40000 is stored as 32767.
        data->minimum = Clamped(data->minimum);
        data->maximum = Clamped(data->maximum);
        if (window) {
            SendMessage(window, SPM_SETRANGE, 0, MAKELONG(0, Whole(data->maximum)));
        }
        return false;
    case kPropValue:
        data->value = Clamped(data->value);
        // A Value outside the limits stays in the property, but the engine's position is not
        // moved: with limits 0 and 100, setting 150 keeps 150 and sends nothing.
        if (window && data->minimum <= data->value && data->value <= data->maximum) {
            SendMessage(window, SPM_SETPOS, EnginePosition(data->value), 0);
        }
        return false;
    case kPropArrowsColor:
    case kPropBorderColor:
        if (window) {
            const bool arrows = property == kPropArrowsColor;
            SendMessage(window, SPM_SETCOLOR, arrows ? SPC_ARROW : SPC_FRAME,
                        static_cast<LPARAM>(arrows ? data->arrowsColor : data->borderColor));
        }
        RepaintAtDesignTime(window, DesignRepaint::Erase);
        return true;
    case kPropHorizontalMode: {
        // The bits are swapped in the record even when there is no window yet; the window only
        // needs a repaint, as the engine's style lies in the record.
        const DWORD style = data->engine.style;
        data->engine.style = data->horizontalMode != 0 ? (style & ~SPS_VERTICAL) | SPS_HORIZONTAL
                                                       : (style & ~SPS_HORIZONTAL) | SPS_VERTICAL;
        if (window) {
            InvalidateRect(window, nullptr, true);
        }
        return true;
    }
    case kPropAutoPos:
        // Only switching the property on at design time moves the spin; a running program leaves
        // it where it was placed.
        if (data->autoPos != 0 && IsDesignTime() && window) {
            Dock(window);
        }
        return true;
    case kPropAssociatedID:
    case kPropAssociatedHwnd:
        WarnOfAssociation(control, window);
        return false;
    default:
        RepaintAtDesignTime(window, DesignRepaint::Erase);
        return false;
    }
}

void WriteNumber(HWND target, int number) {
    if (!target) {
        return; // an identifier that names no window: the text goes nowhere
    }
    SetWindowText(target, std::to_string(number).c_str());
    // Only an edit takes a selection: to a list box the same message number adds a string.
    if ((SendMessage(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        // From 0 to -1 is the whole text, so that typing replaces the number.
        SendMessage(target, EM_SETSEL, 0, MAKELONG(0, -1));
    }
}

// How a step on the associated control ended. OnStep raises the event after None and Stepped, but
// stops the message without one after Refused and Gone.
enum class Associated { None, Stepped, Refused, Gone };

// The number in the associated control's text, stepped there and in Value.
Associated StepAssociated(HCTL control, HWND window, bool increase) {
    const SpinData data = *Deref<SpinData>(control);
    HWND target;
    // The identifier goes before the window handle. If it names no window the target is null, and
    // the step then works on Value alone instead of trying AssociatedHwnd.
    if (data.associatedID != 0) {
        target = GetDlgItem(GetParent(window), data.associatedID);
    } else if (data.associatedHwnd && IsWindow(data.associatedHwnd)) {
        target = data.associatedHwnd;
    } else {
        return Associated::None;
    }
    if (target) {
        SetFocus(target);
        // Moving the focus can run the program's own focus code, which may unload the form and
        // with it this control.
        if (Deref<SpinData>(control) == nullptr) {
            return Associated::Gone;
        }
    }
    bool number = false;
    int n = 0;
    if (target) {
        // Read from the window itself, wherever it lies.
        n = static_cast<SHORT>(GetDlgItemInt(GetParent(target), GetDlgCtrlID(target), &number, true));
    }
    if (!number) {
        // An empty text or one that is no number is replaced by Value before the step: with Value
        // 5, "abc" becomes "5" and then "6". If the step is refused, "5" stays.
        n = Whole(Deref<SpinData>(control)->value);
        WriteNumber(target, n);
    }
    // Writing the text can run the program's change code, so the record is looked up and tested
    // again.
    SpinData* now = Deref<SpinData>(control);
    if (now == nullptr) {
        return Associated::Gone;
    }
    // The number from the text is what counts here, not the old Value. With a Maximum of 100, a
    // typed 150 refuses to go up but goes down to 149.
    if (increase ? n >= now->maximum : n <= now->minimum) {
        return Associated::Refused;
    }
    const int m = increase ? n + 1 : n - 1;
    // Value is set before the text, so that code run by the text's change already reads the new
    // number.
    now->value = static_cast<float>(m);
    WriteNumber(target, m);
    return Deref<SpinData>(control) != nullptr ? Associated::Stepped : Associated::Gone;
}

// A step that the engine reports to the spin's own window. Answers whether to pass it on.
bool OnStep(HCTL control, HWND window, WPARAM code, LPARAM lParam) {
    // Other scroll messages, such as those of a scroll bar inside the window, are not the
    // engine's: its steps carry the spin's own window in the high word, as set by SPM_SETNOTIFY in
    // OnCreated.
    if (code == SB_THUMBTRACK || HIWORD(lParam) != window.value) {
        return true;
    }
    const SpinData data = *Deref<SpinData>(control);
    const bool vertical = (data.engine.style & SPS_VERTICAL) != 0;
    // The meaning of the codes turns with the layout: SB_LINEUP increases when upright,
    // SB_LINEDOWN when horizontal.
    const bool increase = vertical ? code == SB_LINEUP : code == SB_LINEDOWN;
    const bool alone = data.associatedID == 0 && !data.associatedHwnd;
    // At a limit the step raises no event. Equal limits are let through: with both at 0, Value
    // stays 0 but ScrollUp and ScrollDn are still raised, so the spin can serve as a plain pair of
    // buttons.
    if (alone && data.minimum != data.maximum &&
        (increase ? data.value >= data.maximum : data.value <= data.minimum)) {
        return true;
    }
    if (!alone) {
        const Associated stepped = StepAssociated(control, window, increase);
        // After Refused nothing has stepped, and after Gone there is no control left to raise an
        // event on, so the message ends here.
        if (stepped == Associated::Refused || stepped == Associated::Gone) {
            return false;
        }
    }
    if (alone) {
        SpinData* now = Deref<SpinData>(control);
        // Tested again because equal limits pass the check above; here they keep Value from
        // moving.
        if (increase ? now->value < now->maximum : now->value > now->minimum) {
            now->value += increase ? 1.0F : -1.0F;
            // Brings the engine's position back in line with Value, which is the number that
            // counts.
            SendMessage(window, SPM_SETPOS, EnginePosition(now->value), 0);
        }
    }
    // Raised last, so that the program's handler finds Value and the associated text already
    // stepped. The record is not used after it, since the handler may unload the form.
    VBFireEvent(control, increase ? kEventScrollUp : kEventScrollDn, nullptr);
    return true;
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT SPINCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(control);
        break;
    case WM_SETCURSOR:
        if (ShowHandCursor(Deref<SpinData>(control)->handCursor != 0)) {
            // Ends the message, as the default processing would set the cursor again.
            return 1;
        }
        break;
    case VBM_CREATED:
        OnCreated(control, window);
        break;
    case VBM_SETPROPERTY:
        if (OnSetProperty(control, window, wParam)) {
            return 0;
        }
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            if (window) {
                InvalidateRect(window, nullptr, true);
            }
            return 0;
        }
        break;
    // The engine's own step, coming back to the control that it was told to notify; false means
    // that the step was refused or the control is gone.
    case VBN_VSCROLL:
        if (!OnStep(control, window, wParam, lParam)) {
            return 0;
        }
        break;
    default:
        if (window) {
            // The SPM_ messages sent by the handlers above arrive here too, next to the window
            // messages the engine works on. What it does not answer goes on to the default
            // processing.
            if (const auto answer = SpinEngineMessage(SiteOf(control), window, message, wParam, lParam)) {
                return *answer;
            }
        }
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
