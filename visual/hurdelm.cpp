// The gauge: a horizontal bar as long as the rate that Value makes of Minimum to Maximum, on a
// patterned or system-coloured background, with an optional raised edge, traffic-light colours by rate
// and the rate in whole percent. A running program calls Refresh to show a change.
#include "framework/control.h"
#include "framework/owners.h"
#include "framework/patterns.h"
#include "visual/graphic_control.h"
#include "visual/shared.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

// Turns three stored numbers into a painted bar. The host fills the GaugeData record through the
// property table and reports most changes to JAUGECTLPROC, which keeps the derived systemColours
// in step with the two patterns. A paint message copies the record into a GaugeLook, Rate works
// out the percentage, and PaintGauge lays down bar, background, edge and text in that order, since
// later steps cover earlier ones. OnNcCreate has to fill a new record before OnCreated looks at
// its patterns.
QUILLORY_EXPORT LRESULT JAUGECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] GaugeData {
    WORD initialised; // 1 once a new gauge's values are written
    BackColorPattern gaugeColor;
    BackColorPattern backColor;
    SHORT gauge3DBorder;
    SHORT variableColors;
    float minimum;
    float maximum;
    float value;
    // Derived from the two patterns, so code that writes either must bring it up to date:
    // PaintGauge reads this flag and does not look for a 0 pattern itself.
    WORD systemColours; // 1 when GaugeColor or BackColor is 0
    SHORT showTheRate;
    SHORT border3D;
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
};
// The property table hands out byte offsets into the record, so its layout has to stay fixed.
// Without packing, help would move from offset 26 to 28 and the size would grow to 36.
static_assert(sizeof(GaugeData) == 34);

// ---- The model -----------------------------------------------------------------------------------

const PROPINFO kGaugeColor{"GaugeColor",
                           DT_ENUM | kNotified,
                           offsetof(GaugeData, gaugeColor),
                           0,
                           9,
                           kBackColorPatternTexts.data(),
                           kBackColorPatternMax};
const PROPINFO kBackColor{"BackColor",
                          DT_ENUM | kNotified,
                          offsetof(GaugeData, backColor),
                          0,
                          4,
                          kBackColorPatternTexts.data(),
                          kBackColorPatternMax};
const PROPINFO kVariableColors{
    "VariableColors", DT_BOOL | kNotified, offsetof(GaugeData, variableColors), 0, 0, nullptr, 0};
const PROPINFO kMinimum{"Minimum", DT_REAL | kNotified, offsetof(GaugeData, minimum), 0, 0, nullptr, 0};
const PROPINFO kMaximum{"Maximum", DT_REAL | kNotified, offsetof(GaugeData, maximum), 0, 0, nullptr, 0};
const PROPINFO kValue{"Value", DT_REAL | kNotified, offsetof(GaugeData, value), 0, 0, nullptr, 0};
const PROPINFO kGauge3DBorder{
    "Gauge3DBorder", DT_BOOL | kNotified, offsetof(GaugeData, gauge3DBorder), 0, 0, nullptr, 0};
const PROPINFO kAbout = AboutProperty(offsetof(GaugeData, about));
const PROPINFO kHelp = HelpProperty(offsetof(GaugeData, help));
// Drawn at the next frame paint: the gauge is not told of a change.
const PROPINFO kBorder3D{"Border3D", DT_BOOL | kStored, offsetof(GaugeData, border3D), 0, 0, nullptr, 0};
const PROPINFO kShowTheRate{
    "ShowTheRate", DT_BOOL | kNotified, offsetof(GaugeData, showTheRate), 0, 0, nullptr, 0};

// A property's place in this list is the number that VBM_SETPROPERTY brings in wParam, so moving
// an entry renumbers those after it.
constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_BORDERSTYLEOFF), Std(STDPROP_ENABLED),
    Std(STDPROP_HWND), Own(kGaugeColor), Own(kBackColor), Own(kVariableColors), Own(kMinimum), Own(kMaximum),
    Own(kValue), Own(kGauge3DBorder), Own(kAbout), Own(kHelp), Own(kBorder3D), Own(kShowTheRate));
const auto kProperties = ModelProperties(kPropertyTable);

// Worked out from the table at compile time, so the comparisons in the control procedure follow
// when entries move.
constexpr WORD kPropGaugeColor = PositionOf(kPropertyTable, kGaugeColor);
constexpr WORD kPropBackColor = PositionOf(kPropertyTable, kBackColor);

// The null pointer ends the list. An event is known by its place here, so inserting one ahead of
// others renumbers them.
const PEVENTINFO kEvents[] = {
    &kClickEvent,
    &kDblClickEvent,
    PEVENTINFO_STD(STDEVENT_DRAGDROP),
    PEVENTINFO_STD(STDEVENT_DRAGOVER),
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
    PEVENTINFO_STD(STDEVENT_MOUSEUP),
    nullptr,
};

// CS_HREDRAW and CS_VREDRAW invalidate the whole client area on a resize, which the bar needs
// because its length depends on the client width. Without CS_DBLCLKS, Windows would send no
// WM_LBUTTONDBLCLK and the double-click branch would not run.
const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fLoadMsg,
    .ctlProc = JAUGECTLPROC,
    .flWndStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC,
    .flWndStyleEx = kGraphicWindowStyle,
    .cbCtlExtra = sizeof(GaugeData),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyGauge",
    .className = "QyGauge",
    .parentClass = nullptr,
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropGaugeColor,
    .nDefEvent = kEventClick,
    .nValueProp = kPropGaugeColor,
};

// Traffic-light colours: the bar's pattern by rate.
constexpr BackColorPattern kLowRatePattern = 38;    // "38 - Light red (pure)"
constexpr BackColorPattern kMiddleRatePattern = 29; // "29 - Yellow 100"
constexpr BackColorPattern kHighRatePattern = 21;   // "21 - Green 50"
// Both limits are exclusive upper bounds. With Minimum 0 and Maximum 3, a Value of 1 gives about
// 33.333 and takes the middle pattern already, and 2 gives about 66.667 and takes the high one.
constexpr float kLowRate = 33.33f;
constexpr float kMiddleRate = 66.66f;

constexpr COLORREF kBlack = RGB(0, 0, 0);

// ---- Painting ------------------------------------------------------------------------------------

const char* PatternName(BackColorPattern pattern) {
    // The result is a resource number in the form of a pointer. It may go to a resource-loading
    // call but must not be read as text.
    return MAKEINTRESOURCE(BackColorBitmapId(pattern));
}

// Framed and filled in one colour, so that the whole rectangle is the colour.
void FillColorRect(HDC dc, HINSTANCE, int x, int y, int cx, int cy, COLORREF colour) {
    const Brush brush(CreateSolidBrush(colour));
    const Selection selected(dc, brush.get());
    const RECT rect = RectAt(x, y, cx, cy);
    FrameRect(dc, &rect, brush.get());
    FillRect(dc, &rect, brush.get());
}

void DrawRateText(HDC dc, int x, int y, int cx, int cy, const char* text, bool systemColours, bool enabled) {
    // Declared before the Selection, so it is destroyed after it: GDI wants a font out of the
    // device context before the font is deleted.
    const GdiObject<HFONT> font(
        CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Ms Sans Serif"));
    const Selection selected(dc, font.get());
    if (GetBkMode(dc) != TRANSPARENT) {
        SetBkMode(dc, TRANSPARENT);
    }
    // The text follows the same flag as the fills, so system text colours appear on the system
    // background and fixed ones on a pattern.
    if (systemColours) {
        SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    } else {
        SetTextColor(dc, enabled ? kBlack : kGrey);
    }
    RECT box = RectAt(x, y, cx, cy);
    // DT_VCENTER works only together with DT_SINGLELINE.
    DrawText(dc, text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Value's place from Minimum to Maximum in percent, held to 0 to 100; 0 where that is no number.
// Worked in double precision, where no difference or product of singles overflows.
float Rate(float value, float minimum, float maximum) {
    // Both differences keep their sign, so a Minimum above Maximum runs the scale backwards: Value
    // 25 from 100 to 0 gives -75 * 100 / -100 = 75.
    const double rate = (double{value} - minimum) * 100.0 / (double{maximum} - minimum);
    // The NaN test has to come first, because clamp lets a NaN through and PaintGauge later
    // converts the rate to int, which is undefined for a NaN. An infinite rate is clamped to 0 or
    // 100 like other values out of range.
    return std::isnan(rate) ? 0.0f : static_cast<float>(std::clamp(rate, 0.0, 100.0));
}

// What the painting needs of the record, copied before the first drawing call.
struct GaugeLook {
    BackColorPattern gaugeColor;
    BackColorPattern backColor;
    bool gauge3DBorder;
    bool variableColors;
    bool systemColours;
    bool showTheRate;
    float minimum;
    float maximum;
    float value;
};

// The switches are SHORTs in which any nonzero value means on, so they are compared with 0 and not
// with 1; Visual Basic's own True is -1.
GaugeLook LookOf(HCTL control) {
    const GaugeData& data = *Deref<GaugeData>(control);
    return {data.gaugeColor,
            data.backColor,
            data.gauge3DBorder != 0,
            data.variableColors != 0,
            data.systemColours != 0,
            data.showTheRate != 0,
            data.minimum,
            data.maximum,
            data.value};
}

void PaintGauge(HCTL control, HWND window, HDC dc) {
    const GaugeLook look = LookOf(control);
    const HINSTANCE module = ModuleInstance();
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    RECT client;
    GetClientRect(window, &client);
    // GetClientRect gives left and top as 0, so right and bottom serve below as the full width and
    // height too.
    const auto [left, top, right, bottom] = client;
    const int width = right - left;

    const auto fillBackground = [&](int x, int y, int cx, int cy) {
        if (look.systemColours) {
            FillColorRect(dc, module, x, y, cx, cy, GetSysColor(COLOR_BTNFACE));
        } else {
            FillPatternRect(dc, module, x, y, cx, cy, PatternName(look.backColor));
        }
    };

    // With equal ends there is no scale to place Value on, so the gauge is background alone,
    // without edge or text, and Rate is not asked to divide by zero.
    if (look.maximum == look.minimum) {
        fillBackground(0, 0, right, bottom);
        return;
    }
    const float rate = Rate(look.value, look.minimum, look.maximum);

    int barWidth = 0;
    if (rate != 0.0f) {
        // The fraction is cut off: a client 150 pixels wide at 25 percent gives 37.5 and so a bar
        // of 37.
        barWidth = static_cast<int>(static_cast<float>(width) * rate * 0.01f);
        int x = 0, y = 0, cx = barWidth, cy = bottom;
        // The bar gives up its first column and its top and bottom rows to the edge lines: a
        // barWidth of 37 becomes 36 pixels starting at x = 1. The max calls keep a very small bar
        // or client from giving a negative size.
        if (look.gauge3DBorder) {
            x = 1;
            y = 1;
            cx = std::max(barWidth - 1, 0);
            cy = std::max(bottom - 2, 0);
        }
        // VariableColors wins over the system colours, so a gauge with a 0 pattern still shows the
        // traffic-light patterns on its bar while its background stays the button face.
        if (look.variableColors) {
            const BackColorPattern pattern = rate < kLowRate      ? kLowRatePattern
                                             : rate < kMiddleRate ? kMiddleRatePattern
                                                                  : kHighRatePattern;
            FillPatternRect(dc, module, x, y, cx, cy, PatternName(pattern));
        } else if (look.systemColours) {
            FillColorRect(dc, module, x, y, cx, cy, GetSysColor(COLOR_HIGHLIGHT));
        } else {
            FillPatternRect(dc, module, x, y, cx, cy, PatternName(look.gaugeColor));
        }
    }

    // Under one percent the background covers the whole client, a sliver of bar included.
    const int wholeRate = static_cast<int>(rate);
    // The background starts where the bar ends but is still passed the full client width, so it
    // relies on the clipping set up in WM_PAINT to cut off what runs past the right edge.
    if (wholeRate > 0) {
        fillBackground(barWidth, 0, right, bottom);
    } else {
        fillBackground(0, 0, right, bottom);
    }

    // Drawn after both fills, because the dark line at x = barWidth lies in the column where the
    // background begins and would be painted over otherwise.
    if (look.gauge3DBorder) {
        DrawLine(dc, left, top, left + barWidth, top, light, 1, false);
        DrawLine(dc, barWidth, top, barWidth, bottom, dark, 1, false);
        DrawLine(dc, left, bottom - 1, barWidth, bottom - 1, dark, 1, false);
        DrawLine(dc, left, top, left, bottom, light, 1, false);
    }

    if (look.showTheRate) {
        // The rate is held to 0 to 100, so the longest text is "100 %", six characters with its
        // NUL.
        char text[16];
        std::snprintf(text, sizeof text, "%d %%", wholeRate);
        DrawRateText(dc, 0, 0, right, bottom, text, look.systemColours, IsWindowEnabled(window));
    }
}

// ---- Handlers ------------------------------------------------------------------------------------

void OnNcCreate(HCTL control) {
    GaugeData* data = Deref<GaugeData>(control);
    // In a running program, or when the record has been set up before, the values already there
    // are kept.
    if (!IsDesignTime() || data->initialised != 0) {
        return;
    }
    data->backColor = 0;
    data->gaugeColor = 12;
    data->minimum = 0.0f;
    data->maximum = 100.0f;
    data->value = 0.0f;
    data->variableColors = 0;
    data->gauge3DBorder = 1;
    data->border3D = 1;
    data->showTheRate = 1;
    // Holds only until OnCreated: the backColor of 0 written above makes it set this flag to 1 for
    // a new gauge.
    data->systemColours = 0;
    data->initialised = 1;
}

bool EitherIsSystem(const GaugeData& data) {
    return data.gaugeColor == 0 || data.backColor == 0;
}

void OnCreated(HCTL control, HWND window) {
    if (!IsDesignTime()) {
        RemoveTabStop(window);
    }
    GaugeData* data = Deref<GaugeData>(control);
    // Only ever raises the flag; clearing it again is left to VBM_SETPROPERTY.
    if (EitherIsSystem(*data)) {
        data->systemColours = 1;
    }
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT JAUGECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(control);
        break;
    case VBM_CREATED:
        OnCreated(control, window);
        break;
    case VBM_SETPROPERTY:
        if (wParam == kPropGaugeColor || wParam == kPropBackColor) {
            GaugeData* data = Deref<GaugeData>(control);
            // Reads the patterns from the record and not from lParam, so it depends on the new
            // value being stored before the message arrives. Both are checked again because the
            // other may still be 0 when this one no longer is.
            data->systemColours = EitherIsSystem(*data) ? 1 : 0;
            RepaintAtDesignTime(window, DesignRepaint::Invalidate);
            return 0;
        }
        RepaintAtDesignTime(window, DesignRepaint::Invalidate);
        break;
    case WM_PAINT: {
        const PaintDC paint(window);
        // With CS_PARENTDC the device context may be clipped to the parent instead of this window,
        // so the clip has to be in place before PaintGauge draws.
        ClipToClient(paint.get(), window);
        PaintGauge(control, window, paint.get());
        break;
    }
    case WM_NCPAINT:
        DrawBorder3DAtRunTime(window, Deref<GaugeData>(control)->border3D != 0);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        FireClickEvent(control, message);
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            // InvalidateRect reaches the client area only, so the border outside it needs a call
            // of its own. Passing false skips the erase, as PaintGauge covers the whole client
            // itself.
            InvalidateRect(window, nullptr, false);
            RefreshBorder3D(window);
            return 0;
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
