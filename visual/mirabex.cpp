// The tabbed 3D label: a one-line sibling of the 3D label that lays its caption out in columns at the
// tab stops a program writes into TabList, and that shortens a caption too wide for it, with "..." or,
// for a path, around "\...\". With no pattern it paints in the system's button colours.
#include "framework/control.h"
#include "framework/owners.h"
#include "visual/caption.h"
#include "visual/fill_background.h"
#include "visual/graphic_control.h"
#include "visual/label.h"
#include "visual/shared.h"
#include "visual/text_fitting.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

QUILLORY_EXPORT LRESULT TEXTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

constexpr int kTabStops = 40;

struct [[gnu::packed]] TabbedLabelData {
    BYTE verticalAlignment; // a VAlign
    BYTE horizAlignment;    // an HAlign
    BackColorPattern backColor;
    BYTE style3D; // an Effect3D
    BYTE resizeMode;
    HFONT font;  // the last WM_SETFONT's; the host's
    HSZ caption; // ours; 0 until a caption is set
    BYTE frame3D;
    BYTE caseType;
    COLORREF help;            // stored by the host
    COLORREF about;           // stored by the host
    SHORT tabList[kTabStops]; // in pixels; the first 0 ends the list
};
static_assert(sizeof(TabbedLabelData) == 101);

// How a caption too wide for the label is shortened.
enum ResizeMode : int { kKeepWhole = 0, kTruncate = 1, kCompactPath = 2 };

inline constexpr char kResizeModeTexts[] = "0 - No resize\0"
                                           "1 - Resize\0"
                                           "2 - Resize as dir. name\0";

// ---- The model -----------------------------------------------------------------------------------

const PROPINFO kBackColor = LabelEnum("BackColor", offsetof(TabbedLabelData, backColor), 4,
                                      kBackColorPatternTexts.data(), kBackColorPatternMax);
const PROPINFO kStyle3D = LabelEnum("Style3D", offsetof(TabbedLabelData, style3D), 0, kStyle3DTexts, 2);
const PROPINFO kVerticalAlignment =
    LabelEnum("VerticalAlignment", offsetof(TabbedLabelData, verticalAlignment), 0, kVAlignTexts, 2);
const PROPINFO kHorizAlignment =
    LabelEnum("HorizAlignment", offsetof(TabbedLabelData, horizAlignment), 2, kHAlignTexts, 2);
const PROPINFO kResizeMode =
    LabelEnum("ResizeMode", offsetof(TabbedLabelData, resizeMode), 0, kResizeModeTexts, 2);
const PROPINFO kAbout = AboutProperty(offsetof(TabbedLabelData, about));
const PROPINFO kHelp = HelpProperty(offsetof(TabbedLabelData, help));
const PROPINFO kFrame3D = LabelEnum("Frame3D", offsetof(TabbedLabelData, frame3D), 1, kFrame3DTexts, 2);
// Written by a program, element by element, and kept by the label itself: never shown, saved or read.
const PROPINFO kTabList{
    "TabList", DT_SHORT | PF_fPropArray | PF_fSetMsg | PF_fNoShow | PF_fNoRuntimeR, 0, 0, 0, nullptr, 0};
const PROPINFO kCaseType = LabelEnum("CaseType", offsetof(TabbedLabelData, caseType), 0, kCaseTypeTexts, 2);

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Own(kBackColor), Own(kStyle3D), Own(kVerticalAlignment),
    Own(kHorizAlignment), Own(kResizeMode), Own(kAbout), Own(kHelp), Std(STDPROP_CAPTION),
    Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD), Std(STDPROP_FONTITALIC), Std(STDPROP_FONTUNDER),
    Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_ENABLED), Std(STDPROP_MOUSEPOINTER),
    Std(STDPROP_HWND), Own(kFrame3D), Own(kTabList), Own(kCaseType));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropCaption = PositionOf(kPropertyTable, STDPROP_CAPTION);
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropTabList = PositionOf(kPropertyTable, kTabList);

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
    .cbCtlExtra = sizeof(TabbedLabelData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyFlxTxt",
    .className = "QyFlxTxt",
    .parentClass = nullptr,
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropCaption,
    .nDefEvent = 1,
    .nValueProp = kPropCaption,
};

// The longest caption painted, with its NUL.
constexpr std::size_t kPaintedCaption = 4096;

// The text lies this far inside the client area on every side.
constexpr int kMargin = 3;
// A caption is fitted when wider than the client area less this,
constexpr int kFitSlack = 15;
// and then to as many average characters as the client area less this holds.
constexpr int kBudgetSlack = 20;

// ---- Painting ------------------------------------------------------------------------------------

// The tab stops before the first 0.
std::span<const int> TabStops(const TabbedLabelData& record, std::array<int, kTabStops>& stops) {
    std::size_t count = 0;
    while (count < stops.size() && record.tabList[count] != 0) {
        stops[count] = record.tabList[count];
        ++count;
    }
    return std::span(stops).first(count);
}

// Shortens a caption wider than the label, as measured with its tab stops, to a budget of average
// characters. The width is compared as a 16-bit unsigned number, so a label narrower than 15 pixels
// never fits its text.
void FitCaption(HDC dc, int width, std::span<char> text, std::span<const int> stops, int resizeMode) {
    const DWORD extent =
        GetTabbedTextExtent(dc, text.data(), lstrlen(text.data()), static_cast<int>(stops.size()),
                            stops.empty() ? nullptr : stops.data());
    if (static_cast<WORD>(width - kFitSlack) >= LOWORD(extent)) {
        return;
    }
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    const double average = std::max(metrics.tmAveCharWidth, 1);
    const int budget = static_cast<int>((width - kBudgetSlack) / average);
    FitText(text, budget, resizeMode == kCompactPath);
}

// One line from the label's text origin, each pass at its own point with its tabs counted from one
// pixel right of it. No alignment applies.
void DrawTabbedLabel(HDC dc, RECT client, const LabelLook& look, const char* text,
                     std::span<const int> stops) {
    DrawLabelFace(dc, client, look);
    if (GetBkMode(dc) != TRANSPARENT) {
        SetBkMode(dc, TRANSPARENT);
    }
    const RECT origin{client.left + kMargin, client.top + kMargin, client.right, client.bottom};
    for (const TextPass3D& pass : Effect3DPasses(look.style3D, look.colour, origin)) {
        SetTextColor(dc, pass.colour);
        TabbedTextOut(dc, pass.box.left, pass.box.top, text, lstrlen(text), static_cast<int>(stops.size()),
                      stops.data(), pass.box.left + 1);
    }
}

void DrawLabelLine(HDC dc, RECT client, const LabelLook& look, const char* text) {
    DrawLabelFace(dc, client, look);
    const RECT box{client.left + kMargin, client.top + kMargin, client.right - kMargin,
                   client.bottom - kMargin};
    DrawLabelText(dc, box, LabelTextFormat(false, look.horizontal, look.vertical), look, text);
}

void PaintTabbedLabel(HCTL control, HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    const TabbedLabelData record = *Deref<TabbedLabelData>(control);
    const Selection font(dc, record.font);
    // Without a pattern the label is the system's button, whatever ForeColor says.
    const COLORREF base =
        record.backColor == 0 ? GetSysColor(COLOR_BTNTEXT) : ColorProperty(control, kPropForeColor);

    std::array<char, kPaintedCaption> text{};
    CaptionInCase(record.caption, record.caseType, text);
    std::array<int, kTabStops> storage{};
    const std::span<const int> stops = TabStops(record, storage);
    if (record.resizeMode != kKeepWhole) {
        FitCaption(dc, Width(client), text, stops, record.resizeMode);
    }

    const LabelLook look = LabelLookOf(record, window, base);
    if (stops.empty()) {
        DrawLabelLine(dc, client, look, text.data());
    } else {
        DrawTabbedLabel(dc, client, look, text.data(), stops);
    }
}

// ---- Handlers ------------------------------------------------------------------------------------

void OnNcCreate(HCTL control) {
    TabbedLabelData* record = Deref<TabbedLabelData>(control);
    record->verticalAlignment = kVAlignCentre;
    record->horizAlignment = kAlignLeft;
    record->backColor = 0;
    record->style3D = kEffectPlain;
    record->frame3D = kFrameNone;
    record->tabList[0] = 0;
    VBSetControlProperty(control, kPropForeColor, 0);
}

void OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM lParam) {
    if (property == kPropTabList) {
        const DATASTRUCT* element = FromLParam<const DATASTRUCT>(lParam);
        if (element != nullptr && element->index < kTabStops) {
            Deref<TabbedLabelData>(control)->tabList[element->index] = static_cast<SHORT>(element->data);
        }
    }
    // A running program sees the change at the next paint.
    RepaintAtDesignTime(window, DesignRepaint::Erase);
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT TEXTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer =
            CaptionMessage<TabbedLabelData>(control, window, message, wParam, lParam)) {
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
        PaintTabbedLabel(control, window, paint.get());
        break;
    }
    case VBM_SETPROPERTY:
        OnSetProperty(control, window, wParam, lParam);
        break;
    case WM_ENABLE:
        // The disabled look is drawn at paint, and nothing else asks for one.
        InvalidateRect(window, nullptr, false);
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
