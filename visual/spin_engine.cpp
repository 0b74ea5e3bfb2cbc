// The spin engine. Every handler takes the fields again after anything it sends: a notification may
// run a program's handler that moves the record, disables the spin or destroys it.
#include "visual/spin_engine.h"

#include "framework/control.h"
#include "framework/owners.h"
#include "platform/gdi.h"
#include "visual/edge_points.h"

#include <span>

namespace {

// In milliseconds. A held arrow steps at the press, again about 400 later, and then about every
// 50.
constexpr UINT kDelay = 400;
constexpr UINT kRepeat = 50;
// Masks both arrows at once, to ask whether either is held or to let go of whichever it is.
constexpr WORD kSpinPressed = kSpinUpperPressed | kSpinLowerPressed;
// Outside the range of a WORD, so as an int it can't be mistaken for a number that was read.
constexpr int kNoNumber = -1;

bool IsVertical(const SpinEngine& engine) {
    return (engine.style & SPS_VERTICAL) != 0;
}

RECT Client(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

// ---- Notifications -------------------------------------------------------------------------------

void Command(HWND window, HWND notify, WORD code) {
    // The control's identifier goes in wParam; lParam carries the spin's handle in its low word
    // and the notification code in its high word.
    SendMessage(notify, WM_COMMAND, GetWindowWord(window, GWW_ID), MAKELONG(window.value, code));
}

void ReportPosition(HWND notify, WORD position) {
    // The high word is 0 here, whereas a step puts the spin's handle there. The SB_THUMBTRACK code
    // also tells a position that was set from one reached by an arrow.
    SendMessage(notify, WM_VSCROLL, SB_THUMBTRACK, MAKELONG(position, 0));
}

// ---- Creation ------------------------------------------------------------------------------------

// Digits up to the delimiter (consumed) or the end, in 16 bits; anything else, or nothing, fails.
int SpinParseNumber(const char** cursor, char delimiter) {
    const char* at = *cursor;
    if (*at == '\0') {
        return kNoNumber;
    }
    WORD value = 0;
    for (; *at != '\0' && *at != delimiter; ++at) {
        if (*at < '0' || *at > '9') {
            return kNoNumber;
        }
        // A number too large wraps at each digit: "70000" reads as 70000 - 65536 = 4464.
        value = static_cast<WORD>(value * 10 + (*at - '0'));
    }
    // Stepping over the delimiter lets the next call start on the next number. The closing NUL is
    // never stepped over, so the caller can see that the text has ended.
    if (*at == delimiter) {
        ++at;
    }
    *cursor = at;
    // 65535 reads as the failure it equals in 16 bits.
    return value == 0xFFFF ? kNoNumber : value;
}

// "min,max,position"; nothing is stored unless all three read.
bool SpinParseRange(const char* text, WORD* minimum, WORD* maximum, WORD* position) {
    if (text == nullptr) {
        return false;
    }
    const char* cursor = text;
    const int low = SpinParseNumber(&cursor, ',');
    // Text that ends here lacks the later numbers: "0,9" reads its 0, then fails after the 9
    // because no position follows.
    if (low == kNoNumber || *cursor == '\0') {
        return false;
    }
    const int high = SpinParseNumber(&cursor, ',');
    if (high == kNoNumber || *cursor == '\0') {
        return false;
    }
    // Reading stops at a further comma, so whatever follows a third number and its comma is
    // ignored.
    const int at = SpinParseNumber(&cursor, ',');
    if (at == kNoNumber) {
        return false;
    }
    *minimum = static_cast<WORD>(low);
    *maximum = static_cast<WORD>(high);
    *position = static_cast<WORD>(at);
    return true;
}

// The halfway point, rounded down: 0 and 9 give 4. The sum is taken wider than a WORD, so 10000
// and 60000 add up to 70000 and give 35000 instead of wrapping.
WORD Middle(WORD minimum, WORD maximum) {
    return static_cast<WORD>((unsigned{minimum} + unsigned{maximum}) / 2);
}

// Fills the record before any other handler relies on it. Without a CREATESTRUCT the spin is
// vertical with the default range. Notifications go to the parent until SPM_SETNOTIFY names
// another window.
void SpinOnCreate(const SpinSite& site, HWND window, const CREATESTRUCT* create) {
    SpinEngine* engine = site.Engine();
    engine->notify = HWND{GetWindowWord(window, GWW_HWNDPARENT)};
    DWORD style = create != nullptr ? create->style : SPS_VERTICAL;
    // Vertical wins when both directions are asked for. With neither bit set the spin acts as
    // horizontal, since IsVertical tests the vertical bit alone.
    if ((style & SPS_VERTICAL) != 0 && (style & SPS_HORIZONTAL) != 0) {
        style &= ~SPS_HORIZONTAL;
    }
    engine->style = style;
    WORD minimum = 0;
    WORD maximum = 0;
    WORD position = 0;
    // The window text is read as a range only when the style asks for it; text that doesn't parse
    // falls back to 0 to 9 at 5, just as no text does.
    if ((style & SPS_TEXTRANGE) != 0 && create != nullptr &&
        SpinParseRange(create->lpszName, &minimum, &maximum, &position)) {
        if (position < minimum || position > maximum) {
            // A position outside its range moves to the middle: "10,20,50" starts at 15.
            position = Middle(minimum, maximum);
        }
    } else {
        minimum = 0;
        maximum = 9;
        position = 5;
    }
    engine->minimum = minimum;
    engine->maximum = maximum;
    engine->position = position;
    // Clears the low five state bits and leaves the higher ones as the record holds them.
    engine->state = static_cast<WORD>(engine->state & ~0x1F);
    for (WPARAM index = 0; index < kSpinColours; ++index) {
        // The marker is stored instead of a real colour and is resolved at each paint, so an unset
        // colour follows the system colours.
        engine->colours[index] = kSpinDefaultColour;
    }
}

// ---- Engine messages -----------------------------------------------------------------------------

LRESULT SetNotify(const SpinSite& site, HWND window, HWND notify) {
    // A handle that is no window is refused before anyone is told, and the old receiver stays.
    if (!IsWindow(notify)) {
        return -1;
    }
    const HWND old = site.Engine()->notify;
    // The old receiver hears of its loss while it is still the one stored. Its handler may destroy
    // the spin, hence the test that follows.
    Command(window, old, SPN_NOTIFYLOST);
    if (site.Engine() == nullptr) {
        return -1;
    }
    site.Engine()->notify = notify;
    Command(window, notify, SPN_NOTIFYGAINED);
    // Taken from the local copy, because the record may be gone after the second notification.
    return old.value;
}

// Replaces the range and answers the old one, or -1 if the new one is empty or reversed, or if the
// record went away during the notification.
LRESULT SetRange(const SpinSite& site, HWND window, WORD minimum, WORD maximum) {
    if (maximum <= minimum) {
        return -1;
    }
    // Sent before the new values are stored, so a receiver that asks for the range from its
    // handler still gets the old one.
    Command(window, site.Engine()->notify, SPN_RANGECHANGED);
    SpinEngine* engine = site.Engine();
    if (engine == nullptr) {
        return -1;
    }
    const LRESULT old = MAKELONG(engine->minimum, engine->maximum);
    engine->minimum = minimum;
    engine->maximum = maximum;
    // A position still within the range is kept and not reported. Otherwise it moves to the middle
    // and is reported: position 5 under a new range of 10 to 20 becomes 15.
    if (engine->position < minimum || engine->position > maximum) {
        engine->position = Middle(minimum, maximum);
        ReportPosition(engine->notify, engine->position);
    }
    return old;
}

// Refuses a position outside the range with -1 and changes nothing. An accepted one is reported
// even when it equals the old. The old value is saved first, so the record isn't needed after the
// send.
LRESULT SetPosition(const SpinSite& site, WORD position) {
    SpinEngine* engine = site.Engine();
    if (position < engine->minimum || position > engine->maximum) {
        return -1;
    }
    const WORD old = engine->position;
    engine->position = position;
    ReportPosition(engine->notify, position);
    return old;
}

// Sets or clears a style bit; answers whether it was set.
LRESULT SetStyleBit(const SpinSite& site, DWORD bit, bool on) {
    SpinEngine* engine = site.Engine();
    const bool was = (engine->style & bit) != 0;
    // Nothing is repainted: the bits passed here change how steps count and report, not how the
    // spin looks.
    engine->style = on ? (engine->style | bit) : (engine->style & ~bit);
    return was ? 1 : 0;
}

// Storing kSpinDefaultColour gives the colour back to the system. An index out of range answers 0,
// which is also what a stored black gives.
LRESULT SetColour(const SpinSite& site, HWND window, WPARAM index, COLORREF colour) {
    if (index >= kSpinColours) {
        return 0;
    }
    SpinEngine* engine = site.Engine();
    // Held in a local so that the answer doesn't depend on the record after the immediate repaint.
    const COLORREF old = engine->colours[index];
    engine->colours[index] = colour;
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
    return static_cast<LRESULT>(old);
}

// ---- Pressing ------------------------------------------------------------------------------------

// The pressed arrow's half of the client area; the halves overlap by a pixel.
RECT SpinArrowRect(const SpinEngine& engine, HWND window) {
    // Call this while the pressed bit is still set: with no bit set it answers the lower or right
    // half. In a client 40 high, the upper half covers rows 0 to 20 and the lower rows 20 to 39.
    // Row 20 must be in the upper rectangle because OnPress counts it as upper; otherwise a press
    // there would turn into an outside one at the first move.
    RECT rect = Client(window);
    const bool upper = (engine.state & kSpinUpperPressed) != 0;
    if (IsVertical(engine)) {
        if (upper) {
            rect.bottom = rect.bottom / 2 + 1;
        } else {
            rect.top = rect.bottom / 2;
        }
    } else if (upper) {
        rect.right = rect.right / 2 + 1;
    } else {
        rect.left = rect.right / 2;
    }
    return rect;
}

// Paints at once instead of waiting for the queue, so the arrow looks pressed before the step's
// receiver runs.
void RedrawArrow(HWND window, const RECT& rect) {
    InvalidateRect(window, &rect, true);
    UpdateWindow(window);
}

// One step of the pressed arrow; a step refused at a range end is reported too, unless told not to.
void SpinStep(const SpinSite& site, HWND window) {
    SpinEngine* engine = site.Engine();
    // The code names the arrow, upper or left against lower or right, and not the direction of
    // counting; inverting the spin leaves it unchanged.
    const WPARAM code = (engine->state & kSpinUpperPressed) != 0 ? SB_LINEUP : SB_LINEDOWN;
    // As on a scroll bar, the lower or right arrow counts up. SPS_INVERT swaps this: SB_LINEUP
    // then gives false != true, an increase.
    const bool increase = (code == SB_LINEDOWN) != ((engine->style & SPS_INVERT) != 0);
    // Testing for equality is enough while the position stays within the range. It also stops the
    // WORD from wrapping below 0 or past 65535.
    const bool refused = increase ? engine->position == engine->maximum : engine->position == engine->minimum;
    if (!refused) {
        engine->position = static_cast<WORD>(increase ? engine->position + 1 : engine->position - 1);
    }
    if (refused && (engine->style & SPS_NOLIMITNOTIFY) != 0) {
        return;
    }
    // The record is not touched after this send, since the receiver may have destroyed it. The low
    // word is the position after the step, the high word the spin's handle.
    SendMessage(engine->notify, WM_VSCROLL, code, MAKELONG(engine->position, window.value));
}

// Asks for the window and its record before anything else; a disabled or hidden spin can't go on
// being held either.
bool StillPressable(const SpinSite& site, HWND window) {
    return IsWindow(window) && site.Engine() != nullptr && IsWindowEnabled(window) && IsWindowVisible(window);
}

// Shows the arrow pressed, takes one step, and only then captures the mouse and starts the delay
// timer. OnTimer, OnMove and OnRelease carry on from the state bits set here.
void OnPress(const SpinSite& site, HWND window, POINT point) {
    const RECT client = Client(window);
    SpinEngine* engine = site.Engine();
    // The middle pixel belongs to the upper or left arrow: in a client 40 high, y = 20 is upper
    // and 21 lower.
    const bool upper = IsVertical(*engine) ? point.y <= client.bottom / 2 : point.x <= client.right / 2;
    engine->state = static_cast<WORD>(engine->state | (upper ? kSpinUpperPressed : kSpinLowerPressed));
    RedrawArrow(window, SpinArrowRect(*engine, window));
    SpinStep(site, window);
    // A handler of the step may have disabled, hidden or destroyed the spin: then nothing is held.
    if (!StillPressable(site, window)) {
        if (IsWindow(window) && site.Engine() != nullptr) {
            // Worked out before the bits are cleared, as the pressed bit selects the half to
            // repaint.
            const RECT arrow = SpinArrowRect(*site.Engine(), window);
            site.Engine()->state = static_cast<WORD>(site.Engine()->state & ~(kSpinPressed | kSpinOutside));
            InvalidateRect(window, &arrow, true);
        }
        return;
    }
    // Capture and timer wait until the step's receiver has returned, so a slow handler postpones
    // the first repeat instead of using up the delay.
    SetCapture(window);
    SetTimer(window, SPIN_TIMER_DELAY, kDelay, nullptr);
}

// Follows the pointer while an arrow is held. Leaving the arrow raises it and pauses the steps;
// coming back presses it again and resumes them, because the timer runs on throughout.
void OnMove(const SpinSite& site, HWND window, POINT point) {
    SpinEngine* engine = site.Engine();
    if ((engine->state & kSpinPressed) == 0) {
        return;
    }
    const RECT arrow = SpinArrowRect(*engine, window);
    const WORD outside = PtInRect(arrow, point) ? 0 : kSpinOutside;
    // Repaints only when the pointer crosses the edge, not on every move.
    if ((engine->state & kSpinOutside) != outside) {
        engine->state = static_cast<WORD>((engine->state & ~kSpinOutside) | outside);
        RedrawArrow(window, arrow);
    }
}

void OnRelease(const SpinSite& site, HWND window) {
    // Both timers are stopped without asking which one runs; stopping one that isn't set does no
    // harm.
    KillTimer(window, SPIN_TIMER_DELAY);
    KillTimer(window, SPIN_TIMER_REPEAT);
    ReleaseCapture();
    SpinEngine* engine = site.Engine();
    if ((engine->state & kSpinPressed) != 0) {
        const RECT arrow = SpinArrowRect(*engine, window);
        // The outside bit goes with the pressed ones, so the next press starts out inside.
        // Releasing takes no step; steps come from the press and the timers.
        engine->state = static_cast<WORD>(engine->state & ~(kSpinPressed | kSpinOutside));
        RedrawArrow(window, arrow);
    }
}

void OnTimer(const SpinSite& site, HWND window, UINT id) {
    if (id == SPIN_TIMER_DELAY) {
        // The delay runs once and hands over to the faster repeat timer. The same tick goes on to
        // the test below and takes a step too.
        KillTimer(window, SPIN_TIMER_DELAY);
        SetTimer(window, SPIN_TIMER_REPEAT, kRepeat, nullptr);
    }
    // While the pointer is off the arrow the ticks still arrive but count nothing.
    if ((id == SPIN_TIMER_DELAY || id == SPIN_TIMER_REPEAT) && (site.Engine()->state & kSpinOutside) == 0) {
        SpinStep(site, window);
    }
}

// The press ends as a release ends it, the outside bit with it: kept, it would make the next press
// look raised and never repeat.
void OnCancelMode(const SpinSite& site, HWND window) {
    SpinEngine* engine = site.Engine();
    engine->state = static_cast<WORD>(engine->state & ~(kSpinPressed | kSpinOutside));
    KillTimer(window, SPIN_TIMER_DELAY);
    KillTimer(window, SPIN_TIMER_REPEAT);
    ReleaseCapture();
}

void OnEnable(const SpinSite& site, HWND window, bool enabled) {
    SpinEngine* engine = site.Engine();
    engine->state =
        static_cast<WORD>(enabled ? (engine->state & ~kSpinDisabled) : (engine->state | kSpinDisabled));
    // The whole client is redrawn, since both arrows change between filled and engraved.
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
}

// ---- Painting ------------------------------------------------------------------------------------

enum class CellInk { Shadow, Highlight };

// MoveTo the first point, LineTo the others (whose ends are not drawn), as steps from the corners of
// the cell: L and T are its x1 and y1, R and B its x2 and y2.
struct CellStroke {
    CellInk ink;
    // Three points make two joined lines, that is, two sides of the cell.
    At points[3][2];
};

// clang-format off
constexpr CellStroke kRaisedCell[] = {
    {CellInk::Shadow, {{L + 1, B - 1}, {R - 1, B - 1}, {R - 1, T + 0}}},
    {CellInk::Shadow, {{L + 2, B - 2}, {R - 2, B - 2}, {R - 2, T + 1}}},
    {CellInk::Highlight, {{L + 1, B - 2}, {L + 1, T + 1}, {R - 1, T + 1}}},
};
// A pressed cell has just a shadow along its left and top, with no highlight.
constexpr CellStroke kPressedCell[] = {
    {CellInk::Shadow, {{L + 1, B - 1}, {L + 1, T + 1}, {R + 0, T + 1}}},
};

// The arrows as steps from their anchor, which moves a pixel right and down while pressed. An enabled
// arrow is a filled triangle; a disabled one an edge in the arrow colour and one in the highlight.
struct Arrow {
    // Polygon closes the triangle, so three corners are enough.
    POINT triangle[3];
    POINT darkEdge[2];
    POINT lightEdge[2];
    bool lightTip; // the highlight's end pixel, which LineTo leaves out
};

// The tip is two pixels above the anchor and the base one below, three pixels to either side:
// seven wide and four high.
constexpr Arrow kUpArrow    = {{{0, -2}, {-3, 1}, {3, 1}},   {{0, -2}, {-3, 1}},  {{-3, 1}, {3, 1}},   false};
// The highlight runs down the right slope and ends at the tip (0, 1). LineTo stops short of that
// pixel, so lightTip has it set separately.
constexpr Arrow kDownArrow  = {{{0, 1}, {-3, -2}, {3, -2}},  {{-3, -2}, {3, -2}}, {{3, -2}, {0, 1}},   true};
constexpr Arrow kLeftArrow  = {{{-2, 0}, {1, 3}, {1, -3}},   {{-2, 0}, {1, -3}},  {{1, -3}, {1, 3}},   false};
constexpr Arrow kRightArrow = {{{1, 0}, {-2, 3}, {-2, -3}},  {{-2, -3}, {-2, 3}}, {{1, 0}, {-2, 3}},   false};
// clang-format on

struct Pens {
    // Handles on loan: SpinOnPaint owns the pens and keeps them until the painting is done.
    HPEN shadow;
    HPEN highlight;
};

// cell: (x1, y1) and (x2, y2) as left, top, right and bottom.
void SpinCellFrame(HDC dc, const Pens& pens, const RECT& cell, bool pressed) {
    const std::span<const CellStroke> strokes =
        pressed ? std::span<const CellStroke>(kPressedCell) : std::span<const CellStroke>(kRaisedCell);
    for (const CellStroke& stroke : strokes) {
        const Selection pen(dc, stroke.ink == CellInk::Shadow ? pens.shadow : pens.highlight);
        // With a cell of (0, 0) to (19, 10), the first raised stroke runs from (1, 9) to (18, 9)
        // and up to (18, 0), that last pixel left out.
        MoveTo(dc, Resolve(stroke.points[0][0], cell), Resolve(stroke.points[0][1], cell));
        for (int i = 1; i < 3; ++i) {
            LineTo(dc, Resolve(stroke.points[i][0], cell), Resolve(stroke.points[i][1], cell));
        }
    }
}

POINT Step(POINT anchor, POINT step) {
    return {anchor.x + step.x, anchor.y + step.y};
}

// An enabled arrow is drawn with the pen and brush already selected into the DC, so the caller
// must select the arrow's own first. The pens passed in serve the disabled look alone.
void DrawArrow(HDC dc, const Arrow& arrow, POINT anchor, bool enabled, HPEN arrowPen, HPEN highlightPen,
               COLORREF highlight) {
    if (enabled) {
        const POINT points[3] = {Step(anchor, arrow.triangle[0]), Step(anchor, arrow.triangle[1]),
                                 Step(anchor, arrow.triangle[2])};
        Polygon(dc, points, 3);
        return;
    }
    const auto line = [&](HPEN pen, const POINT(&edge)[2]) {
        const Selection selected(dc, pen);
        const POINT from = Step(anchor, edge[0]);
        const POINT to = Step(anchor, edge[1]);
        MoveTo(dc, from.x, from.y);
        LineTo(dc, to.x, to.y);
    };
    line(arrowPen, arrow.darkEdge);
    line(highlightPen, arrow.lightEdge);
    if (arrow.lightTip) {
        const POINT tip = Step(anchor, arrow.lightEdge[1]);
        // SetPixel takes a colour and not a pen, which is why the highlight is passed in both
        // forms.
        SetPixel(dc, tip.x, tip.y, highlight);
    }
}

// What an unset colour stands for at this paint. The highlight is plain white and not a system
// colour; the frame falls to the default case.
COLORREF DefaultColour(WPARAM index) {
    switch (index) {
    case SPC_FACE:
        return GetSysColor(COLOR_BTNFACE);
    case SPC_ARROW:
        return GetSysColor(COLOR_BTNTEXT);
    case SPC_SHADOW:
        return GetSysColor(COLOR_BTNSHADOW);
    case SPC_HIGHLIGHT:
        return RGB(0xFF, 0xFF, 0xFF);
    default:
        return GetSysColor(COLOR_WINDOWFRAME);
    }
}

void SpinOnPaint(const SpinSite& site, HWND window) {
    const PaintDC paint(window);
    const HDC dc = paint.get();
    ClipToClient(dc, window); // the arrows overshoot a small spin
    // A copy, so the whole paint works from one state of the record.
    const SpinEngine engine = *site.Engine();
    COLORREF colours[kSpinColours];
    for (WPARAM i = 0; i < kSpinColours; ++i) {
        colours[i] = engine.colours[i] == kSpinDefaultColour ? DefaultColour(i) : engine.colours[i];
    }
    // Pens and brushes are declared ahead of the selections that use them, so they are destroyed
    // after those selections have ended.
    const Pen arrowPen(CreatePen(PS_SOLID, 1, colours[SPC_ARROW]));
    const Pen shadowPen(CreatePen(PS_SOLID, 1, colours[SPC_SHADOW]));
    const Pen highlightPen(CreatePen(PS_SOLID, 1, colours[SPC_HIGHLIGHT]));
    const Pen framePen(CreatePen(PS_SOLID, 1, colours[SPC_FRAME]));
    const Brush faceBrush(CreateSolidBrush(colours[SPC_FACE]));
    const Brush arrowBrush(CreateSolidBrush(colours[SPC_ARROW]));
    const Pens pens{shadowPen.get(), highlightPen.get()};

    const RECT client = Client(window);
    const int w = client.right;
    const int h = client.bottom;
    const int w2 = w / 2;
    const int h2 = h / 2;
    const int w4 = w / 4;
    const int h4 = h / 4;
    // With the pointer off the held arrow both cells are drawn raised, though the pressed bit
    // stays set.
    const bool held = (engine.state & kSpinOutside) == 0;
    // 0 or 1, used both as the pressed flag for the cell and as the arrow's shift in pixels.
    const int pu = held && (engine.state & kSpinUpperPressed) != 0 ? 1 : 0;
    const int pd = held && (engine.state & kSpinLowerPressed) != 0 ? 1 : 0;

    {
        // Rectangle fills the face and draws the outer frame in one call. The block ends these two
        // selections before the cells choose their own pens.
        const Selection brush(dc, faceBrush.get());
        const Selection pen(dc, framePen.get());
        Rectangle(dc, 0, 0, w, h);
        if (IsVertical(engine)) {
            MoveTo(dc, 0, h2);
            LineTo(dc, w, h2);
        } else {
            MoveTo(dc, w2, 0);
            LineTo(dc, w2, h);
        }
    }
    if (IsVertical(engine)) {
        // Both cells have the dividing line at h2 as an edge. Their strokes begin a pixel inside,
        // so the line stays visible.
        SpinCellFrame(dc, pens, {0, 0, w - 1, h2}, pu != 0);
        SpinCellFrame(dc, pens, {0, h2, w - 1, h - 1}, pd != 0);
    } else {
        SpinCellFrame(dc, pens, {0, 0, w2, h - 1}, pu != 0);
        SpinCellFrame(dc, pens, {w2, 0, w - 1, h - 1}, pd != 0);
    }

    const bool enabled = (engine.state & kSpinDisabled) == 0;
    const Selection pen(dc, arrowPen.get());
    const Selection brush(dc, arrowBrush.get());
    const COLORREF light = colours[SPC_HIGHLIGHT];
    // The arrows of a disabled spin don't shift, even if a pressed bit is still set.
    const int u = enabled ? pu : 0;
    const int d = enabled ? pd : 0;
    if (IsVertical(engine)) {
        // Each anchor is the middle of its half: a client 20 by 40 puts the up arrow at (10, 10)
        // and the down arrow at (10, 30), or at (11, 31) while pressed.
        DrawArrow(dc, kUpArrow, {w2 + u, h4 + u}, enabled, arrowPen.get(), highlightPen.get(), light);
        DrawArrow(dc, kDownArrow, {w2 + d, h4 + h2 + d}, enabled, arrowPen.get(), highlightPen.get(), light);
    } else {
        DrawArrow(dc, kLeftArrow, {w4 + u, h2 + u}, enabled, arrowPen.get(), highlightPen.get(), light);
        DrawArrow(dc, kRightArrow, {w4 + w2 + d, h2 + d}, enabled, arrowPen.get(), highlightPen.get(), light);
    }
}

} // namespace

// Runs the engine for one message. A value is the answer to give; nullopt leaves the result to the
// caller, and it also comes back for messages that were acted on here, such as the mouse, timer
// and enable ones.
std::optional<LRESULT> SpinEngineMessage(const SpinSite& site, HWND window, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SpinOnCreate(site, window, FromLParam<const CREATESTRUCT>(lParam));
        return 1;
    case WM_PAINT:
        SpinOnPaint(site, window);
        return 0;
    case WM_ENABLE:
        OnEnable(site, window, wParam != 0);
        return std::nullopt;
    case WM_CANCELMODE:
        OnCancelMode(site, window);
        return std::nullopt;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click. Treated as a plain press, it
    // keeps fast clicking from losing every other step.
    case WM_LBUTTONDBLCLK:
        OnPress(site, window, MAKEPOINT(lParam));
        return std::nullopt;
    case WM_MOUSEMOVE:
        OnMove(site, window, MAKEPOINT(lParam));
        return std::nullopt;
    case WM_LBUTTONUP:
        OnRelease(site, window);
        return std::nullopt;
    case WM_TIMER:
        OnTimer(site, window, wParam);
        return std::nullopt;
    case SPM_SETNOTIFY:
        return SetNotify(site, window, HWND{wParam});
    case SPM_GETNOTIFY:
        return LRESULT{site.Engine()->notify.value};
    case SPM_SETRANGE:
        // The minimum is the low word and the maximum the high one, the same layout that
        // SPM_GETRANGE answers, so a saved range can be sent back as it is.
        return SetRange(site, window, LOWORD(lParam), HIWORD(lParam));
    case SPM_GETRANGE:
        return MAKELONG(site.Engine()->minimum, site.Engine()->maximum);
    case SPM_SETPOS:
        return SetPosition(site, wParam);
    case SPM_GETPOS:
        return LRESULT{site.Engine()->position};
    case SPM_SETNOLIMITNOTIFY:
        return SetStyleBit(site, SPS_NOLIMITNOTIFY, wParam != 0);
    case SPM_GETNOLIMITNOTIFY:
        // Answers the style bit itself, where the setter answers 0 or 1; test it for nonzero.
        return site.Engine()->style & SPS_NOLIMITNOTIFY;
    case SPM_SETINVERT:
        return SetStyleBit(site, SPS_INVERT, wParam != 0);
    case SPM_GETINVERT:
        return site.Engine()->style & SPS_INVERT;
    case SPM_SETCOLOR:
        return SetColour(site, window, wParam, static_cast<COLORREF>(lParam));
    case SPM_GETCOLOR:
        // Answers the stored value, so an unset colour comes back as kSpinDefaultColour and not as
        // the colour painted.
        return wParam < kSpinColours ? static_cast<LRESULT>(site.Engine()->colours[wParam]) : 0;
    default:
        return std::nullopt;
    }
}
