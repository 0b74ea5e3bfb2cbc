// The note: a design-time sticky note that shows its caption word-wrapped on a yellow field in dark
// blue. In a running program it shrinks to nothing at the form's origin and draws nothing.
#include "framework/control.h"
#include "framework/owners.h"
#include "visual/caption.h"
#include "visual/shared.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT MININOTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam,
                                        LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] NoteData {
    HFONT font;     // the last WM_SETFONT's; the host's
    HSZ caption;    // ours; 0 until a caption is set
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
};
static_assert(sizeof(NoteData) == 14);

// ---- The model -----------------------------------------------------------------------------------

const PROPINFO kHelp = HelpProperty(offsetof(NoteData, help));
const PROPINFO kAbout = AboutProperty(offsetof(NoteData, about));

// Positions in the list below.
enum NoteProperty : WORD {
    kPropCaption = 7,
    kPropForeColor = 12,
    kPropBackColor = 13,
};

const PPROPINFO kProperties[] = {
    PPROPINFO_STD(STDPROP_CTLNAME),    // 0
    PPROPINFO_STD(STDPROP_INDEX),      // 1
    PPROPINFO_STD(STDPROP_LEFT),       // 2
    PPROPINFO_STD(STDPROP_TOP),        // 3
    PPROPINFO_STD(STDPROP_WIDTH),      // 4
    PPROPINFO_STD(STDPROP_HEIGHT),     // 5
    PPROPINFO_STD(STDPROP_PARENT),     // 6
    PPROPINFO_STD(STDPROP_CAPTION),    // 7
    PPROPINFO_STD(STDPROP_FONTNAME),   // 8
    PPROPINFO_STD(STDPROP_FONTBOLD),   // 9
    PPROPINFO_STD(STDPROP_FONTITALIC), // 10
    PPROPINFO_STD(STDPROP_FONTSIZE),   // 11
    PPROPINFO_STD(STDPROP_FORECOLOR),  // 12
    PPROPINFO_STD(STDPROP_BACKCOLOR),  // 13
    PPROPINFO_STD(STDPROP_HWND),       // 14
    &kHelp,                            // 15
    &kAbout,                           // 16
    PPROPINFO_STD(STDPROP_FONTSTRIKE), // 17
    PPROPINFO_STD(STDPROP_FONTUNDER),  // 18
    nullptr,
};

const PEVENTINFO kEvents[] = {nullptr};

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fLoadMsg,
    .ctlProc = MININOTECTLPROC,
    .flWndStyle = CS_PARENTDC,
    .flWndStyleEx = WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
    .cbCtlExtra = sizeof(NoteData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyNote",
    .className = "QyNote",
    .parentClass = nullptr,
    .properties = kProperties,
    .events = kEvents,
    .nDefProp = kPropCaption,
    .nDefEvent = 0,
    .nValueProp = kPropCaption,
};

constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);
constexpr COLORREF kDarkBlue = RGB(0x00, 0x00, 0x80);

// ---- Handlers ------------------------------------------------------------------------------------

void PaintNote(HCTL control, HWND window, HDC dc) {
    if (!IsWindowVisible(window)) {
        return;
    }
    RECT client;
    GetClientRect(window, &client);
    const Selection font(dc, Deref<NoteData>(control)->font);
    SetBkMode(dc, TRANSPARENT);
    const COLORREF fore = ColorProperty(control, kPropForeColor);
    const COLORREF back = ColorProperty(control, kPropBackColor);
    SetTextColor(dc, fore);
    SetBkColor(dc, back);
    {
        const Brush brush(CreateSolidBrush(back));
        const Selection selected(dc, brush.get());
        FrameRect(dc, &client, brush.get());
        FillRect(dc, &client, brush.get());
    }
    const LockedHsz caption(Deref<NoteData>(control)->caption);
    DrawText(dc, caption.Text(), -1, &client, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
}

LRESULT OnPaint(HCTL control, HWND window) {
    const PaintDC paint(window);
    if (IsDesignTime()) {
        PaintNote(control, window, paint.get());
    }
    return 0;
}

// A standard colour that still refers to a system colour becomes the note's own.
void DefaultColour(HCTL control, WORD property, COLORREF colour) {
    LONG value = 0;
    VBGetControlProperty(control, property, &value);
    if ((static_cast<DWORD>(value) >> 24) != 0) {
        VBSetControlProperty(control, property, static_cast<LPARAM>(colour));
    }
}

void OnCreated(HCTL control, HWND window) {
    const bool design = IsDesignTime();
    if (!design) {
        RemoveTabStop(window);
    }
    DefaultColour(control, kPropBackColor, kYellow);
    DefaultColour(control, kPropForeColor, kDarkBlue);
    if (!design) {
        SetWindowPos(window, HWND{}, 0, 0, 0, 0, SWP_NOREDRAW);
    }
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT MININOTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    if (const std::optional<LRESULT> answer = CaptionMessage<NoteData, CaptionRepaint::ErasedAtDesignTime>(
            control, window, message, wParam, lParam)) {
        return *answer;
    }
    switch (message) {
    case WM_PAINT:
        return OnPaint(control, window);
    case VBM_CREATED:
        OnCreated(control, window);
        break;
    case VBM_SETPROPERTY:
        RepaintAtDesignTime(window, false);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
