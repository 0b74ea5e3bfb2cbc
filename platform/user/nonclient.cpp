// The non-client area: borders and the standard scroll bars, drawn and driven in the Windows 3.1 manner.
#include "platform/gdi.h"
#include "platform/user/state.h"

#include <algorithm>

namespace user {
namespace {

// Works out, draws and drives the border and scroll bars around a window's client area. Layout
// turns a bar's rectangle, range and position into rectangles for its parts; painting, pressing
// and dragging all use it, so what is drawn matches what can be pressed. NonClientButtonDown fills
// the one Tracking record and takes the capture, then ScrollBarMouse follows the pointer until
// release while a timer repeats arrows and track. Using a bar only sends scroll messages; its
// position changes through SetScrollPos and SetScrollRange. Top-level windows get neither border
// nor bars here.
constexpr DWORD kBarStyle[2] = {WS_HSCROLL, WS_VSCROLL};
// The first repeat of a held arrow or track waits longer than the ones after it.
constexpr UINT kFirstRepeat = 400;
constexpr UINT kRepeat = 100;

bool HasBorder(const Window& window) {
    return (window.style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0;
}

// The bar's rectangle in window coordinates; empty when the window shows none.
RECT BarRect(const Window& window, int bar) {
    if (IsTopLevel(window) || !(window.style & kBarStyle[bar])) {
        return {};
    }
    // The bar lies just outside the client area, in the strip that DefaultClientArea cuts off for
    // it, so its place follows from the client rectangle.
    const RECT& client = window.client;
    if (bar == SB_VERT) {
        return {client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
    }
    return {client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

// PageUp and PageDown are the track before and after the thumb; None also covers the track of a
// bar without a thumb.
enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct BarLayout {
    RECT up, track, thumb, down; // window coordinates
    bool vertical = true;
};

int Along(const RECT& rect, bool vertical) {
    return vertical ? Height(rect) : Width(rect);
}

BarLayout Layout(const Window& window, int bar) {
    BarLayout layout;
    layout.vertical = bar == SB_VERT;
    const RECT area = BarRect(window, bar);
    const int length = Along(area, layout.vertical);
    // A bar too short for two full arrows gives each half of its length, so the track never gets a
    // negative length: 20 pixels with arrows of 16 make two arrows of 10 and no track.
    const int arrow = std::min(
        layout.vertical ? GetSystemMetrics(SM_CYVSCROLL) : GetSystemMetrics(SM_CXHSCROLL), length / 2);
    const ScrollBar& state = window.bars[bar];
    const int thumbSize = layout.vertical ? GetSystemMetrics(SM_CYVTHUMB) : GetSystemMetrics(SM_CXHTHUMB);
    const int trackLength = length - 2 * arrow;
    const int range = state.maximum - state.minimum;
    // Without a thumb its rectangle stays empty, which PartAt and PaintBar test for. The check on
    // the range also keeps the division below from dividing by zero.
    const bool thumb = trackLength >= thumbSize && range > 0 && !state.disabled;
    // The thumb travels over the track less its own size: with a track of 116, a thumb of 16 and
    // position 25 in a range of 0 to 100, the offset is 100 * 25 / 100 = 25.
    const int offset = thumb ? (trackLength - thumbSize) * (state.position - state.minimum) / range : 0;
    if (layout.vertical) {
        layout.up = {area.left, area.top, area.right, area.top + arrow};
        layout.down = {area.left, area.bottom - arrow, area.right, area.bottom};
        layout.track = {area.left, layout.up.bottom, area.right, layout.down.top};
        if (thumb) {
            layout.thumb = RectAt(area.left, layout.track.top + offset, Width(area), thumbSize);
        }
    } else {
        layout.up = {area.left, area.top, area.left + arrow, area.bottom};
        layout.down = {area.right - arrow, area.top, area.right, area.bottom};
        layout.track = {layout.up.right, area.top, layout.down.left, area.bottom};
        if (thumb) {
            layout.thumb = RectAt(layout.track.left + offset, area.top, thumbSize, Height(area));
        }
    }
    return layout;
}

Part PartAt(const BarLayout& layout, POINT point) {
    if (PtInRect(layout.up, point)) {
        return Part::LineUp;
    }
    if (PtInRect(layout.down, point)) {
        return Part::LineDown;
    }
    // Tested before the track, which contains the thumb and would otherwise claim the point.
    if (PtInRect(layout.thumb, point)) {
        return Part::Thumb;
    }
    if (PtInRect(layout.track, point)) {
        const bool before = layout.vertical ? point.y < layout.thumb.top : point.x < layout.thumb.left;
        // With no thumb there is no before or after, so a press on such a track does nothing.
        return IsRectEmpty(layout.thumb) ? Part::None : before ? Part::PageUp : Part::PageDown;
    }
    return Part::None;
}

void Fill(HDC dc, RECT rect, int color) {
    FillRect(dc, &rect, SysColorBrushRef(color));
}

// A raised box as a scroll bar's arrows and thumb have: a black outline, a white light and a grey shade.
void Box(HDC dc, const RECT& rect) {
    // The whole box is filled first; the face laid inside it leaves one pixel showing as the
    // outline.
    Fill(dc, rect, COLOR_WINDOWFRAME);
    const RECT face = Inset(rect, 1, 1);
    Fill(dc, face, COLOR_BTNFACE);
    Fill(dc, {face.left, face.top, face.right - 1, face.top + 1}, COLOR_BTNHIGHLIGHT);
    Fill(dc, {face.left, face.top, face.left + 1, face.bottom - 1}, COLOR_BTNHIGHLIGHT);
    Fill(dc, {face.left, face.bottom - 1, face.right, face.bottom}, COLOR_BTNSHADOW);
    Fill(dc, {face.right - 1, face.top, face.right, face.bottom}, COLOR_BTNSHADOW);
    // The second shade line starts one pixel further in, so that it does not cover the light on
    // the left edge.
    Fill(dc, {face.left + 1, face.bottom - 2, face.right, face.bottom - 1}, COLOR_BTNSHADOW);
    Fill(dc, {face.right - 2, face.top + 1, face.right - 1, face.bottom}, COLOR_BTNSHADOW);
}

// A solid triangle pointing along the bar, centred in the box.
void Arrow(HDC dc, const RECT& box, bool vertical, bool towardsStart, bool enabled) {
    const int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    const int rows = 4;
    const int cx = box.left + Width(box) / 2;
    const int cy = box.top + Height(box) / 2;
    for (int row = 0; row < rows; ++row) {
        const int half = row;
        // Row 0 is the tip, and the rows are 1, 3, 5 and 7 pixels wide. Towards the start `at`
        // runs -2, -1, 0, 1; the other way it runs 1, 0, -1, -2, which turns the triangle round.
        const int at = towardsStart ? row - rows / 2 : rows / 2 - row - 1;
        if (vertical) {
            Fill(dc, {cx - half - 1, cy + at, cx + half, cy + at + 1}, color);
        } else {
            Fill(dc, {cx + at, cy - half - 1, cx + at + 1, cy + half}, color);
        }
    }
}

void PaintBar(HDC dc, const Window& window, int bar) {
    const RECT area = BarRect(window, bar);
    if (IsRectEmpty(area)) {
        return;
    }
    const BarLayout layout = Layout(window, bar);
    // Room for a thumb does not count here: a bar too short to show one still has working arrows,
    // and draws them so.
    const bool enabled = !window.bars[bar].disabled && window.bars[bar].maximum > window.bars[bar].minimum;
    Fill(dc, area, COLOR_WINDOWFRAME);
    // Inset only across the bar, so that a line of the frame colour stays along both long sides.
    Fill(dc, Inset(layout.track, layout.vertical ? 1 : 0, layout.vertical ? 0 : 1), COLOR_SCROLLBAR);
    Box(dc, layout.up);
    Box(dc, layout.down);
    Arrow(dc, layout.up, layout.vertical, true, enabled);
    Arrow(dc, layout.down, layout.vertical, false, enabled);
    if (!IsRectEmpty(layout.thumb)) {
        Box(dc, layout.thumb);
    }
}

// The one press in progress; Part::None means there is none. thumbPosition is the last position
// reported during a drag, and thumbMoved decides whether SB_THUMBPOSITION is sent at the end.
struct Tracking {
    HWND window;
    int bar = SB_VERT;
    Part part = Part::None;
    POINT last; // window coordinates
    int thumbPosition = 0;
    bool thumbMoved = false;
};

Tracking& Track() {
    static Tracking tracking;
    return tracking;
}

UINT ScrollMessage(int bar) {
    return bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
}

WPARAM CodeOf(Part part) {
    switch (part) {
    case Part::LineUp:
        return SB_LINEUP;
    case Part::PageUp:
        return SB_PAGEUP;
    case Part::PageDown:
        return SB_PAGEDOWN;
    case Part::LineDown:
        return SB_LINEDOWN;
    default:
        // The callers rule out None and Thumb beforehand, since a thumb reports its own codes with
        // a position.
        return SB_ENDSCROLL;
    }
}

POINT ToWindow(const Window& window, POINT screen) {
    RECT area;
    GetWindowRect(window.handle, &area);
    return {screen.x - area.left, screen.y - area.top};
}

// Sends the held part's code again while the pointer is still over it.
void Repeat() {
    const Tracking& track = Track();
    const Window* window = Find(track.window);
    if (window == nullptr || track.part == Part::None || track.part == Part::Thumb) {
        return;
    }
    // The layout is worked out afresh each time, because the thumb moves as the program scrolls.
    // Paging therefore stops once the thumb arrives under the pointer: the part there is no longer
    // the held one.
    if (PartAt(Layout(*window, track.bar), track.last) == track.part) {
        SendMessage(track.window, ScrollMessage(track.bar), CodeOf(track.part),
                    MAKELONG(window->bars[track.bar].position, 0));
    }
}

void OnRepeatTimer(HWND window, UINT, UINT, DWORD) {
    // Set again before the message goes out, so that a handler which ends the tracking kills this
    // timer too. From here on the short interval replaces the long first one.
    SetTimer(window, kScrollTimerId, kRepeat, OnRepeatTimer);
    Repeat();
}

int ThumbPositionAt(const Window& window, int bar, POINT point, POINT grab) {
    const BarLayout layout = Layout(window, bar);
    const ScrollBar& state = window.bars[bar];
    const int thumbSize = Along(layout.thumb, layout.vertical);
    const int span = Along(layout.track, layout.vertical) - thumbSize;
    // A thumb as long as the track has nowhere to go, and the division below needs a span above
    // zero.
    if (span <= 0) {
        return state.position;
    }
    const int moved = layout.vertical ? point.y - grab.y : point.x - grab.x;
    const int start =
        (layout.vertical ? layout.thumb.top - layout.track.top : layout.thumb.left - layout.track.left);
    // A pointer dragged past either end holds the thumb at that end, which keeps the result within
    // the range.
    const int at = std::clamp(start + moved, 0, span);
    // Half the span is added to round to the nearest position: 36 of a span of 100, in a range of
    // 0 to 10, gives (360 + 50) / 100 = 4, where plain division would give 3.
    return state.minimum + (at * (state.maximum - state.minimum) + span / 2) / span;
}

POINT& Grab() {
    static POINT grab;
    return grab;
}

void Redraw(HWND handle) {
    if (Window* window = Find(handle); window != nullptr && IsWindowVisible(handle)) {
        // Only marks the frame; the next paint walk reaches it and PaintNow sends WM_NCPAINT.
        window->frame = true;
        PaintMayBeDue(*window);
    }
}

ScrollBar* BarOf(HWND handle, int bar) {
    Window* window = Find(handle);
    // SB_BOTH is refused as well, because it is no index into the bars; EnableScrollBar goes
    // through them one by one for that reason.
    if (window == nullptr || (bar != SB_HORZ && bar != SB_VERT)) {
        return nullptr;
    }
    return &window->bars[bar];
}

} // namespace

RECT DefaultClientArea(const Window& window, const RECT& windowRect) {
    if (IsTopLevel(window)) {
        return windowRect;
    }
    RECT client = windowRect;
    if (HasBorder(window)) {
        client = Inset(client, GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
    }
    if (window.style & WS_VSCROLL) {
        // The border is taken off first, so the bars lie inside it. The maximum stops the area
        // from turning inside out: left 0, right 10 and a bar of 16 give a right edge of 0, not
        // -6.
        client.right = std::max(client.left, client.right - GetSystemMetrics(SM_CXVSCROLL));
    }
    if (window.style & WS_HSCROLL) {
        client.bottom = std::max(client.top, client.bottom - GetSystemMetrics(SM_CYHSCROLL));
    }
    return client;
}

LRESULT NonClientHitTest(const Window& window, POINT screen) {
    RECT area;
    GetWindowRect(window.handle, &area);
    if (!PtInRect(area, screen)) {
        return HTNOWHERE;
    }
    const POINT point{screen.x - area.left, screen.y - area.top};
    if (PtInRect(window.client, point)) {
        return HTCLIENT;
    }
    if (PtInRect(BarRect(window, SB_VERT), point)) {
        return HTVSCROLL;
    }
    if (PtInRect(BarRect(window, SB_HORZ), point)) {
        return HTHSCROLL;
    }
    // What is left is the border or the corner between two bars, and both get the same answer.
    return HasBorder(window) ? HTBORDER : HTNOWHERE;
}

void PaintNonClient(HWND handle) {
    const Window* window = Find(handle);
    if (window == nullptr || IsTopLevel(*window)) {
        return;
    }
    const bool border = HasBorder(*window);
    const bool bars = (window->style & (WS_VSCROLL | WS_HSCROLL)) != 0;
    if (!border && !bars) {
        return;
    }
    const HDC dc = GetWindowDC(handle);
    if (border) {
        const RECT whole = RectAt(0, 0, Width(window->rect), Height(window->rect));
        FrameRect(dc, &whole, SysColorBrushRef(COLOR_WINDOWFRAME));
    }
    PaintBar(dc, *window, SB_VERT);
    PaintBar(dc, *window, SB_HORZ);
    // Neither bar covers the square where the two would meet, so it is filled separately.
    if ((window->style & WS_VSCROLL) && (window->style & WS_HSCROLL)) {
        const RECT vertical = BarRect(*window, SB_VERT);
        const RECT horizontal = BarRect(*window, SB_HORZ);
        Fill(dc, {vertical.left, horizontal.top, vertical.right, horizontal.bottom}, COLOR_BTNFACE);
    }
    ReleaseDC(handle, dc);
}

void NonClientButtonDown(HWND handle, int hit, POINT screen) {
    const Window* window = Find(handle);
    if (window == nullptr || (hit != HTVSCROLL && hit != HTHSCROLL)) {
        return;
    }
    Tracking& track = Track();
    const int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    const POINT point = ToWindow(*window, screen);
    const BarLayout layout = Layout(*window, bar);
    const Part part = PartAt(layout, point);
    const ScrollBar& state = window->bars[bar];
    if (part == Part::None || state.disabled || state.maximum <= state.minimum) {
        return;
    }
    track = {handle, bar, part, point, state.position, false};
    Grab() = point;
    SetCapture(handle);
    // An arrow or the track acts at once and then by the timer; the thumb sends nothing until it
    // moves.
    if (part != Part::Thumb) {
        SendMessage(handle, ScrollMessage(bar), CodeOf(part), MAKELONG(state.position, 0));
        SetTimer(handle, kScrollTimerId, kFirstRepeat, OnRepeatTimer);
    }
}

bool ScrollBarTracking(HWND window) {
    // The capture is checked too, so a press whose capture went to another window no longer
    // counts, even while the record still names it.
    return window && Track().window == window && GetCapture() == window;
}

void ScrollBarMouse(POINT screen, UINT message) {
    Tracking& track = Track();
    const HWND handle = track.window;
    const Window* window = Find(handle);
    if (window == nullptr) {
        track = {};
        return;
    }
    // Stored for every mouse message, not just drags, because Repeat tests this point when the
    // timer fires.
    track.last = ToWindow(*window, screen);
    if (track.part == Part::Thumb && message == WM_MOUSEMOVE) {
        const int position = ThumbPositionAt(*window, track.bar, track.last, Grab());
        // Several pixels can map to one position, so a message goes out only when the position
        // differs from the last one sent.
        if (position != track.thumbPosition) {
            track.thumbPosition = position;
            track.thumbMoved = true;
            SendMessage(handle, ScrollMessage(track.bar), SB_THUMBTRACK, MAKELONG(position, 0));
        }
        return;
    }
    if (message != WM_LBUTTONUP) {
        return;
    }
    // The record is copied and cleared, the timer stopped and the capture released before any
    // message goes out, so the handlers already find the press over. The window may vanish in the
    // first of them; the second then goes nowhere.
    const Tracking ended = track;
    track = {};
    KillTimer(handle, kScrollTimerId);
    ReleaseCapture();
    if (ended.part == Part::Thumb && ended.thumbMoved) {
        SendMessage(handle, ScrollMessage(ended.bar), SB_THUMBPOSITION, MAKELONG(ended.thumbPosition, 0));
    }
    SendMessage(handle, ScrollMessage(ended.bar), SB_ENDSCROLL, 0);
}

void EndScrollTracking(HWND window) {
    if (Track().window == window) {
        KillTimer(window, kScrollTimerId);
        Track() = {};
    }
}

void ResetScrollBars() {
    Track() = {};
}

} // namespace user

using namespace user;

int SetScrollPos(HWND window, int bar, int position, bool redraw) {
    ScrollBar* state = BarOf(window, bar);
    if (state == nullptr) {
        return 0;
    }
    const int old = state->position;
    // The inner maximum covers a reversed range, since std::clamp needs a lower bound that is not
    // above the upper: minimum 5 and maximum 0 give position 5.
    state->position = std::clamp(position, state->minimum, std::max(state->minimum, state->maximum));
    if (redraw && state->position != old) {
        Redraw(window);
    }
    return old;
}

int GetScrollPos(HWND window, int bar) {
    const ScrollBar* state = BarOf(window, bar);
    return state != nullptr ? state->position : 0;
}

void SetScrollRange(HWND window, int bar, int minimum, int maximum, bool redraw) {
    ScrollBar* state = BarOf(window, bar);
    if (state == nullptr) {
        return;
    }
    state->minimum = minimum;
    state->maximum = maximum;
    // An old position outside the new range is pulled in: 80 becomes 50 when the range shrinks to
    // 0 to 50.
    state->position = std::clamp(state->position, minimum, std::max(minimum, maximum));
    if (redraw) {
        Redraw(window);
    }
}

void GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
    const ScrollBar* state = BarOf(window, bar);
    if (minimum != nullptr) {
        *minimum = state != nullptr ? state->minimum : 0;
    }
    if (maximum != nullptr) {
        *maximum = state != nullptr ? state->maximum : 0;
    }
}

void ShowScrollBar(HWND handle, int bar, bool show) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return;
    }
    DWORD styles = 0;
    if (bar == SB_HORZ || bar == SB_BOTH) {
        styles |= WS_HSCROLL;
    }
    if (bar == SB_VERT || bar == SB_BOTH) {
        styles |= WS_VSCROLL;
    }
    const DWORD style = show ? window->style | styles : window->style & ~styles;
    if (style == window->style) {
        return;
    }
    window->style = style;
    // Otherwise the repeat timer would go on firing for a bar that is gone.
    if (!show) {
        EndScrollTracking(handle);
    }
    // A bar takes room from the client area or gives it back, so the frame has to be worked out
    // again; the other flags leave place, size and order alone.
    SetWindowPos(handle, {}, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

bool EnableScrollBar(HWND window, int bar, UINT arrows) {
    bool changed = false;
    for (int each : {SB_HORZ, SB_VERT}) {
        if (bar != each && bar != SB_BOTH) {
            continue;
        }
        if (ScrollBar* state = BarOf(window, each)) {
            const bool disabled = arrows == ESB_DISABLE_BOTH;
            // With SB_BOTH, one bar that changes is enough for a redraw and a true result.
            changed |= state->disabled != disabled;
            state->disabled = disabled;
        }
    }
    if (changed) {
        Redraw(window);
    }
    return changed;
}
