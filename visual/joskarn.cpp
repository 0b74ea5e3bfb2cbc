// The note: a design-time sticky note that shows its caption word-wrapped on a yellow field in dark
// blue. In a running program it shrinks to nothing at the form's origin and draws nothing.
#include "framework/control.h"
#include "framework/owners.h"
#include "visual/caption.h"
#include "visual/shared.h"

#include <cstddef>

// Paints a caption on a plain field while a form is being designed and keeps out of the way
// afterwards. CaptionMessage sees each message first and deals with those about the caption and
// font held in NoteData; the rest reach the switch. OnCreated settles the colours once and, at run
// time, collapses the window. After that, painting asks the host for the colours each time, so a
// property change needs no more than a repaint.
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
// The two handles take six bytes and the two colours eight. The property table uses offsets into
// this record, so padding between the fields would shift them.
static_assert(sizeof(NoteData) == 14);

// ---- The model -----------------------------------------------------------------------------------

constexpr PROPINFO kHelp = HelpProperty(offsetof(NoteData, help));
constexpr PROPINFO kAbout = AboutProperty(offsetof(NoteData, about));

constexpr auto kPropertyTable =
    PropertyTable(Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP),
                  Std(STDPROP_WIDTH), Std(STDPROP_HEIGHT), Std(STDPROP_PARENT), Std(STDPROP_CAPTION),
                  Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD), Std(STDPROP_FONTITALIC),
                  Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_BACKCOLOR), Std(STDPROP_HWND),
                  Own(kHelp), Own(kAbout), Std(STDPROP_FONTSTRIKE), Std(STDPROP_FONTUNDER));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropCaption = PositionOf(kPropertyTable, STDPROP_CAPTION);
// The record has no colour fields: both colours are standard properties kept by the host, and are
// read and set through their positions in the table.
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropBackColor = PositionOf(kPropertyTable, STDPROP_BACKCOLOR);

// Holds nothing but the terminator, so the note offers no events.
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
    .properties = kProperties.data(),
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
    // Stays selected until the function returns, since DrawText at the end needs it.
    const Selection font(dc, Deref<NoteData>(control)->font);
    SetBkMode(dc, TRANSPARENT);
    const COLORREF fore = ColorProperty(control, kPropForeColor);
    const COLORREF back = ColorProperty(control, kPropBackColor);
    SetTextColor(dc, fore);
    SetBkColor(dc, back);
    {
        // The inner block lets go of the brush before any text is drawn, and the selection,
        // declared second, ends before the brush does.
        const Brush brush(CreateSolidBrush(back));
        const Selection selected(dc, brush.get());
        FrameRect(dc, &client, brush.get());
        FillRect(dc, &client, brush.get());
    }
    // The caption stays locked until the function returns, so DrawText reads it in place, without
    // a copy or a length limit.
    const LockedHsz caption(Deref<NoteData>(control)->caption);
    // DT_NOPREFIX shows an "&" as typed instead of underlining the next character. Lines that do
    // not fit the height are clipped to the client rectangle.
    DrawText(dc, caption.Text(), -1, &client, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
}

LRESULT OnPaint(HCTL control, HWND window) {
    // Needed at run time too, although nothing is drawn then: until the update region is
    // validated, Windows keeps sending WM_PAINT.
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
    // A plain RGB value has 0 in its top byte, and a system colour reference such as 0x80000005
    // has 0x80 there. A colour picked as RGB therefore survives, and so does kYellow, 0x0000FFFF,
    // when this runs again on it.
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
        // Neither SWP_NOMOVE nor SWP_NOSIZE is given, so the zeros do set position and size. The
        // null handle equals HWND_TOP, which also puts the window first in the z-order.
        SetWindowPos(window, HWND{}, 0, 0, 0, 0, SWP_NOREDRAW);
    }
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT MININOTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam,
                                        LPARAM lParam) {
    // An empty optional means the message is not a caption matter. An answer of 0 still ends the
    // handling here, so it is the optional that is tested and not the number in it.
    if (const std::optional<LRESULT> answer = CaptionMessage<NoteData, CaptionRepaint::ErasedAtDesignTime>(
            control, window, message, wParam, lParam)) {
        return *answer;
    }
    switch (message) {
    case WM_PAINT:
        // Returns at once, so VBDefControlProc does not get WM_PAINT, while the other two cases go
        // on to it.
        return OnPaint(control, window);
    case VBM_CREATED:
        OnCreated(control, window);
        break;
    case VBM_SETPROPERTY:
        RepaintAtDesignTime(window, DesignRepaint::Invalidate);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
