// The 3D label: its caption on a plain or patterned background, in flat, raised or inset lettering,
// aligned both ways, wrapped on request, in a one-pixel 3D frame, and sized to its text on request.
// Everything it does happens when it paints.
#include "framework/control.h"
#include "framework/memory.h"
#include "framework/owners.h"
#include "visual/caption.h"
#include "visual/fill_background.h"
#include "visual/graphic_control.h"
#include "visual/label.h"
#include "visual/shared.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT TEXTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] LabelData {
    BYTE verticalAlignment; // a VAlign
    BYTE horizAlignment;    // an HAlign
    BOOL autosizing;
    BOOL multiline;
    BackColorPattern backColor;
    BYTE style3D; // an Effect3D
    BYTE caseType;
    HFONT font;  // the last WM_SETFONT's; the host's
    HSZ caption; // ours; 0 until a caption is set
    BYTE frame3D;
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
};
static_assert(sizeof(LabelData) == 24);

// ---- The model -----------------------------------------------------------------------------------

const PROPINFO kBackColor = LabelEnum("BackColor", offsetof(LabelData, backColor), 4,
                                      kBackColorPatternTexts.data(), kBackColorPatternMax);
const PROPINFO kStyle3D = LabelEnum("Style3D", offsetof(LabelData, style3D), 0, kStyle3DTexts, 2);
const PROPINFO kVerticalAlignment =
    LabelEnum("VerticalAlignment", offsetof(LabelData, verticalAlignment), 0, kVAlignTexts, 2);
const PROPINFO kHorizAlignment =
    LabelEnum("HorizAlignment", offsetof(LabelData, horizAlignment), 2, kHAlignTexts, 2);
const PROPINFO kMultiline{"Multiline", DT_BOOL | kNotified, offsetof(LabelData, multiline), 0, 0, nullptr, 0};
const PROPINFO kAutosizing{
    "Autosizing", DT_BOOL | kNotified, offsetof(LabelData, autosizing), 0, 0, nullptr, 0};
const PROPINFO kAbout = AboutProperty(offsetof(LabelData, about));
const PROPINFO kHelp = HelpProperty(offsetof(LabelData, help));
const PROPINFO kFrame3D = LabelEnum("Frame3D", offsetof(LabelData, frame3D), 1, kFrame3DTexts, 2);
const PROPINFO kCaseType = LabelEnum("CaseType", offsetof(LabelData, caseType), 0, kCaseTypeTexts, 2);

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Own(kBackColor), Own(kStyle3D), Own(kVerticalAlignment),
    Own(kHorizAlignment), Own(kMultiline), Own(kAutosizing), Own(kAbout), Own(kHelp), Std(STDPROP_CAPTION),
    Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD), Std(STDPROP_FONTITALIC), Std(STDPROP_FONTUNDER),
    Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_ENABLED), Std(STDPROP_MOUSEPOINTER),
    Std(STDPROP_HWND), Own(kFrame3D), Own(kCaseType));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropCaption = PositionOf(kPropertyTable, STDPROP_CAPTION);
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);

const PEVENTINFO kEvents[] = {
    PEVENTINFO_STD(STDEVENT_MOUSEUP),   // 0
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN), // 1
    PEVENTINFO_STD(STDEVENT_DRAGDROP),  // 2
    PEVENTINFO_STD(STDEVENT_DRAGOVER),  // 3
    nullptr,
};

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fLoadMsg,
    .ctlProc = TEXTECTLPROC,
    .flWndStyle = CS_PARENTDC,
    .flWndStyleEx = kGraphicWindowStyle,
    .cbCtlExtra = sizeof(LabelData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyText",
    .className = "QyText",
    .parentClass = nullptr,
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropCaption,
    .nDefEvent = 0,
    .nValueProp = kPropCaption,
};

// The longest caption painted, with its NUL.
constexpr DWORD kPaintedCaption = 512;

// The text's box lies this far inside the client area.
constexpr int kMarginX = 5;
constexpr int kMarginY = 3;
// An autosized window is the text's one-line extent and this much more.
constexpr SIZE kAroundText{13, 6};

// ---- Painting ------------------------------------------------------------------------------------

struct Sizing {
    bool autosizing;
    bool multiline;
};

// Sizes the window to the text on one line, wrapped or not. With Multiline the box complains first, at
// every paint; it is modal and paints nothing of ours, so closing it brings no paint of its own.
void FitToText(HWND window, HDC dc, const char* text, Sizing sizing) {
    if (sizing.multiline) {
        MessageBox(HWND{}, "Error!\nCan' t use Autosizing with Multiline controls.", "BELQUIN.VBX",
                   MB_ICONHAND);
    }
    const SIZE extent = GetTextExtent(dc, text, lstrlen(text));
    const int width = extent.cx + kAroundText.cx;
    const int height = extent.cy + kAroundText.cy;
    RECT client;
    GetClientRect(window, &client);
    if (Width(client) == width && Height(client) == height) {
        return;
    }
    // Borderless: the window's size is its client's.
    SetWindowPos(window, HWND{}, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    if (IsDesignTime()) {
        SetFocus(window);
    }
}

void DrawLabel(HWND window, HDC dc, const LabelLook& look, Sizing sizing, const char* text) {
    if (sizing.autosizing) {
        FitToText(window, dc, text, sizing);
    }
    RECT client;
    GetClientRect(window, &client);
    DrawLabelFace(dc, client, look);
    const RECT box{client.left + kMarginX, client.top + kMarginY, client.right - kMarginX,
                   client.bottom - kMarginY};
    DrawLabelText(dc, box, LabelTextFormat(sizing.multiline, look.horizontal, look.vertical), look, text);
}

void PaintLabel(HCTL control, HWND window, HDC dc) {
    const LabelData record = *Deref<LabelData>(control);
    const Selection font(dc, record.font);
    const LabelLook look = LabelLookOf(record, window, ColorProperty(control, kPropForeColor));
    const ScratchBlock text(kPaintedCaption);
    CaptionInCase(record.caption, record.caseType, text.Bytes());
    DrawLabel(window, dc, look, {record.autosizing != 0, record.multiline != 0}, text ? text.Text() : "");
}

// ---- Handlers ------------------------------------------------------------------------------------

void OnNcCreate(HCTL control) {
    LabelData* record = Deref<LabelData>(control);
    record->verticalAlignment = kVAlignCentre;
    record->horizAlignment = kAlignLeft;
    record->autosizing = 0;
    record->multiline = 0;
    record->backColor = 0;
    record->style3D = kEffectPlain;
    record->frame3D = kFrameNone;
    VBSetControlProperty(control, kPropForeColor, 0);
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT TEXTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer =
            CaptionMessage<LabelData>(control, window, message, wParam, lParam)) {
        return *answer;
    }
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(control);
        break;
    case VBM_CREATED:
        if (!IsDesignTime()) {
            RemoveTabStop(window);
        }
        break;
    case WM_PAINT: {
        const PaintDC paint(window);
        ClipToClient(paint.get(), window);
        PaintLabel(control, window, paint.get());
        break;
    }
    case VBM_SETPROPERTY:
        if (window && IsWindowVisible(window)) {
            InvalidateRect(window, nullptr, false);
        }
        break;
    case WM_ENABLE:
        // The disabled look is drawn at paint, and nothing else asks for one.
        InvalidateRect(window, nullptr, false);
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            InvalidateRect(window, nullptr, true);
            return 0;
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
