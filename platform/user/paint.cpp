// Painting: update regions, visible regions, window DCs and the back-to-front paint of the desktop.
#include "platform/gdi.h"
#include "platform/user/state.h"

#include <algorithm>
#include <cstring>

namespace user {
namespace {

struct OpenDc {
    HDC dc;
    HWND window;
    DcKind kind;
    Region paintArea; // client coordinates, for a paint DC
};

std::vector<OpenDc>& OpenDcs() {
    static std::vector<OpenDc> dcs;
    return dcs;
}

std::vector<HDC>& ScreenDcs() {
    static std::vector<HDC> dcs;
    return dcs;
}

// Top-level windows whose pixels a DC may have touched since the program last heard of it.
std::vector<HWND>& Touched() {
    static std::vector<HWND> windows;
    return windows;
}

void NoteTouched(HWND top) {
    if (std::find(Touched().begin(), Touched().end(), top) == Touched().end()) {
        Touched().push_back(top);
    }
}

// One pixel more all round.
Region Grown(const Region& region) {
    Region grown;
    for (const pixman_box32_t& box : region.Boxes()) {
        grown.Unite(RECT{box.x1 - 1, box.y1 - 1, box.x2 + 1, box.y2 + 1});
    }
    return grown;
}

DcTarget TargetOf(const OpenDc& open) {
    const Window* window = Find(open.window);
    if (window == nullptr) {
        return {};
    }
    Window* top = TopLevelOf(const_cast<Window*>(window));
    DcTarget target;
    target.surface = top->surface.get();
    target.origin =
        open.kind == DcKind::Whole ? WindowOriginOnSurface(*window) : ClientOriginOnSurface(*window);
    target.visible = VisibleRegion(*window, open.kind);
    if (open.kind == DcKind::Paint) {
        // A window that reaches its parent paints the edge lines just outside what was invalid too.
        Region area = ReachesParent(*window) ? Grown(open.paintArea) : open.paintArea;
        const POINT origin = ClientOriginOnSurface(*window);
        target.visible.Intersect(area.Translate(origin.x, origin.y));
    } else if (open.kind == DcKind::Client && ReachesParent(*window)) {
        // As far as its paint DC reaches: one pixel beyond the window, for its edge lines.
        target.visible.Intersect(Inset(ClientRectOnSurface(*window), -1, -1));
    }
    NoteTouched(top->handle);
    return target;
}

HDC Open(HWND window, DcKind kind, const Region& paintArea = Region()) {
    OpenDc open{{}, window, kind, paintArea};
    open.dc = OpenWindowDC(window);
    if (open.dc) {
        NoteTouched(TopLevelOf(Find(window))->handle);
        OpenDcs().push_back(open);
    }
    return open.dc;
}

bool Close(HDC dc) {
    auto& dcs = OpenDcs();
    const auto found =
        std::find_if(dcs.begin(), dcs.end(), [dc](const OpenDc& open) { return open.dc == dc; });
    if (found == dcs.end()) {
        return false;
    }
    dcs.erase(found);
    return CloseWindowDC(dc);
}

// A parent that repaints near a child asks for the child's frame again.
// What it drew on the parent outside its window is repainted too: a child that reaches its parent is
// painted again when the parent paints next to it, or a sibling below it does; not when a sibling
// above it does, or neighbours would take turns for ever.
void AskFramesNear(const Window& parent, const Region& area, HWND sibling = {}) {
    if (parent.children.empty()) {
        return;
    }
    // The topmost first.
    WindowList children;
    ChildrenMeeting(parent, Inset(area.Bounds(), -kFrameReach, -kFrameReach), &children.Items());
    const Window* painting = Find(sibling);
    for (HWND child : children.Items()) {
        Window* current = Find(child);
        if (current == nullptr || child == sibling || !(current->style & WS_VISIBLE)) {
            continue;
        }
        const bool aboveSibling = painting == nullptr || current->stackOrder < painting->stackOrder;
        Region near(Inset(current->rect, -kFrameReach, -kFrameReach));
        if (near.Intersect(area).Empty()) {
            continue;
        }
        current->frame = true;
        PaintMayBeDue(*current);
        if (aboveSibling && ReachesParent(*current)) {
            Region edge(Inset(current->rect, -1, -1));
            if (!edge.Intersect(area).Subtract(current->rect).Empty()) {
                InvalidateWhole(child);
            }
        }
    }
}

// With `all`, every shown window is visited; else only those that lead to a window that may need paint.
// A hidden window keeps its mark: shown again, it is found by a walk of all.
bool PaintTree(HWND handle, bool all) {
    if (!IsWindowVisible(handle)) {
        return false;
    }
    Window* window = Find(handle);
    if (!all && !window->paintBelow) {
        return false;
    }
    window->paintBelow = false;
    bool painted = false;
    if (NeedsPaint(*window)) {
        PaintNow(handle);
        painted = true;
    }
    window = Find(handle);
    if (window == nullptr) {
        return painted;
    }
    // The list may change as the children paint.
    WindowList copy(window->children);
    const std::vector<HWND>& children = copy.Items();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        painted |= PaintTree(*child, all);
    }
    return painted;
}

} // namespace

bool ReachesParent(const Window& window) {
    // Only a window without a frame: a bordered one's overshoot must stay off the form.
    return window.parent && (window.windowClass->info.style & CS_PARENTDC) &&
           window.client == RectAt(0, 0, Width(window.rect), Height(window.rect));
}

Region VisibleRegion(const Window& window, DcKind kind) {
    if (!IsWindowVisible(window.handle)) {
        return {};
    }
    // Clipped to the ancestors' rectangles first, then cut once by what covers the rest, looking only at
    // the siblings and children that meet what is left.
    const Window* parent = Find(window.parent);
    const bool parentDc = kind != DcKind::Whole && ReachesParent(window);
    const POINT origin = WindowOriginOnSurface(window);
    RECT clip = kind == DcKind::Whole ? RectAt(origin.x, origin.y, Width(window.rect), Height(window.rect))
                                      : Offset(window.client, origin.x, origin.y);
    const Window* first = &window; // where the climb starts, and its client area's origin
    POINT firstClient{origin.x + window.client.left, origin.y + window.client.top};
    if (parentDc) {
        first = parent;
        firstClient = {origin.x - window.rect.left, origin.y - window.rect.top};
        clip = RectAt(firstClient.x, firstClient.y, Width(parent->client), Height(parent->client));
    }
    if (IsTopLevel(*first)) {
        clip = Intersection(
            clip, RectAt(firstClient.x, firstClient.y, Width(first->client), Height(first->client)));
    }
    bool beneath = false;
    clip = Intersection(clip, AncestorsClip(*first, &beneath));
    if (IsRectEmpty(clip)) {
        return {};
    }
    std::vector<RECT> cuts;
    const auto cutShown = [&](HWND child, POINT client) {
        const Window* other = Find(child);
        if (other->style & WS_VISIBLE) {
            cuts.push_back(Offset(other->rect, client.x, client.y));
        }
    };
    // Reaching a parent or not, a window's DC does not reach over the siblings above it.
    const auto cutSiblingsAbove = [&](const Window& current, const Window& holder, POINT client) {
        if (holder.children.empty() || holder.children.front() == current.handle) {
            return; // the topmost, as each frame nested in another is
        }
        WindowList siblings;
        ChildrenMeeting(holder, Offset(clip, -client.x, -client.y), &siblings.Items());
        for (HWND sibling : siblings.Items()) {
            if (Find(sibling)->stackOrder >= current.stackOrder) {
                break;
            }
            cutShown(sibling, client);
        }
    };
    if (parentDc) {
        if (window.style & WS_CLIPSIBLINGS) {
            cutSiblingsAbove(window, *parent, firstClient);
        }
    } else if (window.style & WS_CLIPCHILDREN) {
        WindowList children;
        ChildrenMeeting(window, Offset(clip, -firstClient.x, -firstClient.y), &children.Items());
        for (HWND child : children.Items()) {
            cutShown(child, firstClient);
        }
    }
    // Up through the ancestors, unless no window on the way lies beneath a sibling.
    POINT client = firstClient;
    for (const Window* current = first; beneath;) {
        const Window* above = Find(current->parent);
        if (above == nullptr) {
            break;
        }
        client = {client.x - current->client.left - current->rect.left,
                  client.y - current->client.top - current->rect.top};
        if (current->style & WS_CLIPSIBLINGS) {
            cutSiblingsAbove(*current, *above, client);
        }
        current = above;
    }
    Region region(clip);
    if (!cuts.empty()) {
        region.Subtract(Region::Of(cuts));
    }
    return region;
}

void Invalidate(HWND handle, const Region& clientArea, UINT flags) {
    Window* window = Find(handle);
    if (window == nullptr || !IsWindowVisible(handle)) {
        return;
    }
    Region area(clientArea);
    area.Intersect(RectAt(0, 0, Width(window->client), Height(window->client)));
    PaintMayBeDue(*window);
    if (flags & RDW_INVALIDATE) {
        window->update.Unite(area);
        window->erase |= (flags & RDW_ERASE) && !area.Empty();
        window->frame |= (flags & RDW_FRAME) != 0;
    }
    if (flags & RDW_INTERNALPAINT) {
        window->internalPaint = true;
    }
    if (flags & RDW_VALIDATE) {
        window->update.Subtract(area);
        if (window->update.Empty() || (flags & RDW_NOERASE)) {
            window->erase = false;
        }
        if (flags & RDW_NOFRAME) {
            window->frame = false;
        }
    }
    if (flags & RDW_NOINTERNALPAINT) {
        window->internalPaint = false;
    }
    const bool children =
        !(flags & RDW_NOCHILDREN) && ((flags & RDW_ALLCHILDREN) || !(window->style & WS_CLIPCHILDREN));
    if (!children || window->children.empty()) {
        return;
    }
    WindowList list;
    ChildrenMeeting(*window, area.Bounds(), &list.Items());
    for (HWND child : list.Items()) {
        const Window* current = Find(child);
        if (current == nullptr || !(current->style & WS_VISIBLE)) {
            continue;
        }
        Region inWindow(area);
        inWindow.Intersect(current->rect).Translate(-current->rect.left, -current->rect.top);
        if (inWindow.Empty()) {
            continue;
        }
        Region frame(inWindow);
        frame.Subtract(current->client);
        UINT childFlags = flags & ~(RDW_FRAME | RDW_NOFRAME);
        if (!frame.Empty()) {
            childFlags |= (flags & RDW_INVALIDATE) ? RDW_FRAME : 0;
        }
        Invalidate(child, inWindow.Translate(-current->client.left, -current->client.top), childFlags);
    }
}

void InvalidateUncovered(HWND parent, const Region& parentArea) {
    Invalidate(parent, parentArea, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void InvalidateWhole(HWND handle) {
    const Window* window = Find(handle);
    if (window != nullptr) {
        Invalidate(handle, Region(RectAt(0, 0, Width(window->client), Height(window->client))),
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

void RetargetOpenDCs() {
    for (const OpenDc& open : OpenDcs()) {
        StaleWindowDC(open.dc);
        if (const Window* window = Find(open.window)) {
            NoteTouched(TopLevelOf(const_cast<Window*>(window))->handle);
        }
    }
}

void CloseDCsOf(HWND window) {
    // A DC left out is the owner's leak, which the census reports; it only stops drawing.
    for (OpenDc& open : OpenDcs()) {
        if (open.window == window) {
            open.window = {};
            RetargetWindowDC(open.dc, {});
        }
    }
}

bool NeedsPaint(const Window& window) {
    return window.frame || window.internalPaint || !window.update.Empty();
}

void PaintNow(HWND handle) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return;
    }
    if (window->frame) {
        window->frame = false;
        SendMessage(handle, WM_NCPAINT, 1, 0);
    }
    window = Find(handle);
    if (window == nullptr || (window->update.Empty() && !window->internalPaint)) {
        return;
    }
    const unsigned serial = window->paintSerial;
    window->paintBegun = false;
    const bool wasPainting = std::exchange(window->painting, true);
    SendMessage(handle, WM_PAINT, 0, 0);
    window = Find(handle);
    if (window != nullptr) {
        window->painting = wasPainting;
    }
    if (window != nullptr && window->paintSerial == serial) {
        // A procedure that never paints must not be asked for ever.
        window->update.Clear();
        window->erase = false;
        window->internalPaint = false;
    }
}

namespace {

// Counts the times a paint may have become due; `quietAt` is the count when a walk last found none, and
// `all` asks the next walk to visit every window.
struct PaintsDue {
    unsigned long long count = 1;
    unsigned long long quietAt = 0;
    bool all = true;
};

PaintsDue& Due() {
    static PaintsDue due;
    return due;
}

} // namespace

void PaintMayBeDue() {
    ++Due().count;
    Due().all = true;
}

void PaintMayBeDue(Window& window) {
    ++Due().count;
    for (Window* current = &window; current != nullptr; current = Find(current->parent)) {
        current->paintBelow = true;
    }
}

bool PaintAll() {
    // Settling asks again after every paint; most times nothing has happened since.
    const unsigned long long count = Due().count;
    if (Due().quietAt == count) {
        return false;
    }
    const bool all = std::exchange(Due().all, false);
    bool painted = false;
    WindowList copy(TopLevels());
    const std::vector<HWND>& topLevels = copy.Items();
    for (auto top = topLevels.rbegin(); top != topLevels.rend(); ++top) {
        painted |= PaintTree(*top, all);
    }
    if (!painted) {
        Due().quietAt = count;
    }
    return painted;
}

void TakeTouchedSurfaces(std::vector<HWND>* taken) {
    // Swapped, so that the list keeps storage for the next.
    taken->clear();
    taken->swap(Touched());
}

} // namespace user

using namespace user;

DcTarget WindowDCTarget(HDC dc) {
    const auto& dcs = OpenDcs();
    const auto found =
        std::find_if(dcs.begin(), dcs.end(), [dc](const OpenDc& open) { return open.dc == dc; });
    return found != dcs.end() ? TargetOf(*found) : DcTarget{};
}

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
    Window* window = Find(handle);
    if (window == nullptr || paint == nullptr) {
        if (paint != nullptr) {
            *paint = {};
        }
        return {};
    }
    HideCaret(handle);
    Region area = window->update;
    area.Intersect(RectAt(0, 0, Width(window->client), Height(window->client)));
    const bool erase = window->erase;
    window->update.Clear();
    window->erase = false;
    window->internalPaint = false;
    ++window->paintSerial;
    window->paintBegun = true;
    if (Window* parent = Find(window->parent)) {
        Region inParent(area);
        // Its siblings' frames may lie on what it is about to paint.
        AskFramesNear(*parent,
                      inParent.Translate(window->rect.left + window->client.left,
                                         window->rect.top + window->client.top),
                      handle);
    }
    AskFramesNear(*window, area);
    *paint = {};
    paint->rcPaint = area.Bounds();
    paint->hdc = Open(handle, DcKind::Paint, area);
    paint->fErase = erase && SendMessage(handle, WM_ERASEBKGND, paint->hdc.value, 0) == 0;
    return paint->hdc;
}

void EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (paint != nullptr) {
        Close(paint->hdc);
    }
    ShowCaret(window);
}

void InvalidateRect(HWND window, const RECT* rect, bool erase) {
    RedrawWindow(window, rect, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

void ValidateRect(HWND window, const RECT* rect) {
    RedrawWindow(window, rect, RDW_VALIDATE | RDW_NOCHILDREN);
}

bool GetUpdateRect(HWND handle, RECT* rect, bool) {
    const Window* window = Find(handle);
    if (window == nullptr) {
        return false;
    }
    if (rect != nullptr) {
        *rect = window->update.Empty() ? RECT{} : window->update.Bounds();
    }
    return !window->update.Empty();
}

void UpdateWindow(HWND window) {
    if (!Modal()) {
        PaintTree(window, true);
    }
}

bool RedrawWindow(HWND handle, const RECT* rect, UINT flags) {
    if (!handle) {
        const std::vector<HWND> topLevels = TopLevels();
        for (HWND top : topLevels) {
            RedrawWindow(top, rect, flags);
        }
        return true;
    }
    const Window* window = Find(handle);
    if (window == nullptr) {
        return false;
    }
    const Region area(rect != nullptr ? *rect : RectAt(0, 0, Width(window->client), Height(window->client)));
    Invalidate(handle, area, flags);
    if ((flags & (RDW_UPDATENOW | RDW_ERASENOW)) && !Modal()) {
        if (flags & RDW_NOCHILDREN) {
            PaintNow(handle);
        } else {
            PaintTree(handle, true);
        }
    }
    return true;
}

HDC GetDC(HWND window) {
    if (!window) {
        // The screen, for measuring: it draws on nothing that anyone sees.
        const HDC screen = CreateCompatibleDC({});
        ScreenDcs().push_back(screen);
        return screen;
    }
    return Find(window) != nullptr ? Open(window, DcKind::Client) : HDC{};
}

HDC GetWindowDC(HWND window) {
    return Find(window) != nullptr ? Open(window, DcKind::Whole) : HDC{};
}

int ReleaseDC(HWND, HDC dc) {
    if (std::erase(ScreenDcs(), dc) != 0) {
        return DeleteDC(dc) ? 1 : 0;
    }
    return Close(dc) ? 1 : 0;
}

void ScrollWindow(HWND handle, int dx, int dy, const RECT* scroll, const RECT* clip) {
    Window* window = Find(handle);
    if (window == nullptr || !IsWindowVisible(handle) || (dx == 0 && dy == 0)) {
        return;
    }
    RECT area = RectAt(0, 0, Width(window->client), Height(window->client));
    if (scroll != nullptr) {
        area = Intersection(area, *scroll);
    }
    if (clip != nullptr) {
        area = Intersection(area, *clip);
    }
    if (IsRectEmpty(area)) {
        return;
    }
    const POINT origin = ClientOriginOnSurface(*window);
    Surface* surface = TopLevelOf(window)->surface.get();
    Region visible = VisibleRegion(*window, DcKind::Client);
    visible.Intersect(Offset(area, origin.x, origin.y));
    // What arrives from a visible place is copied; the rest of the area must be painted.
    Region arrived(visible);
    arrived.Translate(dx, dy).Intersect(visible);
    // Moved in place against the direction of travel, so that no pixel is read after it was written;
    // a diagonal move, whose bands could cross, reads from a copy.
    std::vector<std::uint32_t> copy;
    const std::uint32_t* from = surface->Pixels();
    if (dx != 0 && dy != 0) {
        copy = surface->pixels;
        from = copy.data();
    }
    const auto move = [&](const pixman_box32_t& box, int y) {
        std::memmove(&surface->pixels[static_cast<std::size_t>(y * surface->width + box.x1)],
                     from + static_cast<std::size_t>((y - dy) * surface->width + box.x1 - dx),
                     static_cast<std::size_t>(box.x2 - box.x1) * sizeof(std::uint32_t));
    };
    const std::span<const pixman_box32_t> boxes = arrived.Boxes();
    if (dy > 0 || (dy == 0 && dx > 0)) {
        for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
            for (int y = box->y2 - 1; y >= box->y1; --y) {
                move(*box, y);
            }
        }
    } else {
        for (const pixman_box32_t& box : boxes) {
            for (int y = box.y1; y < box.y2; ++y) {
                move(box, y);
            }
        }
    }
    Region stale(Offset(area, origin.x, origin.y));
    stale.Subtract(arrived).Translate(-origin.x, -origin.y);
    // Pending invalid parts move with the pixels.
    Region moving(window->update);
    moving.Intersect(area).Translate(dx, dy).Intersect(area);
    window->update.Subtract(area).Unite(moving);
    if (scroll == nullptr) {
        for (HWND child : window->children) {
            Window* current = Find(child);
            current->rect = Offset(current->rect, dx, dy);
            ChildMoved(*current);
        }
        LayoutChanged();
        RetargetOpenDCs();
    }
    Invalidate(handle, stale, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (std::find(Touched().begin(), Touched().end(), TopLevelOf(window)->handle) == Touched().end()) {
        Touched().push_back(TopLevelOf(window)->handle);
    }
}
