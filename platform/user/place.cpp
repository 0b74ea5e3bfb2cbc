// Place, size, Z order, visibility and coordinates.
#include "platform/user/state.h"

#include <algorithm>

using namespace user;

namespace {

// Keeps each window's rectangle, place in the Z order and visible bit, and converts points between
// client and screen coordinates. Moving, resizing, restacking, showing and hiding all go through
// SetWindowPos, which announces the change, applies it, marks what needs repainting and then
// reports it. Message handlers run in the middle of these calls and may destroy the window, so a
// Window pointer must be looked up again by handle after each SendMessage. Sibling lists run from
// top to bottom, so index 0 is the topmost window. The hit tests near the end walk such lists and
// take the first window that accepts the point.
void Restack(Window& window, HWND insertAfter) {
    std::vector<HWND>& siblings = SiblingsOf(window);
    std::erase(siblings, window.handle);
    const bool sinking = insertAfter == HWND_BOTTOM && window.painting;
    // The mark is rewritten on each restack, so a window that later moves for another reason stops
    // holding the bottom.
    window.sunkWhilePainting = sinking;
    if (insertAfter == HWND_BOTTOM) {
        // Two that each send themselves to the bottom as they paint would pass each other for ever:
        // the one already there keeps its place.
        auto bottom = siblings.end();
        // With B already sunk while painting, the list [A, B] becomes [B] once A is taken out; A
        // then goes in before B and the order is unchanged. SetWindowPos sees the same index and
        // asks for no repaint, which ends the cycle. A window sent down outside painting skips
        // this loop and lands at the very end.
        while (sinking && bottom != siblings.begin()) {
            const Window* below = Find(*(bottom - 1));
            if (below == nullptr || !below->sunkWhilePainting) {
                break;
            }
            --bottom;
        }
        siblings.insert(bottom, window.handle);
        return;
    }
    const auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
    // A handle that is not among the siblings counts as the top, and so does the window's own
    // handle, since it was erased above.
    if (insertAfter == HWND_TOP || after == siblings.end()) {
        siblings.insert(siblings.begin(), window.handle);
    } else {
        // Inserting D after B in [A, B, C] gives [A, B, D, C].
        siblings.insert(after + 1, window.handle);
    }
}

void Restacked(Window& window, HWND insertAfter) {
    Restack(window, insertAfter);
    if (const Window* parent = Find(window.parent)) {
        ChildrenRestacked(*parent);
    }
}

std::size_t StackIndex(const Window& window) {
    const std::vector<HWND>& siblings = SiblingsOf(window);
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), window.handle) -
                                    siblings.begin());
}

// Siblings that the window went down past were covered by it, maybe never painted there: now they are seen.
void UncoverPassedSiblings(const Window& window, const std::vector<HWND>& oldStack) {
    const auto was = std::find(oldStack.begin(), oldStack.end(), window.handle);
    const std::vector<HWND>& stack = SiblingsOf(window);
    for (auto sibling = stack.begin(); *sibling != window.handle; ++sibling) {
        const Window* other = Find(*sibling);
        // Searching from the window's old position onward leaves out siblings that were above it
        // all along.
        if (other == nullptr || !(other->style & WS_VISIBLE) ||
            std::find(was, oldStack.end(), *sibling) == oldStack.end()) {
            continue;
        }
        Region seen(other->rect);
        seen.Intersect(Region(window.rect));
        if (!seen.Empty()) {
            InvalidateUncovered(window.parent, seen);
        }
    }
}

} // namespace

// Returns false only when the window is unknown or disappears before its new place is settled.
// Changes are found by comparing old and new state, so a call that asks for what already holds
// ends early, having sent only WM_WINDOWPOSCHANGING.
bool SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return false;
    }
    WINDOWPOS position{handle, insertAfter, x, y, std::max(cx, 0), std::max(cy, 0), flags};
    // The no-move and no-size flags are turned into the current values here, so later steps just
    // compare rectangles.
    if (flags & SWP_NOMOVE) {
        position.x = window->rect.left;
        position.y = window->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        position.cx = Width(window->rect);
        position.cy = Height(window->rect);
    }
    SendMessage(handle, WM_WINDOWPOSCHANGING, 0, ToLParam(&position));
    window = Find(handle);
    if (window == nullptr) {
        return false;
    }
    // The handler may have edited the structure, so flags, place and size are all read back from
    // it; the size is clamped again for the same reason.
    flags = position.flags;
    const RECT oldRect = window->rect;
    const RECT oldClient = window->client;
    const bool wasVisible = IsWindowVisible(handle);
    const RECT newRect = RectAt(position.x, position.y, std::max(position.cx, 0), std::max(position.cy, 0));
    const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    const bool sized = Width(newRect) != Width(oldRect) || Height(newRect) != Height(oldRect);
    // Only a change of Z order needs the old stack, which a form of many controls would copy each time.
    const bool reorder = !(flags & SWP_NOZORDER);
    // Must be read before Restacked changes the list, as must the copy of the stack.
    const std::size_t oldIndex = reorder ? StackIndex(*window) : 0;
    const std::vector<HWND> oldStack = reorder ? SiblingsOf(*window) : std::vector<HWND>{};
    const bool show = (flags & SWP_SHOWWINDOW) && !(window->style & WS_VISIBLE);
    const bool hide = (flags & SWP_HIDEWINDOW) && (window->style & WS_VISIBLE);
    const bool frameChanged = flags & SWP_FRAMECHANGED;

    window->rect = newRect;
    ChildMoved(*window);
    if (reorder) {
        Restacked(*window, position.hwndInsertAfter);
    }
    const bool restacked = reorder && StackIndex(*window) != oldIndex;
    if (show) {
        window->style |= WS_VISIBLE;
    }
    if (hide) {
        window->style &= ~WS_VISIBLE;
    }
    if (show || hide) {
        ShownChanged(*window);
    }
    if (!moved && !sized && !restacked && !show && !hide && !frameChanged) {
        return true; // nothing changed: nothing to repaint
    }
    LayoutChanged();
    // A frame change can alter the client area while the outer rectangle stays the same, so it
    // takes this path too.
    if (sized || frameChanged) {
        RecalculateClient(*window);
        window = Find(handle);
        if (window == nullptr) {
            return false;
        }
        if (window->surface) {
            window->surface->Resize(Width(window->client), Height(window->client));
        }
    }
    if (hide) {
        WindowGoing(handle);
    }
    RetargetOpenDCs();
    window = Find(handle);
    if (!(flags & SWP_NOREDRAW) && window != nullptr) {
        if (wasVisible && window->parent) {
            // The negative inset widens the old rectangle by the frame's reach on each side, so
            // that what was drawn just outside the window is repainted too.
            Region uncovered(Inset(oldRect, -kFrameReach, -kFrameReach));
            // A window still visible covers part of its old area itself, so only the rest is left
            // to the parent. A hidden one gives up the whole area.
            if (IsWindowVisible(handle)) {
                uncovered.Subtract(window->rect);
            }
            InvalidateUncovered(window->parent, uncovered);
        }
        // Going down never uncovers any of the window itself.
        const bool wentUp = restacked && StackIndex(*window) < oldIndex;
        if (wasVisible && restacked && !wentUp && window->parent) {
            UncoverPassedSiblings(*window, oldStack);
        }
        if (IsWindowVisible(handle) && (moved || sized || restacked || show || frameChanged)) {
            InvalidateWhole(handle);
        }
    }
    SendMessage(handle, WM_WINDOWPOSCHANGED, 0, ToLParam(&position));
    window = Find(handle);
    if (window == nullptr) {
        // The new place has been applied by now, so a window destroyed by its handler still counts
        // as success.
        return true;
    }
    // The client rectangle is kept relative to the window's corner, so it can shift through a
    // frame change even when the window has not moved.
    const bool clientMoved =
        moved || window->client.left != oldClient.left || window->client.top != oldClient.top;
    if (clientMoved) {
        // Sends the client corner, not the window corner: a left edge of 50 with a client offset
        // of 4 gives 54.
        SendMessage(handle, WM_MOVE, 0,
                    MAKELONG(window->rect.left + window->client.left, window->rect.top + window->client.top));
    }
    window = Find(handle);
    if (window != nullptr &&
        (Width(window->client) != Width(oldClient) || Height(window->client) != Height(oldClient))) {
        SendMessage(handle, WM_SIZE, 0, MAKELONG(Width(window->client), Height(window->client)));
    }
    return true;
}

// SetWindowPos skips repainting when nothing changed, so a requested repaint is made here as well
// and covers the whole window even at the same place.
bool MoveWindow(HWND window, int x, int y, int cx, int cy, bool repaint) {
    if (!SetWindowPos(window, {}, x, y, cx, cy,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW))) {
        return false;
    }
    if (repaint && IsWindowVisible(window)) {
        InvalidateWhole(window);
    }
    return true;
}

bool BringWindowToTop(HWND window) {
    return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was visible before, not whether the call worked. It compares the
// window's own style bit, and sends WM_SHOWWINDOW only when that bit is about to change.
bool ShowWindow(HWND handle, int command) {
    const Window* window = Find(handle);
    if (window == nullptr) {
        return false;
    }
    const bool wasVisible = window->style & WS_VISIBLE;
    const bool show = command != SW_HIDE;
    if (show == wasVisible) {
        return wasVisible;
    }
    SendMessage(handle, WM_SHOWWINDOW, show, 0);
    SetWindowPos(handle, {}, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    return wasVisible;
}

// Reads the shown field rather than WS_VISIBLE, which the callers that need the window's own bit
// test directly.
bool IsWindowVisible(HWND handle) {
    const Window* window = Find(handle);
    return window != nullptr && window->shown;
}

bool IsWindowEnabled(HWND window) {
    const Window* found = Find(window);
    return found != nullptr && !(found->style & WS_DISABLED);
}

// Returns whether the window was disabled before; an unknown handle gives false too. No message is
// sent if the state already matches.
bool EnableWindow(HWND handle, bool enable) {
    Window* window = Find(handle);
    if (window == nullptr) {
        return false;
    }
    const bool wasDisabled = window->style & WS_DISABLED;
    if (wasDisabled == !enable) {
        return wasDisabled;
    }
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        WindowGoing(handle);
    }
    SendMessage(handle, WM_ENABLE, enable, 0);
    return wasDisabled;
}

void GetClientRect(HWND window, RECT* rect) {
    const Window* found = Find(window);
    if (rect != nullptr) {
        *rect = found != nullptr ? RectAt(0, 0, Width(found->client), Height(found->client)) : RECT{};
    }
}

void GetWindowRect(HWND window, RECT* rect) {
    const Window* found = Find(window);
    if (rect == nullptr) {
        return;
    }
    if (found == nullptr) {
        *rect = {};
        return;
    }
    // Works back from the client origin: an origin of (104, 123) with client offsets 4 and 23 puts
    // the window's corner at (100, 100).
    const POINT client = ClientOriginOnScreen(*found);
    *rect = RectAt(client.x - found->client.left, client.y - found->client.top, Width(found->rect),
                   Height(found->rect));
}

void ClientToScreen(HWND window, POINT* point) {
    const Window* found = Find(window);
    if (found != nullptr && point != nullptr) {
        const POINT origin = ClientOriginOnScreen(*found);
        point->x += origin.x;
        point->y += origin.y;
    }
}

void ScreenToClient(HWND window, POINT* point) {
    const Window* found = Find(window);
    if (found != nullptr && point != nullptr) {
        const POINT origin = ClientOriginOnScreen(*found);
        point->x -= origin.x;
        point->y -= origin.y;
    }
}

// Goes through screen coordinates in one shift, source origin minus target origin. From (100, 50)
// to (120, 80) the shift is (-20, -30), so (5, 40) becomes (-15, 10).
void MapWindowPoints(HWND from, HWND to, POINT* points, int count) {
    POINT shift;
    if (const Window* source = Find(from)) {
        shift = ClientOriginOnScreen(*source);
    }
    if (const Window* target = Find(to)) {
        const POINT origin = ClientOriginOnScreen(*target);
        shift.x -= origin.x;
        shift.y -= origin.y;
    }
    for (int i = 0; points != nullptr && i < count; ++i) {
        points[i].x += shift.x;
        points[i].y += shift.y;
    }
}

namespace {

// The deepest visible, enabled window under a point of the parent's client area whose hit test is not
// transparent; transparent ones let the point through to what lies beneath them.
HWND FindUnder(HWND parent, POINT screen) {
    const Window* window = Find(parent);
    if (window == nullptr) {
        return {};
    }
    // A copy, because the hit-test messages below run handlers that may change the parent's list.
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        const Window* current = Find(child);
        // Skipping a hidden or disabled child skips everything inside it as well.
        if (current == nullptr || !(current->style & WS_VISIBLE) || (current->style & WS_DISABLED)) {
            continue;
        }
        RECT area;
        GetWindowRect(child, &area);
        if (!PtInRect(area, screen)) {
            continue;
        }
        // Descendants are asked before the child itself, so a transparent child can still contain
        // the window that is found.
        if (const HWND deeper = FindUnder(child, screen)) {
            return deeper;
        }
        if (SendMessage(child, WM_NCHITTEST, 0, MAKELONG(screen.x, screen.y)) != HTTRANSPARENT) {
            return child;
        }
    }
    return {};
}

} // namespace

namespace user {

// The top-level window gets no hit test of its own and is returned when no child takes the point.
HWND WindowUnder(HWND topLevel, POINT screen) {
    const Window* window = Find(topLevel);
    if (window == nullptr || !(window->style & WS_VISIBLE)) {
        return {};
    }
    RECT area;
    GetWindowRect(topLevel, &area);
    if (!PtInRect(area, screen)) {
        return {};
    }
    const HWND child = FindUnder(topLevel, screen);
    return child ? child : topLevel;
}

} // namespace user

HWND WindowFromPoint(POINT screen) {
    for (HWND topLevel : TopLevels()) {
        if (const HWND under = WindowUnder(topLevel, screen)) {
            return under;
        }
    }
    return {};
}

// Looks only at direct children and, unlike WindowFromPoint, accepts hidden, disabled and
// transparent ones. A point inside the client area but on no child gives the parent; one outside
// gives null.
HWND ChildWindowFromPoint(HWND parent, POINT client) {
    const Window* window = Find(parent);
    if (window == nullptr) {
        return {};
    }
    if (!PtInRect(RectAt(0, 0, Width(window->client), Height(window->client)), client)) {
        return {};
    }
    for (HWND child : window->children) {
        const Window* current = Find(child);
        if (current != nullptr && PtInRect(current->rect, client)) {
            return child;
        }
    }
    return parent;
}
