/*
 * Combines rows of pixels by raster operation and fills clipped areas of a canvas with a colour or
 * a repeating tile. PaintArea cuts its area to the canvas and the clip, gets each row of pattern
 * from Paint::Row and passes it to ApplyRop; a solid copy goes to FillArea instead. ApplyRop
 * handles common operations directly and leaves the rest to Ternary.
 */
#include "platform/gdi/raster.h"

#include <algorithm>

namespace {

// C++'s % keeps the sign of value: -3 % 8 is -3, which becomes 5 here. This lets a tile repeat to
// the left of and above its anchor.
int Modulo(int value, int divisor) {
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// Any operation, from its truth table: the union of the minterms it holds.
Pixel Ternary(BYTE rop, Pixel p, Pixel s, Pixel d) {
    Pixel result = 0;
    for (unsigned m = 0; m < 8; ++m) {
        // Bit m of rop is the result where the pattern, source and destination bits spell m in
        // binary. 0x88 has bits 3 and 7, giving (~p & s & d) | (p & s & d), which is s & d.
        if (rop >> m & 1) {
            result |= (m & 4 ? p : ~p) & (m & 2 ? s : ~s) & (m & 1 ? d : ~d);
        }
    }
    return result & kWhite;
}

template <class F>
void Each(Pixel* d, const Pixel* s, const Pixel* p, int count, F f) {
    for (int i = 0; i < count; ++i) {
        // A null source or pattern reads as 0, so callers may leave out an operand the operation
        // ignores.
        d[i] = f(p ? p[i] : 0, s ? s[i] : 0, d[i]) & kWhite;
    }
}

} // namespace

Image Image::Blank(int width, int height, bool monochrome, Pixel fill) {
    Image image{width, height, monochrome, {}};
    // Rows follow each other without padding; Paint::Row and DrawIcon index pixels on that basis.
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return image;
}

void Paint::Row(int x, int y, int n, Pixel* out) const {
    if (IsSolid()) {
        std::fill_n(out, n, color);
        return;
    }
    const Pixel* row = tile.data() + static_cast<std::ptrdiff_t>(Modulo(y - anchor.y, height)) * width;
    int column = Modulo(x - anchor.x, width);
    for (int i = 0; i < n; ++i) {
        out[i] = row[column];
        if (++column == width) {
            column = 0;
        }
    }
}

void ApplyRop(BYTE rop, Pixel* d, const Pixel* s, const Pixel* p, int count) {
    switch (rop) {
    case 0x00: // BLACKNESS
        std::fill_n(d, count, kBlack);
        return;
    case 0xFF: // WHITENESS
        std::fill_n(d, count, kWhite);
        return;
    case kRopSrcCopy:
        // Unlike Each, the two copies need a real operand pointer.
        std::copy_n(s, count, d);
        return;
    case kRopPatCopy:
        std::copy_n(p, count, d);
        return;
    case kRopDstInvert:
        return Each(d, s, p, count, [](Pixel, Pixel, Pixel dd) { return ~dd; });
    case kRopPatInvert:
        return Each(d, s, p, count, [](Pixel pp, Pixel, Pixel dd) { return pp ^ dd; });
    case 0x88: // SRCAND
        return Each(d, s, p, count, [](Pixel, Pixel ss, Pixel dd) { return ss & dd; });
    case 0xEE: // SRCPAINT
        return Each(d, s, p, count, [](Pixel, Pixel ss, Pixel dd) { return ss | dd; });
    case 0x66: // SRCINVERT
        return Each(d, s, p, count, [](Pixel, Pixel ss, Pixel dd) { return ss ^ dd; });
    case 0x33: // NOTSRCCOPY
        return Each(d, s, p, count, [](Pixel, Pixel ss, Pixel) { return ~ss; });
    case 0x44: // SRCERASE
        return Each(d, s, p, count, [](Pixel, Pixel ss, Pixel dd) { return ss & ~dd; });
    case 0xC0: // MERGECOPY
        return Each(d, s, p, count, [](Pixel pp, Pixel ss, Pixel) { return pp & ss; });
    case 0xBB: // MERGEPAINT
        return Each(d, s, p, count, [](Pixel, Pixel ss, Pixel dd) { return ~ss | dd; });
    case 0x0F: // R2_NOTCOPYPEN
        return Each(d, s, p, count, [](Pixel pp, Pixel, Pixel) { return ~pp; });
    default:
        return Each(d, s, p, count, [rop](Pixel pp, Pixel ss, Pixel dd) { return Ternary(rop, pp, ss, dd); });
    }
}

void PaintArea(const Canvas& canvas, const Region& clip, const RECT& area, BYTE rop, const Paint& paint) {
    if (rop == kRopPatCopy && paint.IsSolid()) {
        return FillArea(canvas, clip, area, paint.color);
    }
    std::vector<Pixel> pattern;
    ForEachClipped(clip, Intersection(area, canvas.Bounds()), [&](const RECT& part) {
        const int n = Width(part);
        pattern.resize(static_cast<std::size_t>(n));
        for (int y = part.top; y < part.bottom; ++y) {
            // Skipped for operations that ignore the pattern, whose buffer content then has no
            // effect. No source is passed below, so rop must not need one.
            if (RopUsesPattern(rop)) {
                paint.Row(part.left, y, n, pattern.data());
            }
            ApplyRop(rop, canvas.Row(y) + part.left, nullptr, pattern.data(), n);
        }
    });
}

void FillArea(const Canvas& canvas, const Region& clip, const RECT& area, Pixel pixel) {
    ForEachClipped(clip, Intersection(area, canvas.Bounds()), [&](const RECT& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            // The pixel is stored unchanged, so it must already be fitted to the canvas, as
            // PaintOf does.
            std::fill_n(canvas.Row(y) + part.left, Width(part), pixel);
        }
    });
}
