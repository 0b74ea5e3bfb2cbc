// Device contexts: memory DCs, the window DCs that USER opens, and the state they carry.
#include "platform/gdi/objects.h"

#include <algorithm>
#include <utility>

namespace {

// The holds on the state's objects are taken first, because the record is moved from in the next
// step. Release gives them back.
HDC AddDc(Dc record) {
    HoldObjects(record.state, +1);
    return TheGdi().dcs.Add(std::move(record));
}

// Gives back one hold for the current state and one for each saved level, matching AddDc and
// SaveDC. The caller still has to remove the record itself.
void Release(Dc& record) {
    HoldObjects(record.state, -1);
    for (const DcState& saved : record.saved) {
        HoldObjects(saved, -1);
    }
    if (auto* bitmap = FindObject<BitmapObject>(record.state.bitmap);
        bitmap && record.state.bitmap != TheGdi().defaultBitmap) {
        bitmap->selectedInto = {};
    }
}

// An unknown handle changes nothing and yields a zero value, so SetTextColor answers 0 for it,
// just as it does when the previous colour was black.
template <class T>
T Exchange(HDC dc, T DcState::*field, T value) {
    Dc* record = FindDc(dc);
    return record ? std::exchange(record->state.*field, value) : T{};
}

template <class T>
T Read(HDC dc, T DcState::*field) {
    const Dc* record = FindDc(dc);
    return record ? record->state.*field : T{};
}

} // namespace

Dc* FindDc(HDC dc) {
    return TheGdi().dcs.Find(dc);
}

std::optional<Target> TargetOf(HDC dc) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return std::nullopt;
    }
    Canvas canvas;
    POINT origin;
    if (record->window) {
        if (record->targetStale) {
            // Cleared before the call, so if the DC is marked stale again while WindowDCTarget
            // runs, the mark survives and the next use asks once more.
            record->targetStale = false;
            record->target = WindowDCTarget(dc);
            ReachChanged(*record);
        }
        Surface* surface = record->target.surface;
        if (surface == nullptr) {
            return std::nullopt;
        }
        canvas = {surface->Pixels(), surface->width, surface->height, false};
        origin = record->target.origin;
    } else {
        BitmapObject* bitmap = FindObject<BitmapObject>(record->state.bitmap);
        if (bitmap == nullptr) {
            return std::nullopt;
        }
        canvas = bitmap->image.View();
    }
    // The reach is kept between calls and rebuilt when the canvas size differs from the one it was
    // built for. A new clip or target of the same size would go unnoticed here, which is why
    // RestoreDC and RetargetWindowDC call ReachChanged.
    if (record->reachWidth != canvas.width || record->reachHeight != canvas.height) {
        Region& reach = record->reach;
        reach = record->window ? record->target.visible : Region(canvas.Bounds());
        if (record->window) {
            reach.Intersect(canvas.Bounds());
        }
        if (record->state.clip && origin.x == 0 && origin.y == 0) {
            reach.Intersect(*record->state.clip);
        } else if (record->state.clip) {
            // The clip is relative to the DC's own origin, so a copy is moved and the stored one
            // stays put. With the origin at (10, 20), a clip from (0, 0) to (50, 50) covers (10,
            // 20) to (60, 70) on the surface.
            Region own = *record->state.clip;
            reach.Intersect(own.Translate(origin.x, origin.y));
        }
        record->reachWidth = canvas.width;
        record->reachHeight = canvas.height;
    }
    return Target{canvas, origin, record->reach, record};
}

HDC CreateCompatibleDC(HDC) {
    Dc record;
    record.state = DefaultDcState();
    record.state.bitmap = TheGdi().defaultBitmap;
    return AddDc(std::move(record));
}

bool DeleteDC(HDC dc) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return TheGdi().dcs.Remove(dc);
    }
    if (record->window) {
        ReportMisuse("dc", "deleted a window DC; release it instead");
        return false;
    }
    Release(*record);
    return TheGdi().dcs.Remove(dc);
}

int SaveDC(HDC dc) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return 0;
    }
    // The copy names the same objects as the current state, and each of the two is given back
    // separately, so it needs a hold of its own.
    HoldObjects(record->state, +1);
    record->saved.push_back(record->state);
    return static_cast<int>(record->saved.size());
}

bool RestoreDC(HDC dc, int saved) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return false;
    }
    const int depth = static_cast<int>(record->saved.size());
    // Negative values count back from the newest level: with three saved, -1 becomes 3 and -3
    // becomes 1. Zero is out of range and refused.
    const int level = saved < 0 ? depth + 1 + saved : saved;
    if (level < 1 || level > depth) {
        return false;
    }
    const HBITMAP current = record->state.bitmap;
    HoldObjects(record->state, -1);
    record->state = std::move(record->saved[static_cast<std::size_t>(level - 1)]);
    // Levels above the restored one are thrown away with their holds. Restoring level 1 of 3
    // releases indexes 1 and 2; index 0 has just become the current state.
    for (int i = level; i < depth; ++i) {
        HoldObjects(record->saved[static_cast<std::size_t>(i)], -1);
    }
    record->saved.resize(static_cast<std::size_t>(level - 1));
    ReachChanged(*record);
    // The saved state's hold now belongs to the current state.
    if (current != record->state.bitmap) {
        // The default bitmap is shared between memory DCs, so its selectedInto is left alone on
        // both sides of the swap.
        const HBITMAP shared = TheGdi().defaultBitmap;
        if (auto* old = FindObject<BitmapObject>(current); old && current != shared) {
            old->selectedInto = {};
        }
        if (auto* now = FindObject<BitmapObject>(record->state.bitmap);
            now && record->state.bitmap != shared) {
            now->selectedInto = dc;
        }
    }
    return true;
}

// ---- The window DC seam --------------------------------------------------------------------------

void Surface::Resize(int newWidth, int newHeight) {
    // The top left part of the picture survives. Going from 100 by 50 to 80 by 60 copies 80
    // columns of 50 rows and leaves the ten rows below white.
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    if (newWidth == width && newHeight == height) {
        return;
    }
    // No pixels exist yet, so only the size changes and Pixels allocates to fit later.
    if (pixels.empty()) {
        width = newWidth;
        height = newHeight;
        return;
    }
    std::vector<std::uint32_t> resized(
        static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight), kWhite);
    const int keepWidth = std::min(width, newWidth);
    const int keepHeight = std::min(height, newHeight);
    for (int y = 0; y < keepHeight; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, keepWidth,
                    resized.begin() + static_cast<std::ptrdiff_t>(y) * newWidth);
    }
    pixels = std::move(resized);
    width = newWidth;
    height = newHeight;
}

// The pointer holds only until a Resize replaces the vector, so fetch it again after a change of
// size.
std::uint32_t* Surface::Pixels() {
    if (pixels.empty()) {
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhite);
    }
    return pixels.data();
}

HDC OpenWindowDC(HWND window) {
    Dc record;
    record.state = DefaultDcState();
    record.window = window;
    // Starting stale makes the first TargetOf look the target up.
    record.targetStale = true;
    return AddDc(std::move(record));
}

void StaleWindowDC(HDC dc) {
    if (Dc* record = FindDc(dc); record && record->window) {
        record->targetStale = true;
    }
}

void RetargetWindowDC(HDC dc, DcTarget target) {
    if (Dc* record = FindDc(dc); record && record->window) {
        record->target = std::move(target);
        record->targetStale = false;
        ReachChanged(*record);
    }
}

// Takes window DCs and refuses memory ones, the reverse of DeleteDC, so neither kind can be closed
// through the wrong call.
bool CloseWindowDC(HDC dc) {
    Dc* record = FindDc(dc);
    if (record == nullptr || !record->window) {
        return false;
    }
    Release(*record);
    return TheGdi().dcs.Remove(dc);
}

HWND WindowOfDC(HDC dc) {
    const Dc* record = FindDc(dc);
    return record ? record->window : HWND{};
}

// ---- State ---------------------------------------------------------------------------------------

int GetMapMode(HDC dc) {
    return FindDc(dc) ? MM_TEXT : 0;
}

// MM_TEXT is the one mode accepted, so nothing has to be stored.
int SetMapMode(HDC dc, int mode) {
    return FindDc(dc) && mode == MM_TEXT ? MM_TEXT : 0;
}

bool DPtoLP(HDC dc, POINT* points, int count) {
    const Dc* record = FindDc(dc);
    if (record == nullptr || (points == nullptr && count > 0)) {
        return false;
    }
    // With one unit to the pixel only the origin counts: for an origin of (5, 5), device point
    // (12, 9) becomes (7, 4).
    for (int i = 0; i < count; ++i) {
        points[i].x -= record->state.viewportOrg.x;
        points[i].y -= record->state.viewportOrg.y;
    }
    return true;
}

POINT SetViewportOrg(HDC dc, int x, int y) {
    return Exchange(dc, &DcState::viewportOrg, POINT{x, y});
}

POINT GetViewportOrg(HDC dc) {
    return Read(dc, &DcState::viewportOrg);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return Exchange(dc, &DcState::textColor, color & 0xFFFFFF);
}

COLORREF GetTextColor(HDC dc) {
    return Read(dc, &DcState::textColor);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return Exchange(dc, &DcState::bkColor, color & 0xFFFFFF);
}

int SetBkMode(HDC dc, int mode) {
    // Refused before the exchange, so a bad mode leaves the old one in force.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        return 0;
    }
    return Exchange(dc, &DcState::bkMode, mode);
}

int GetBkMode(HDC dc) {
    return Read(dc, &DcState::bkMode);
}

int SetROP2(HDC dc, int mode) {
    if (mode < R2_BLACK || mode > R2_WHITE) {
        return 0;
    }
    return Exchange(dc, &DcState::rop2, mode);
}

UINT SetTextAlign(HDC dc, UINT align) {
    return Exchange(dc, &DcState::textAlign, align);
}
