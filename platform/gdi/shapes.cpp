// Lines, shapes, pixels and the rectangle calls.
#include "platform/gdi/objects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>

namespace {

// Lengths alternate between drawn and skipped, counted in steps along the line's main direction.
// kDashDot draws 9, skips 6, draws 3, skips 6, then starts again after 24. Each table needs an
// even number of entries, since Stroke tells a dash from a gap by the parity of its index.
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {1, 1};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

// The spans point at the constant tables above, so they stay valid for as long as an Ink is kept.
// An empty span means a solid line.
std::span<const int> DashesOf(int style) {
    switch (style) {
    case PS_DASH:
        return kDash;
    case PS_DOT:
        return kDot;
    case PS_DASHDOT:
        return kDashDot;
    case 4:
        return kDashDotDot;
    default:
        return {};
    }
}

// Takes canvas coordinates and drops a pixel outside the canvas or the clip, so Stroke may walk
// beyond both. The colour goes in as the pattern and the source is null, so rop must not read a
// source; those made by RopFromRop2 never do.
void Plot(const Target& target, int x, int y, BYTE rop, Pixel pixel) {
    if (x >= 0 && y >= 0 && x < target.canvas.width && y < target.canvas.height &&
        target.clip.Contains({x, y})) {
        ApplyRop(rop, target.canvas.Row(y) + x, nullptr, &pixel, 1);
    }
}

// What a pen lays down on a target.
struct Ink {
    int width = 1;
    BYTE rop = kRopPatCopy;
    Pixel pixel = kBlack;
    std::span<const int> dashes; // empty: solid
    std::optional<Pixel> gaps;   // what fills between dashes, in OPAQUE mode
};

// No value means there is no outline to draw: the pen is missing or is PS_NULL. Callers then skip
// the stroke but still fill.
std::optional<Ink> InkOf(const Target& target) {
    const PenObject* pen = FindObject<PenObject>(target.State().pen);
    if (pen == nullptr || pen->style == PS_NULL) {
        return std::nullopt;
    }
    Ink ink;
    ink.width = pen->width;
    // R2_COPYPEN is 13, so its table is 12, set where the pen bit is 1; spread over three inputs
    // that gives 0xF0, the same as kRopPatCopy.
    ink.rop = RopFromRop2(target.State().rop2);
    ink.pixel = target.Fit(pen->color);
    // Only pens one pixel wide are dashed; a wider pen draws solid whatever its style. Gaps stay
    // unset in transparent mode, which leaves the pixels between dashes alone.
    if (ink.width == 1) {
        ink.dashes = DashesOf(pen->style);
        if (target.State().bkMode == OPAQUE) {
            ink.gaps = target.Fit(target.State().bkColor);
        }
    }
    return ink;
}

// From a up to b, b left out, in canvas coordinates. A wide pen thickens the line across its
// main direction, starting width/2 before it.
void Stroke(const Target& target, const Ink& ink, POINT a, POINT b) {
    // Coordinates are 16-bit quantities: beyond them a line would only spend time off the canvas.
    const auto bound = [](POINT p) {
        // With both ends clamped, dx and dy are at most 65535 in size, so the doubled error below
        // fits an int.
        return POINT{std::clamp(p.x, -0x8000, 0x7FFF), std::clamp(p.y, -0x8000, 0x7FFF)};
    };
    a = bound(a);
    b = bound(b);
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    // Since b is left out, a line of no length has no pixels.
    if (dx == 0 && dy == 0) {
        return;
    }
    const bool across = std::abs(dx) >= std::abs(dy); // mostly horizontal
    const int before = ink.width / 2;
    // A solid horizontal or vertical line is one rectangle. The +1 terms keep a and drop b in
    // either direction: from x = 10 to x = 4 it covers columns 5 to 10. With width 3, before is 1
    // and the rows run from y - 1 to y + 1.
    if (ink.dashes.empty() && (dx == 0 || dy == 0)) {
        RECT line = across ? RECT{std::min(a.x, b.x + 1), a.y, std::max(a.x + 1, b.x), a.y + 1}
                           : RECT{a.x, std::min(a.y, b.y + 1), a.x + 1, std::max(a.y + 1, b.y)};
        line = across ? RECT{line.left, line.top - before, line.right, line.top - before + ink.width}
                      : RECT{line.left - before, line.top, line.left - before + ink.width, line.bottom};
        PaintArea(target.canvas, target.clip, line, ink.rop, Paint::Solid(ink.pixel));
        return;
    }
    // One step per pixel along the longer axis. The loop plots before it moves, so it reaches b
    // without plotting it.
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const int sx = dx > 0 ? 1 : -1;
    const int sy = dy > 0 ? 1 : -1;
    int error = 0;
    int x = a.x;
    int y = a.y;
    std::size_t dash = 0;
    // Steps remaining in the current dash or gap.
    int left = ink.dashes.empty() ? 0 : ink.dashes[0];
    for (int i = 0; i < steps; ++i) {
        const bool on = ink.dashes.empty() || dash % 2 == 0;
        if (on || ink.gaps) {
            // A gap is copied in the background colour; the pen's raster operation applies only to
            // the dashes.
            const BYTE rop = on ? ink.rop : kRopPatCopy;
            const Pixel pixel = on ? ink.pixel : *ink.gaps;
            // The thickness runs across the main direction, so each step has a column or row to
            // itself and no pixel is touched twice. An inverting operation depends on that.
            for (int k = 0; k < ink.width; ++k) {
                Plot(target, across ? x : x - before + k, across ? y - before + k : y, rop, pixel);
            }
        }
        if (!ink.dashes.empty() && --left == 0) {
            dash = (dash + 1) % ink.dashes.size();
            left = ink.dashes[dash];
        }
        if (across) {
            x += sx;
            error += std::abs(dy);
            // Moves sideways once the accumulated error reaches half a step. From (0, 0) to (5, 2)
            // the error goes 2, 4 (step, now -1), 1, 3 (step, now -2), 0, which plots y = 0, 0, 1,
            // 1, 2 for x = 0 to 4 and ends exactly on b.
            if (2 * error >= steps) {
                y += sy;
                error -= steps;
            }
        } else {
            y += sy;
            error += std::abs(dx);
            if (2 * error >= steps) {
                x += sx;
                error -= steps;
            }
        }
    }
}

// Shapes accept their corners in any order; the code after this relies on left <= right and top <=
// bottom.
RECT Normalized(int left, int top, int right, int bottom) {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// The brush of a shape: painted with the DC's binary raster operation.
void FillShape(const Target& target, const RECT& area) {
    // A brush that yields no paint leaves the interior as it is.
    if (const std::optional<Paint> paint = PaintOf(target, target.State().brush)) {
        PaintArea(target.canvas, target.clip, area, RopFromRop2(target.State().rop2), *paint);
    }
}

// Columns [left, right) of each row where an ellipse in box covers the row's centre.
template <class F>
void EllipseRows(const RECT& box, F&& row) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double rx = Width(box) / 2.0;
    const double ry = Height(box) / 2.0;
    // A box without height never enters the loop, so the division by ry is not reached with zero.
    for (int y = box.top; y < box.bottom; ++y) {
        // Measured at the row's centre, hence the 0.5. In a 4 by 4 box at the origin, row 0 has t
        // = -0.75 and half = 1.32, giving columns 1 and 2; row 1 has half = 1.94 and gives all
        // four.
        const double t = (y + 0.5 - cy) / ry;
        const double half = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
        const int left = static_cast<int>(std::lround(cx - half));
        const int right = static_cast<int>(std::lround(cx + half));
        // Also drops rows of a box inset past its own width, where rx is negative and the ends are
        // reversed.
        if (right > left) {
            row(y, left, right);
        }
    }
}

// Paints the frame `thickness` wide inside box: its sides, apart from one another so that an inverting
// operation reaches each pixel once, or the whole box where nothing is left inside.
void PaintFrame(const Target& target, const RECT& box, int thickness, BYTE rop, const Paint& paint) {
    const RECT inside = Inset(box, thickness, thickness);
    if (IsRectEmpty(inside)) {
        PaintArea(target.canvas, target.clip, box, rop, paint);
        return;
    }
    // The top and bottom strips own the corners, and the side strips fit between them. A 10 by 6
    // box with thickness 1 gives 10 + 10 + 4 + 4 = 28 pixels, none of them shared.
    const RECT sides[] = {
        {box.left, box.top, box.right, inside.top},
        {box.left, inside.bottom, box.right, box.bottom},
        {box.left, inside.top, inside.left, inside.bottom},
        {inside.right, inside.top, box.right, inside.bottom},
    };
    for (const RECT& side : sides) {
        if (!IsRectEmpty(side)) {
            PaintArea(target.canvas, target.clip, side, rop, paint);
        }
    }
}

} // namespace

// Returns the previous position, or (0, 0) for an unknown DC. The position is kept in logical
// coordinates and converted only when LineTo draws.
POINT MoveTo(HDC dc, int x, int y) {
    Dc* record = FindDc(dc);
    return record ? std::exchange(record->state.position, POINT{x, y}) : POINT{};
}

bool LineTo(HDC dc, int x, int y) {
    Dc* record = FindDc(dc);
    if (record == nullptr) {
        return false;
    }
    // The position moves even when nothing can be drawn, whether for want of a target or of a pen,
    // and the call still succeeds.
    const POINT from = std::exchange(record->state.position, POINT{x, y});
    if (const std::optional<Target> target = TargetOf(dc)) {
        if (const std::optional<Ink> ink = InkOf(*target)) {
            // The end pixel is left out, so in a chain of LineTo calls each joint is drawn once,
            // by the line that starts there.
            Stroke(*target, *ink, target->ToCanvas(from), target->ToCanvas(POINT{x, y}));
        }
    }
    return true;
}

bool Polygon(HDC dc, const POINT* points, int count) {
    if (points == nullptr || count < 2 || !FindDc(dc)) {
        return false;
    }
    const std::optional<Target> target = TargetOf(dc);
    // A valid DC with nothing to draw on is a success without effect, here and in the shapes
    // below.
    if (!target) {
        return true;
    }
    // Converted in a copy, as the caller's points are const; fill and outline then share the same
    // canvas corners.
    std::vector<POINT> corners(points, points + count);
    for (POINT& corner : corners) {
        corner = target->ToCanvas(corner);
    }
    if (const std::optional<Paint> paint = PaintOf(*target, target->State().brush)) {
        // Alternate filling, sampled where the pen puts its pixels, so that the fill meets the
        // outline: a pixel is inside when its point lies between odd and even crossings.
        int top = corners[0].y;
        int bottom = corners[0].y;
        for (const POINT& corner : corners) {
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
        const BYTE rop = RopFromRop2(target->State().rop2);
        std::vector<double> crossings;
        // The bottom row is left out, as no edge crosses it under the test below.
        for (int y = top; y < bottom; ++y) {
            crossings.clear();
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const POINT a = corners[i];
                const POINT b = corners[(i + 1) % corners.size()];
                // An edge covers its upper end but not its lower one: from y = 0 to y = 5 it
                // crosses rows 0 to 4. A corner between two descending edges therefore counts
                // once, and crossings come in pairs. Horizontal edges never pass, so the division
                // below cannot be by zero.
                if ((a.y <= y) != (b.y <= y)) {
                    crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            }
            // Edges are met in outline order; sorting from left to right is what makes
            // neighbouring crossings pair up as spans.
            std::ranges::sort(crossings);
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                // Rounding both ends up includes a pixel on the left crossing and excludes one on
                // the right: 2.5 to 6.0 fills columns 3, 4 and 5. Spans that meet at a crossing
                // share no pixel.
                const int left = static_cast<int>(std::ceil(crossings[i]));
                const int right = static_cast<int>(std::ceil(crossings[i + 1]));
                PaintArea(target->canvas, target->clip, {left, y, right, y + 1}, rop, *paint);
            }
        }
    }
    // The outline comes after the fill so that it lies on top.
    if (const std::optional<Ink> ink = InkOf(*target)) {
        // The modulo closes the outline from the last corner to the first. Each edge omits its
        // end, which the next one draws as its start.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Stroke(*target, *ink, corners[i], corners[(i + 1) % corners.size()]);
        }
    }
    return true;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    if (!FindDc(dc)) {
        return false;
    }
    const std::optional<Target> target = TargetOf(dc);
    if (!target) {
        return true;
    }
    const RECT box = target->ToCanvas(Normalized(left, top, right, bottom));
    const std::optional<Ink> ink = InkOf(*target);
    // Without a pen, w is 0 and the brush fills the whole box. A pen wider than the longer side is
    // cut to that side, which already leaves no inside, so the frame covers everything.
    const int w = ink ? std::min(ink->width, std::max(Width(box), Height(box))) : 0;
    FillShape(*target, Inset(box, w, w));
    if (!ink) {
        return true;
    }
    // Dashes need Stroke, one side at a time, and each side begins the pattern afresh. The box
    // excludes its right and bottom edges, so the last pixels are at right - 1 and bottom - 1.
    if (!ink->dashes.empty()) {
        const POINT corners[] = {{box.left, box.top},
                                 {box.right - 1, box.top},
                                 {box.right - 1, box.bottom - 1},
                                 {box.left, box.bottom - 1}};
        for (int i = 0; i < 4; ++i) {
            Stroke(*target, *ink, corners[i], corners[(i + 1) % 4]);
        }
        return true;
    }
    PaintFrame(*target, box, w, ink->rop, Paint::Solid(ink->pixel));
    return true;
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
    if (!FindDc(dc)) {
        return false;
    }
    const std::optional<Target> target = TargetOf(dc);
    if (!target) {
        return true;
    }
    const RECT box = target->ToCanvas(Normalized(left, top, right, bottom));
    const std::optional<Ink> ink = InkOf(*target);
    const int w = ink ? ink->width : 0;
    // The interior is collected as a region, because both the fill and the ring are derived from
    // it.
    Region inside;
    EllipseRows(Inset(box, w, w), [&](int y, int l, int r) { inside.Unite(RECT{l, y, r, y + 1}); });
    if (const std::optional<Paint> paint = PaintOf(*target, target->State().brush)) {
        // Filled from a copy cut to the clip; the uncut interior is still needed for the ring.
        Region fill = inside;
        fill.Intersect(target->clip);
        PaintArea(target->canvas, fill, box, RopFromRop2(target->State().rop2), *paint);
    }
    if (ink) {
        Region ring;
        EllipseRows(box, [&](int y, int l, int r) { ring.Unite(RECT{l, y, r, y + 1}); });
        // Taking out exactly the filled interior leaves neither a gap nor an overlap between fill
        // and outline, even with an inverting operation.
        ring.Subtract(inside);
        ring.Intersect(target->clip);
        PaintArea(target->canvas, ring, box, ink->rop, Paint::Solid(ink->pixel));
    }
    return true;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    const std::optional<Target> target = TargetOf(dc);
    if (!target) {
        return CLR_INVALID;
    }
    const POINT at = target->ToCanvas(POINT{x, y});
    if (!target->clip.Contains(at)) {
        return CLR_INVALID;
    }
    // The colour is fitted to the target first, and the return value is the colour stored, which
    // may differ from the one asked for.
    const Pixel pixel = target->Fit(color);
    target->canvas.Row(at.y)[at.x] = pixel;
    return ToColorRef(pixel);
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const std::optional<Target> target = TargetOf(dc);
    if (!target) {
        return CLR_INVALID;
    }
    const POINT at = target->ToCanvas(POINT{x, y});
    if (!target->clip.Contains(at)) {
        return CLR_INVALID;
    }
    // Surfaces hold red in the high byte and COLORREF in the low one: a stored 0xFF0000 is
    // returned as 0x0000FF.
    return ToColorRef(target->canvas.Row(at.y)[at.x]);
}

// ---- Rectangles ----------------------------------------------------------------------------------

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    const std::optional<Target> target = TargetOf(dc);
    if (!target || rect == nullptr) {
        return 0;
    }
    // The brush is copied whatever the DC's binary raster operation is. A brush without paint
    // still answers 1.
    if (const std::optional<Paint> paint = PaintOf(*target, brush)) {
        PaintArea(target->canvas, target->clip, target->ToCanvas(*rect), kRopPatCopy, *paint);
    }
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    const std::optional<Target> target = TargetOf(dc);
    if (!target || rect == nullptr) {
        return 0;
    }
    // An empty rectangle must be stopped here, before PaintFrame, which paints the whole box when
    // no inside remains.
    if (const std::optional<Paint> paint = PaintOf(*target, brush); paint && !IsRectEmpty(*rect)) {
        PaintFrame(*target, target->ToCanvas(*rect), 1, kRopPatCopy, *paint);
    }
    return 1;
}

void InvertRect(HDC dc, const RECT* rect) {
    if (const std::optional<Target> target = TargetOf(dc); target && rect) {
        // The operation reads only the destination, so the colour passed is irrelevant. A second
        // call restores the pixels.
        PaintArea(target->canvas, target->clip, target->ToCanvas(*rect), kRopDstInvert, Paint::Solid(kBlack));
    }
}

void DrawFocusRect(HDC dc, const RECT* rect) {
    const std::optional<Target> target = TargetOf(dc);
    if (!target || rect == nullptr || IsRectEmpty(*rect)) {
        return;
    }
    // Every other pixel of the frame, starting at its top left corner.
    const RECT box = target->ToCanvas(*rect);
    Paint dots;
    dots.width = dots.height = 2;
    // Anchoring the tile to the box makes a repeated call hit the same pixels. White flips a pixel
    // and black leaves it, so drawing the same rectangle twice removes it, provided each pixel is
    // touched once, as PaintFrame ensures.
    dots.anchor = {box.left, box.top};
    dots.tile = {kWhite, kBlack, kBlack, kWhite};
    PaintFrame(*target, box, 1, kRopPatInvert, dots);
}

bool FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    const std::optional<Target> target = TargetOf(dc);
    const RegionObject* object = FindObject<RegionObject>(region);
    if (!target || object == nullptr) {
        return false;
    }
    if (const std::optional<Paint> paint = PaintOf(*target, brush)) {
        const POINT shift = target->ToCanvas(POINT{});
        // The region is in logical coordinates. A copy is shifted onto the canvas, so the object
        // can be used again elsewhere.
        Region area = object->region;
        area.Translate(shift.x, shift.y).Intersect(target->clip);
        if (!area.Empty()) {
            PaintArea(target->canvas, area, area.Bounds(), kRopPatCopy, *paint);
        }
    }
    return true;
}
