// The children of a window by place, so that painting and invalidating next to one child of a form of
// thousands does not visit them all.
#include "platform/user/state.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace user {

// Square cells of the parent's client area, each listing the children that reach into it; a child
// that spans many cells is listed once, aside, and always looked at.
struct ChildPlaces {
    // Keyed by Key(x, y). Leave erases a cell with its last child, so the map holds occupied cells
    // and not the whole area.
    std::unordered_map<std::int64_t, std::vector<HWND>> cells;
    std::vector<HWND> large;
};

namespace {

// Below this many children the list itself is quicker.
constexpr std::size_t kIndexFrom = 64;
constexpr int kCellShift = 6; // 64 pixels
// A child over more cells than this goes to the large list. Enter and Leave must apply the same
// limit to the same rectangle, or Leave would search the wrong place.
constexpr std::int64_t kMostCells = 64;

// An empty rectangle still has a place: AskFramesNear finds a frame around it.
RECT AtLeastAPixel(RECT rect) {
    // An empty rectangle at 10,10 becomes 10,10 to 11,11, so it falls in one cell and can meet an
    // area.
    rect.right = std::max(rect.right, rect.left + 1);
    rect.bottom = std::max(rect.bottom, rect.top + 1);
    return rect;
}

bool Meet(const RECT& a, const RECT& b) {
    // Right and bottom are exclusive: a rectangle ending at x = 10 does not meet one starting
    // there.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct CellSpan {
    int left, top, right, bottom; // inclusive

    // Worked in 64 bits, since the product of two int spans can overflow an int.
    std::int64_t Count() const { return (std::int64_t{right} - left + 1) * (std::int64_t{bottom} - top + 1); }
};

CellSpan CellsOf(const RECT& rect) {
    // The last pixel is right - 1: from 60 to 128 covers cells 0 and 1, and 129 would add cell 2.
    // The shift rounds down, so x = -1 lies in cell -1 and not in cell 0.
    return {rect.left >> kCellShift, rect.top >> kCellShift, (rect.right - 1) >> kCellShift,
            (rect.bottom - 1) >> kCellShift};
}

std::int64_t Key(int x, int y) {
    // Each half passes through 32 unsigned bits, or a negative x would spread its sign over y: x =
    // -1, y = 2 gives 0x00000002FFFFFFFF.
    return static_cast<std::int64_t>((std::uint64_t{static_cast<std::uint32_t>(y)} << 32) |
                                     static_cast<std::uint32_t>(x));
}

void Enter(ChildPlaces& places, Window& child) {
    // Remembers the rectangle used for filing; Leave needs it once child.rect has changed.
    child.indexed = AtLeastAPixel(child.rect);
    const CellSpan span = CellsOf(child.indexed);
    if (span.Count() > kMostCells) {
        places.large.push_back(child.handle);
        return;
    }
    for (int y = span.top; y <= span.bottom; ++y) {
        for (int x = span.left; x <= span.right; ++x) {
            places.cells[Key(x, y)].push_back(child.handle);
        }
    }
}

void Leave(ChildPlaces& places, const Window& child) {
    // Uses the filed rectangle, not child.rect, which ChildMoved's callers have already changed.
    const CellSpan span = CellsOf(child.indexed);
    if (span.Count() > kMostCells) {
        std::erase(places.large, child.handle);
        return;
    }
    for (int y = span.top; y <= span.bottom; ++y) {
        for (int x = span.left; x <= span.right; ++x) {
            const auto cell = places.cells.find(Key(x, y));
            if (cell != places.cells.end()) {
                std::erase(cell->second, child.handle);
                if (cell->second.empty()) {
                    places.cells.erase(cell);
                }
            }
        }
    }
}

} // namespace

namespace {

std::vector<std::vector<HWND>>& SpareLists() {
    static std::vector<std::vector<HWND>> spares; // as many as walks have nested
    return spares;
}

} // namespace

WindowList::WindowList() {
    if (!SpareLists().empty()) {
        // Takes over a spare's capacity, so a walk need not allocate. A nested walk finds that
        // spare gone and uses another.
        items_ = std::move(SpareLists().back());
        SpareLists().pop_back();
    }
}

WindowList::WindowList(const std::vector<HWND>& copy) : WindowList() {
    items_.assign(copy.begin(), copy.end());
}

WindowList::~WindowList() {
    // clear keeps the capacity for the next walk.
    items_.clear();
    SpareLists().push_back(std::move(items_));
}

// All three ways below give the children in the order of parent.children, the topmost first, and
// replace what the list held.
void ChildrenMeeting(const Window& parent, const RECT& area, std::vector<HWND>* list) {
    std::vector<HWND>& found = *list;
    found.clear();
    if (IsRectEmpty(area)) {
        return;
    }
    const auto meets = [&](HWND child) {
        const Window* current = Find(child);
        return current != nullptr && Meet(AtLeastAPixel(current->rect), area);
    };
    if (parent.children.size() < kIndexFrom) {
        // A handle that Find no longer knows is left out of placed, so the sizes keep differing
        // and the list is rebuilt at each call until that child is removed.
        if (parent.placedStale || parent.placed.size() != parent.children.size()) {
            parent.placed.clear();
            for (HWND child : parent.children) {
                if (const Window* current = Find(child)) {
                    parent.placed.emplace_back(child, AtLeastAPixel(current->rect));
                }
            }
            parent.placedStale = false;
        }
        for (const auto& [child, rect] : parent.placed) {
            if (Meet(rect, area)) {
                found.push_back(child);
            }
        }
        return;
    }
    // Built at the first query that needs it; from then on ChildAdded, ChildRemoved and ChildMoved
    // keep it current.
    if (!parent.places) {
        auto& self = const_cast<Window&>(parent);
        self.places = std::make_shared<ChildPlaces>();
        for (HWND child : parent.children) {
            if (Window* current = Find(child)) {
                Enter(*self.places, *current);
            }
        }
    }
    const CellSpan span = CellsOf(area);
    // With 100 children, an area of 1000 by 1000 from the origin spans 16 by 16 = 256 cells, so
    // walking the children is less work. That walk needs no sorting and finds no child twice.
    if (span.Count() > static_cast<std::int64_t>(parent.children.size())) {
        std::copy_if(parent.children.begin(), parent.children.end(), std::back_inserter(found), meets);
        return;
    }
    std::copy_if(parent.places->large.begin(), parent.places->large.end(), std::back_inserter(found), meets);
    for (int y = span.top; y <= span.bottom; ++y) {
        for (int x = span.left; x <= span.right; ++x) {
            const auto cell = parent.places->cells.find(Key(x, y));
            if (cell != parent.places->cells.end()) {
                std::copy_if(cell->second.begin(), cell->second.end(), std::back_inserter(found), meets);
            }
        }
    }
    // The topmost first, each once.
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        // Find cannot fail here, as meets let in only known windows. Equal orders fall back to the
        // handle, which keeps duplicates adjacent for unique.
        const long long first = Find(a)->stackOrder;
        const long long second = Find(b)->stackOrder;
        return first != second ? first < second : a.value < b.value;
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

// The child must already be last in parent.children: the entry before it gives the order to
// continue from.
void ChildAdded(Window& parent, Window& child) {
    const std::size_t count = parent.children.size();
    const Window* above = count > 1 ? Find(parent.children[count - 2]) : nullptr;
    child.stackOrder = above != nullptr ? above->stackOrder + 1 : 0;
    parent.placedStale = true;
    if (parent.places) {
        Enter(*parent.places, child);
    }
}

void ChildRemoved(Window& parent, const Window& child) {
    parent.placedStale = true;
    if (parent.places) {
        Leave(*parent.places, child);
    }
}

void ChildMoved(Window& child) {
    Window* parent = Find(child.parent);
    if (parent != nullptr) {
        parent->placedStale = true;
    }
    // Call after child.rect has changed. A child restored to its filed rectangle keeps its cells.
    if (parent != nullptr && parent->places && AtLeastAPixel(child.rect) != child.indexed) {
        Leave(*parent->places, child);
        Enter(*parent->places, child);
    }
}

// Call after reordering parent.children. The cells stay as they are, because they hold places and
// not order.
void ChildrenRestacked(const Window& parent) {
    parent.placedStale = true;
    long long order = 0;
    for (HWND child : parent.children) {
        if (Window* current = Find(child)) {
            current->stackOrder = order++;
        }
    }
}

} // namespace user
