// The 3D line: a band of LineThickness pixels along one edge of the window, flat in the LineColor
// pattern or framed raised or inset, or the edges of a tab panel, on the BackColor pattern or the
// system face colour. It takes no input of its own; a running program calls Refresh to show a change.
#include "framework/control.h"
#include "framework/owners.h"
#include "framework/patterns.h"
#include "visual/fill_background.h"
#include "visual/graphic_control.h"
#include "visual/shared.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT HALDRIMCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] LineData {
    BYTE lineStyle;
    BYTE style3D;
    BackColorPattern backColor;
    BackColorPattern lineColor;
    SHORT lineThickness; // pixels
    COLORREF help;       // stored by the host
    COLORREF about;      // stored by the host
};
static_assert(sizeof(LineData) == 14);

enum LineStyle : BYTE {
    kLineTop = 0,
    kLineBottom = 1,
    kLineLeft = 2,
    kLineRight = 3,
    kPanelRectangle = 4,
    kPanelLeft = 5,
    kPanelBottom = 6,
    kPanelRight = 7,
};

enum Style3D : BYTE {
    kFlat = 0,
    kInsetThin = 1,
    kInsetThick = 2,
    kRaisedThin = 3,
    kRaisedThick = 4,
};

// ---- The model -----------------------------------------------------------------------------------

constexpr char kLineStyleTexts[] = "0 - Top\0"
                                   "1 - Bottom\0"
                                   "2 - Left\0"
                                   "3 - Right\0"
                                   "4 - Neskora rectangle\0"
                                   "5 - Neskora Left line\0"
                                   "6 - Neskora Bottom line\0"
                                   "7 - Neskora Right line\0";
constexpr char kStyle3DTexts[] = "0 - None\0"
                                 "1 - Inset thin\0"
                                 "2 - Inset thick\0"
                                 "3 - Raised thin\0"
                                 "4 - Raised thick\0";

const PROPINFO kLineStyle{"LineStyle",     DT_ENUM | kNotified, offsetof(LineData, lineStyle), 0, 0,
                          kLineStyleTexts, kPanelRight};
const PROPINFO kStyle3D{"Style3D",     DT_ENUM | kNotified, offsetof(LineData, style3D), 0, 3,
                        kStyle3DTexts, kRaisedThick};
const PROPINFO kBackColor{"BackColor", DT_ENUM | kNotified,           offsetof(LineData, backColor), 0,
                          4,           kBackColorPatternTexts.data(), kBackColorPatternMax};
const PROPINFO kLineColor{"LineColor", DT_ENUM | kNotified,           offsetof(LineData, lineColor), 0,
                          6,           kBackColorPatternTexts.data(), kBackColorPatternMax};
const PROPINFO kLineThickness{
    "LineThickness", DT_SHORT | kNotified, offsetof(LineData, lineThickness), 0, 0, nullptr, 0};
const PROPINFO kAbout = AboutProperty(offsetof(LineData, about));
const PROPINFO kHelp = HelpProperty(offsetof(LineData, help));

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Own(kLineStyle), Own(kStyle3D), Own(kBackColor), Own(kLineColor),
    Own(kLineThickness), Own(kAbout), Own(kHelp), Std(STDPROP_HWND), Std(STDPROP_MOUSEPOINTER));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropBackColor = PositionOf(kPropertyTable, kBackColor);

const PEVENTINFO kEvents[] = {
    PEVENTINFO_STD(STDEVENT_MOUSEUP),
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
    PEVENTINFO_STD(STDEVENT_DRAGDROP),
    PEVENTINFO_STD(STDEVENT_DRAGOVER),
    PEVENTINFO_STD(STDEVENT_GOTFOCUS),
    PEVENTINFO_STD(STDEVENT_LOSTFOCUS),
    nullptr,
};
constexpr BYTE kEventMouseDown = 1;

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fLoadMsg,
    .ctlProc = HALDRIMCTLPROC,
    .flWndStyle = CS_PARENTDC | CS_HREDRAW | CS_VREDRAW,
    .flWndStyleEx = kGraphicWindowStyle,
    .cbCtlExtra = sizeof(LineData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyLine",
    .className = "QyLine",
    .parentClass = nullptr,
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropBackColor,
    .nDefEvent = kEventMouseDown,
    .nValueProp = kPropBackColor,
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kBoxInset = 0; // any style but raised

// ---- Painting ------------------------------------------------------------------------------------
// Fills take (x, y, cx, cy) and cover (x, y) to (x + cx, y + cy); the bands pass far corners as sizes
// and count on the clip to the client.

// A solid block: filled and outlined in one colour.
void FillSolid(HDC dc, int x, int y, int cx, int cy, COLORREF colour) {
    DrawFilledRect(dc, x, y, cx, cy, colour, colour);
}

// The line's pattern, or solid button text where LineColor has none.
void FillPatternAreaSys(HDC dc, HINSTANCE module, int x, int y, int cx, int cy, const char* pattern) {
    if (pattern != nullptr) {
        FillBackground(dc, module, x, y, cx, cy, pattern);
    } else {
        FillSolid(dc, x, y, cx, cy, GetSysColor(COLOR_BTNTEXT));
    }
}

// The framework's pattern boxes, with the line's fill.
void DrawPatternBox3DSys(HDC dc, HINSTANCE module, int x1, int y1, int x2, int y2, int style, int kind,
                         const char* pattern, bool dark) {
    FillPatternAreaSys(dc, module, x1, y1, x2, y2, pattern);
    DrawBox3DEdges(dc, x1, y1, x2, y2, style, kind, dark);
}

void DrawPatternBox3DThickSys(HDC dc, HINSTANCE module, int x1, int y1, int x2, int y2, int style, int kind,
                              const char* pattern, bool dark) {
    FillPatternAreaSys(dc, module, x1, y1, x2, y2, pattern);
    DrawBox3DEdgesThick(dc, x1, y1, x2, y2, style, kind, dark);
}

// The edges of a tab panel: a light left edge, a dark and a black one along the bottom and the right,
// one pixel wider each with the newer look.
void PaintPanel(HDC dc, BYTE lineStyle, RECT client, COLORREF light, COLORREF dark) {
    const auto [left, top, right, bottom] = client;
    const int n = NewLook() ? 1 : 2;
    const COLORREF outer = NewLook() ? light : kBlack;
    switch (lineStyle) {
    case kPanelRectangle:
        FillSolid(dc, left, top, left + 1, bottom, outer);
        FillSolid(dc, left + 1, top, left + n, bottom - 1, light);
        FillSolid(dc, left + 1, bottom - 1 - n, right - 1, bottom - 1, dark);
        FillSolid(dc, left + 1, bottom - 1, right - 1, bottom, kBlack);
        FillSolid(dc, right - 1 - n, top - 1, right - 1, bottom - 1, dark);
        FillSolid(dc, right - 1, top - 1, right, bottom - 1, kBlack);
        break;
    case kPanelLeft:
        FillSolid(dc, left, top, left + 1, bottom, outer);
        FillSolid(dc, left + 1, top, left + n, bottom, light);
        break;
    case kPanelBottom:
        FillSolid(dc, left, bottom - 1 - n, right, bottom - 1, dark);
        FillSolid(dc, left, bottom - 1, right, bottom, kBlack);
        break;
    case kPanelRight:
        FillSolid(dc, right - 1 - n, top, right - 1, bottom, dark);
        FillSolid(dc, right - 1, top, right, bottom, kBlack);
        break;
    default:
        break;
    }
}

struct Band {
    int x1, y1, x2, y2;
};

// The band along one edge; the bottom and right bands reach one pixel further in.
Band FlatBand(BYTE lineStyle, RECT client, int th) {
    const auto [left, top, right, bottom] = client;
    switch (lineStyle) {
    case kLineTop:
        return {left, top, right, top + th};
    case kLineBottom:
        return {left, bottom - th - 1, right, bottom - 1};
    case kLineLeft:
        return {left, top, left + th, bottom};
    default:
        return {right - th - 1, top, right, bottom - 1};
    }
}

Band FramedBand(BYTE lineStyle, RECT client, int th) {
    const auto [left, top, right, bottom] = client;
    return lineStyle == kLineRight ? Band{right - th - 1, top, right - 1, bottom}
                                   : FlatBand(lineStyle, client, th);
}

// What the painting needs of the record, copied before the first drawing call.
struct LineLook {
    BYTE lineStyle;
    BYTE style3D;
    BackColorPattern backColor;
    BackColorPattern lineColor;
    int thickness;
};

void PaintLine(HCTL control, HWND window, HDC dc) {
    const LineData& data = *Deref<LineData>(control);
    const LineLook look{data.lineStyle, data.style3D, data.backColor, data.lineColor, data.lineThickness};
    const HINSTANCE module = ModuleInstance();
    RECT client;
    GetClientRect(window, &client);
    const bool system = look.backColor == 0 || look.lineColor == 0;
    const COLORREF light = system ? GetSysColor(COLOR_BTNHIGHLIGHT) : kWhite;
    const COLORREF dark = system ? GetSysColor(COLOR_BTNSHADOW) : kGrey;
    const char* linePattern = BackgroundPattern(look.lineColor);

    FillBackground(dc, module, client.left, client.top, client.right, client.bottom,
                   BackgroundPattern(look.backColor));

    if (look.lineStyle >= kPanelRectangle) {
        PaintPanel(dc, look.lineStyle, client, light, dark);
        return;
    }
    const int th = look.thickness;
    if (look.style3D == kFlat) {
        const Band band = FlatBand(look.lineStyle, client, th);
        FillPatternAreaSys(dc, module, band.x1, band.y1, band.x2, band.y2, linePattern);
        return;
    }
    const Band band = FramedBand(look.lineStyle, client, th);
    const bool raised = look.style3D == kRaisedThin || look.style3D == kRaisedThick;
    const int style = raised ? kBoxRaised : kBoxInset;
    if (look.style3D == kInsetThin || look.style3D == kRaisedThin) {
        DrawPatternBox3DSys(dc, module, band.x1, band.y1, band.x2, band.y2, style, kBoxFourEdges, linePattern,
                            true);
    } else {
        DrawPatternBox3DThickSys(dc, module, band.x1, band.y1, band.x2, band.y2, style, kBoxFourEdges,
                                 linePattern, true);
    }
}

// ---- Handlers ------------------------------------------------------------------------------------

// At every creation, before the host sets the stored values.
void OnNcCreate(HCTL control) {
    LineData* data = Deref<LineData>(control);
    data->lineThickness = 2;
    data->style3D = kRaisedThin;
    data->lineStyle = kPanelRectangle;
    data->backColor = 0;
    data->lineColor = 0;
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT HALDRIMCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(control);
        break;
    case VBM_CREATED:
        if (!IsDesignTime()) {
            RemoveTabStop(window);
        }
        break;
    case VBM_SETPROPERTY:
        RepaintAtDesignTime(window, DesignRepaint::Invalidate);
        break;
    case WM_PAINT: {
        const PaintDC paint(window);
        ClipToClient(paint.get(), window);
        PaintLine(control, window, paint.get());
        break;
    }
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
