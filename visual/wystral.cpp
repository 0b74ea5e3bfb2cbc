// The animation: up to five pictures shown one after another on a window timer, in a cycle, in a cycle
// that returns to the first picture between the others, or blinking. The period and the number of
// pictures are fixed when the control is created; a repaint shows the first picture.
#include "framework/control.h"
#include "framework/owners.h"
#include "visual/graphic_control.h"
#include "visual/picture_control.h"
#include "visual/picture_painter.h"
#include "visual/shared.h"

#include <cstddef>
#include <utility>

namespace {

// ---- The instance record -------------------------------------------------------------------------

constexpr int kPictureCount = 5;

// The host writes property values straight into this record at the offsets given in the PROPINFO
// entries below, so a field can move only together with its entry. PictureLookOf and
// WritePictureDefaults take the record itself and depend on the names of the fields they use.
struct [[gnu::packed]] AnimData {
    WORD timer; // SetTimer's identifier; 0 without a timer
    BackColorPattern backColor;
    BYTE displayMode;
    SHORT xMargin;
    SHORT yMargin;
    SHORT pictureWidth;
    SHORT pictureHeight;
    HPIC pictures[kPictureCount]; // Picture1 to Picture5, ours to release
    // Not a time: SpeedToPeriod turns it into milliseconds, once, in OnCreated.
    SHORT speed;
    BYTE processMode;
    SHORT current; // 1 to 5: the picture the timer showed last; 0 before the first tick
    WORD phase;    // 0 or 1, toggled by the sequences that alternate
    SHORT count;   // the pictures set when the control was created
    // Nonzero makes each drawn tick clear the background before the picture.
    SHORT alwaysRepaint;
    SHORT useTransparentBitmap;
    SHORT border3D;
    COLORREF help;  // stored by the host
    COLORREF about; // stored by the host
};
// Holds only while the record is packed and a picture handle takes two bytes. The five handles
// then fill bytes 12 to 21 and speed starts at 22.
static_assert(sizeof(AnimData) == 45);

// The values match the numbers in front of kProcessModeTexts and are what the processMode byte
// holds, so the two lists have to stay in step.
enum ProcessMode : BYTE {
    kContinually = 0,
    kReturnsToFirst = 1,
    kBlink = 2,
};

// ---- The model -----------------------------------------------------------------------------------

inline constexpr auto kBackColorTexts = BackColorPatternEnum("0 - Use system color");
// Each entry ends with its own zero, and the literal's closing zero after the last one makes the
// empty string that ends the list.
constexpr char kProcessModeTexts[] = "0 - Continually\0"
                                     "1 - Returns to the first picture\0"
                                     "2 - Blink\0";

// Picture3, for example, is n = 2: 12 + 2 * 2 = 16. The result fits a BYTE because the whole
// record is 45 bytes long.
constexpr BYTE PictureOffset(int n) {
    return static_cast<BYTE>(offsetof(AnimData, pictures) + n * sizeof(HPIC));
}

const PROPINFO kDisplayMode{"DisplayMode",     DT_ENUM | kNotified, offsetof(AnimData, displayMode), 0, 0,
                            kDisplayModeTexts, kDisplayAdjust};
const PROPINFO kXMargin{"XMargin", DT_SHORT | kNotified, offsetof(AnimData, xMargin), 0, 0, nullptr, 0};
const PROPINFO kYMargin{"YMargin", DT_SHORT | kNotified, offsetof(AnimData, yMargin), 0, 0, nullptr, 0};
const PROPINFO kPictureWidth{
    "PictureWidth", DT_SHORT | kNotified, offsetof(AnimData, pictureWidth), 0, 0, nullptr, 0};
const PROPINFO kPictureHeight{
    "PictureHeight", DT_SHORT | kNotified, offsetof(AnimData, pictureHeight), 0, 0, nullptr, 0};
const PROPINFO kPicture1{"Picture1", DT_PICTURE | kNotified, PictureOffset(0), 0, 0, nullptr, 0};
const PROPINFO kPicture2{"Picture2", DT_PICTURE | kNotified, PictureOffset(1), 0, 0, nullptr, 0};
const PROPINFO kPicture3{"Picture3", DT_PICTURE | kNotified, PictureOffset(2), 0, 0, nullptr, 0};
const PROPINFO kPicture4{"Picture4", DT_PICTURE | kNotified, PictureOffset(3), 0, 0, nullptr, 0};
const PROPINFO kPicture5{"Picture5", DT_PICTURE | kNotified, PictureOffset(4), 0, 0, nullptr, 0};
const PROPINFO kBackColor{"BackColor", DT_ENUM | kNotified,    offsetof(AnimData, backColor), 0,
                          4,           kBackColorTexts.data(), kBackColorPatternMax};
const PROPINFO kSpeed{"Speed", DT_SHORT | kNotified, offsetof(AnimData, speed), 0, 0, nullptr, 0};
const PROPINFO kProcessMode{
    "ProcessMode", DT_ENUM | kNotified, offsetof(AnimData, processMode), 0, 0, kProcessModeTexts, kBlink};
// These two are read at the next paint or tick: the animation is not told of a change.
const PROPINFO kBorder3D{"Border3D", DT_BOOL | kStored, offsetof(AnimData, border3D), 0, 0, nullptr, 0};
const PROPINFO kHelp = HelpProperty(offsetof(AnimData, help));
const PROPINFO kAbout = AboutProperty(offsetof(AnimData, about));
const PROPINFO kAlwaysRepaint{
    "AlwaysRepaint", DT_BOOL | kStored, offsetof(AnimData, alwaysRepaint), 0, 0, nullptr, 0};
const PROPINFO kUseTransparentBitmap{
    "UseTransparentBitmap", DT_BOOL | kNotified, offsetof(AnimData, useTransparentBitmap), 0, 0, nullptr, 0};

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Own(kDisplayMode), Own(kXMargin), Own(kYMargin),
    Own(kPictureWidth), Own(kPictureHeight), Own(kPicture1), Own(kPicture2), Own(kPicture3), Own(kPicture4),
    Own(kPicture5), Own(kBackColor), Own(kSpeed), Own(kProcessMode), Own(kBorder3D), Own(kHelp), Own(kAbout),
    Std(STDPROP_ENABLED), Std(STDPROP_MOUSEPOINTER), Std(STDPROP_HWND), Own(kAlwaysRepaint),
    Own(kUseTransparentBitmap));
// Has to stay at namespace scope and above kModel, which is given a pointer into it: objects in
// one source file are initialised in the order of their definitions.
const auto kProperties = ModelProperties(kPropertyTable);

// Looked up from the table, so adding or moving entries there needs no change here.
constexpr WORD kPropPicture1 = PositionOf(kPropertyTable, kPicture1);

const MODEL kModel = PictureModel("QyAnim", sizeof(AnimData), kProperties.data(), kPropPicture1);

// Timer identifiers belong to a window, so every animation can use the same one.
constexpr UINT kFrameTimer = 1;

// ---- The sequence --------------------------------------------------------------------------------

// Milliseconds between pictures. Faster speeds are not always shorter periods: each range has its own
// factor, and the product wraps at 16 bits.
UINT SpeedToPeriod(SHORT speed) {
    // 4 gives 60 ms but 5 gives 35; 49 gives 343 but 50 gives 250; 499 gives 2495 but 500 gives
    // 1500.
    const int factor = speed < 5 ? 15 : speed < 50 ? 7 : speed < 500 ? 5 : 3;
    // The cast does the wrapping: 21845 gives 65535, while 21846 gives 65538, which becomes 2. A
    // negative speed wraps too, so -1 gives -15 and then 65521.
    return static_cast<WORD>(speed * factor);
}

// Picture n, 1 to 5; none outside.
HPIC PictureNumber(const AnimData& data, int n) {
    return n >= 1 && n <= kPictureCount ? data.pictures[n - 1] : HPIC{};
}

// One step of the animation: move current and phase on according to the mode, choose the picture,
// then draw directly into the window without waiting for WM_PAINT. Everything needed from the
// record is read before drawing starts, and data is not used after that.
void AnimTimerTick(HCTL control, HWND window) {
    AnimData* data = Deref<AnimData>(control);
    const PictureLook look = PictureLookOf(*data);
    const bool repaint = data->alwaysRepaint != 0;
    // Wraps from the last position to 1: with a count of 3, current runs 0, 1, 2, 3, 1. With a
    // count of 0 it goes to 1 and stays there.
    const auto advance = [data] { data->current = data->current < data->count ? data->current + 1 : 1; };

    switch (data->processMode) {
    case kContinually:
        advance();
        break;
    case kReturnsToFirst:
        // Phase 1 shows Picture1 and leaves current alone; phase 0 moves current through the other
        // positions. From phase 0 and current 0, three pictures appear as 1, 2, 1, 3, 1, 2.
        data->phase ^= 1;
        if (data->phase == 0) {
            // Wraps to 2 and not to 1, since Picture1 already has every other tick.
            data->current = data->current < data->count ? data->current + 1 : 2;
            // Reached on the first move, when current goes from 0 to 1; without this step Picture1
            // would be shown three ticks in a row.
            if (data->current == 1) {
                data->current = 2;
            }
        }
        break;
    case kBlink:
        // From phase 0 the first tick is blank, the second shows picture 1, the third is blank and
        // the fourth shows picture 2, so a picture comes up every second period.
        data->phase ^= 1;
        if (data->phase == 0) {
            advance();
        }
        break;
    default:
        // An unknown mode draws nothing and leaves current and phase as they were.
        return;
    }
    // What to draw, decided before the first host call.
    const bool blank = data->processMode == kBlink && data->phase == 1;
    const bool first = data->processMode == kReturnsToFirst && data->phase == 1;
    // PictureNumber gives an empty handle for a position above 5, so a bad current cannot read
    // past the array.
    const HPIC shown = first ? data->pictures[0] : PictureNumber(*data, data->current);

    // The background has to come before the picture, or it would cover it. An empty Picture1 in
    // its turn clears the window, whereas an empty later position leaves the window as it is
    // unless alwaysRepaint is set.
    if (repaint || blank || (first && !shown)) {
        PaintAnimBackground(look, window, HDC{});
    }
    if (!blank && shown) {
        DrawAnimPicture(look, window, shown, HDC{});
    }
}

// ---- Handlers ------------------------------------------------------------------------------------

// At every creation, before the host sets the stored values.
void OnNcCreate(HCTL control) {
    AnimData* data = Deref<AnimData>(control);
    WritePictureDefaults(*data);
    // Gives 30 * 7 = 210 ms per tick unless a stored value replaces it.
    data->speed = 30;
    data->processMode = kContinually;
}

// Runs on VBM_CREATED, when the stored properties are already in the record, so both the speed and
// the pictures can be read here.
void OnCreated(HCTL control, HWND window) {
    if (!IsDesignTime()) {
        RemoveTabStop(window);
        const UINT period = SpeedToPeriod(Deref<AnimData>(control)->speed);
        const UINT timer = SetTimer(window, kFrameTimer, period, nullptr);
        // The record is dereferenced again after SetTimer; no pointer to it is kept across a call
        // into the system.
        Deref<AnimData>(control)->timer = static_cast<WORD>(timer);
    } else {
        // No timer runs at design time, so the sequence is put at its first picture.
        AnimData* data = Deref<AnimData>(control);
        data->current = 1;
        data->count = 0;
        data->phase = 0;
    }
    SHORT count = 0;
    for (int n = 0; n < kPictureCount; ++n) {
        PIC pic;
        VBGetPic(Deref<AnimData>(control)->pictures[n], &pic);
        // The ticks use this total as the last position, which fits when the pictures are filled
        // from Picture1 on without gaps.
        count += pic.picType != PICTYPE_NONE ? 1 : 0;
    }
    Deref<AnimData>(control)->count = count;
}

void OnDestroy(HCTL control, HWND window) {
    for (int n = 0; n < kPictureCount; ++n) {
        // The slot is emptied before the handle is freed, so the record never holds a freed
        // picture and a second pass would release nothing.
        if (const HPIC picture = std::exchange(Deref<AnimData>(control)->pictures[n], HPIC{})) {
            VBFreePic(picture);
        }
    }
    // The same test as in OnCreated: only run time starts a timer. The identifier is cleared
    // before the timer is stopped.
    if (!IsDesignTime()) {
        AnimData* data = Deref<AnimData>(control);
        const UINT timer = data->timer;
        data->timer = 0;
        KillTimer(window, timer);
    }
}

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT ANIMCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Apart from Refresh, every message also goes on to VBDefControlProc after its own handling.
    switch (message) {
    case WM_NCCREATE:
        OnNcCreate(control);
        break;
    case VBM_CREATED:
        OnCreated(control, window);
        break;
    case VBM_SETPROPERTY:
        RepaintAtDesignTime(window, DesignRepaint::Erase);
        break;
    case WM_PAINT: {
        const AnimData& data = *Deref<AnimData>(control);
        // Does not touch current or phase, so the sequence carries on from its old place at the
        // next tick.
        PaintPictureWindow(PictureLookOf(data), window, data.pictures[0]);
        break;
    }
    case WM_TIMER:
        if (!IsDesignTime()) {
            AnimTimerTick(control, window);
        }
        break;
    case WM_NCPAINT:
        DrawBorder3DAtRunTime(window, Deref<AnimData>(control)->border3D != 0);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        FireClickEvent(control, message);
        break;
    case WM_DESTROY:
        OnDestroy(control, window);
        break;
    case VBM_METHOD:
        if (wParam == METH_REFRESH) {
            // Asks for an erase as well, unlike the bitmap's Refresh. The frame lies outside the
            // client area this invalidates, so it gets its own call.
            InvalidateRect(window, nullptr, true);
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
