// Region objects and the clip of a DC.
#include "platform/gdi/objects.h"

namespace {

// Far beyond any surface: the start of a clip that is only cut from.
constexpr RECT kEverything{-0x8000, -0x8000, 0x7FFF, 0x7FFF};

// Judged by the number of rectangles the region breaks into: none is NULLREGION, one SIMPLEREGION,
// more COMPLEXREGION. An L shape takes at least two, so it is complex.
int TypeOf(const Region& region) {
    if (region.Empty()) {
        return NULLREGION;
    }
    return region.Boxes().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Classifies the clip of the drawing target, not the one stored in the DC's state, so the clip
// calls below end here once their change is stored. A DC without a target gives ERROR_REGION even
// though the stored clip has changed.
int ClipType(HDC dc) {
    const std::optional<Target> target = TargetOf(dc);
    return target ? TypeOf(target->clip) : ERROR_REGION;
}

// A clip is stored with the viewport origin already added, so moving the origin later does not
// move it. With origin (10, 5), the logical rectangle (0, 0, 20, 20) is kept as (10, 5, 30, 25).
RECT LogicalToDevice(const Dc& record, int left, int top, int right, int bottom) {
    return Offset(RECT{left, top, right, bottom}, record.state.viewportOrg.x, record.state.viewportOrg.y);
}

} // namespace

// The corners may come in any order: (10, 20, 5, 8) becomes (5, 8, 10, 20).
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    const RECT rect{std::min(left, right), std::min(top, bottom), std::max(left, right),
                    std::max(top, bottom)};
    return FromObject<HRGN>(AddObject({RegionObject{Region(rect)}}));
}

int CombineRgn(HRGN destination, HRGN a, HRGN b, int mode) {
    RegionObject* target = FindObject<RegionObject>(destination);
    const RegionObject* first = FindObject<RegionObject>(a);
    const RegionObject* second = FindObject<RegionObject>(b);
    // The destination must already exist as a region; only RGN_COPY does without a second operand.
    if (target == nullptr || first == nullptr || (mode != RGN_COPY && second == nullptr)) {
        return ERROR_REGION;
    }
    // Working on a copy lets the destination be one of the operands, and leaves it untouched when
    // the mode is unknown.
    Region result = first->region;
    switch (mode) {
    case RGN_AND:
        result.Intersect(second->region);
        break;
    case RGN_OR:
        result.Unite(second->region);
        break;
    case RGN_XOR:
        result.Xor(second->region);
        break;
    case RGN_DIFF:
        result.Subtract(second->region);
        break;
    case RGN_COPY:
        break;
    default:
        return ERROR_REGION;
    }
    target->region = result;
    return TypeOf(target->region);
}

bool PtInRegion(HRGN region, int x, int y) {
    const RegionObject* object = FindObject<RegionObject>(region);
    return object && object->region.Contains({x, y});
}

// The box is optional. An empty region gives an all-zero box, and an unknown handle leaves the box
// as it was.
int GetRgnBox(HRGN region, RECT* box) {
    const RegionObject* object = FindObject<RegionObject>(region);
    if (object == nullptr) {
        return ERROR_REGION;
    }
    if (box) {
        *box = object->region.Empty() ? RECT{} : object->region.Bounds();
    }
    return TypeOf(object->region);
}

int SelectClipRgn(HDC dc, HRGN region) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return ERROR_REGION;
    }
    // Called before the clip changes, here and in the two calls below.
    ReachChanged(*record);
    // A null region removes the stored clip altogether, which differs from selecting an empty
    // region. Any other region is taken as it stands, without adding the viewport origin.
    if (!region) {
        record->state.clip.reset();
    } else if (const RegionObject* object = FindObject<RegionObject>(region)) {
        record->state.clip = object->region;
    } else {
        return ERROR_REGION;
    }
    return ClipType(dc);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return ERROR_REGION;
    }
    const RECT rect = LogicalToDevice(*record, left, top, right, bottom);
    ReachChanged(*record);
    // No stored clip means no restriction, so the rectangle itself becomes the clip.
    if (record->state.clip) {
        record->state.clip->Intersect(rect);
    } else {
        record->state.clip = Region(rect);
    }
    return ClipType(dc);
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return ERROR_REGION;
    }
    ReachChanged(*record);
    // Subtracting needs something to cut from, so an absent clip first becomes the huge rectangle.
    if (!record->state.clip) {
        record->state.clip = Region(kEverything);
    }
    record->state.clip->Subtract(LogicalToDevice(*record, left, top, right, bottom));
    return ClipType(dc);
}

int GetClipBox(HDC dc, RECT* box) {
    const std::optional<Target> target = TargetOf(dc);
    if (!target) {
        if (box) {
            *box = {};
        }
        // A known DC with nothing to draw on counts as fully clipped; only an unknown handle is an
        // error.
        return FindDc(dc) ? NULLREGION : ERROR_REGION;
    }
    if (box) {
        // The target's clip is in canvas coordinates. The canvas position of the logical origin is
        // the shift to take off again for a logical box.
        const POINT shift = target->ToCanvas(POINT{});
        *box = target->clip.Empty() ? RECT{} : Offset(target->clip.Bounds(), -shift.x, -shift.y);
    }
    return TypeOf(target->clip);
}

bool PtVisible(HDC dc, int x, int y) {
    const std::optional<Target> target = TargetOf(dc);
    return target && target->clip.Contains(target->ToCanvas(POINT{x, y}));
}
