// Blits: any ternary raster operation of pattern, source and destination, stretched or not.
#include "platform/gdi/objects.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A source pixel as the destination takes it; colours cross to and from monochrome through the
// background colour.
struct Convert {
    enum class Mode { Same, MonoToColor, ColorToMono } mode = Mode::Same;
    Pixel zero = kBlack; // mono to colour: what 0 and 1 become
    Pixel one = kWhite;
    Pixel background = kWhite; // colour to mono: the source pixels that become 1

    Pixel operator()(Pixel pixel) const {
        switch (mode) {
        case Mode::MonoToColor:
            return pixel == kBlack ? zero : one;
        case Mode::ColorToMono:
            return pixel == background ? kWhite : kBlack;
        case Mode::Same:
            break;
        }
        return pixel;
    }
    // A straight run, the mode chosen once for it rather than for every pixel.
    void Run(const Pixel* from, int count, Pixel* out) const {
        switch (mode) {
        case Mode::MonoToColor:
            std::transform(from, from + count, out, [this](Pixel p) { return p == kBlack ? zero : one; });
            return;
        case Mode::ColorToMono:
            std::transform(from, from + count, out,
                           [this](Pixel p) { return p == background ? kWhite : kBlack; });
            return;
        case Mode::Same:
            break;
        }
        std::copy_n(from, count, out);
    }
};

Convert ConversionOf(const Target& source, const Target& destination) {
    Convert convert;
    if (source.canvas.monochrome && !destination.canvas.monochrome) {
        convert.mode = Convert::Mode::MonoToColor;
        convert.zero = ToPixel(destination.State().textColor);
        convert.one = ToPixel(destination.State().bkColor);
    } else if (!source.canvas.monochrome && destination.canvas.monochrome) {
        convert.mode = Convert::Mode::ColorToMono;
        convert.background = ToPixel(source.State().bkColor);
    }
    return convert;
}

// One axis of a blit: destination cells [start, start + length), each mapped onto a source cell.
struct Axis {
    int start = 0;
    int length = 0;
    int sourceStart = 0;
    int sourceLength = 0;
    bool mirror = false;

    static Axis Of(int at, int size, int sourceAt, int sourceSize) {
        Axis axis;
        axis.start = size < 0 ? at + size + 1 : at;
        axis.length = std::abs(size);
        axis.sourceStart = sourceSize < 0 ? sourceAt + sourceSize + 1 : sourceAt;
        axis.sourceLength = std::abs(sourceSize);
        axis.mirror = (size < 0) != (sourceSize < 0);
        return axis;
    }
    // The source cell under the centre of destination cell i.
    int SourceOf(int i) const {
        if (length == sourceLength) { // one to one: the centre falls in the same cell
            return mirror ? sourceStart + sourceLength - 1 - i : sourceStart + i;
        }
        const long long offset = (2LL * i + 1) * sourceLength / (2LL * length);
        return mirror ? sourceStart + sourceLength - 1 - static_cast<int>(offset)
                      : sourceStart + static_cast<int>(offset);
    }
    // The destination cells whose source lies in [0, limit): a run, as the mapping is monotonic.
    std::pair<int, int> Within(int limit) const {
        if (!mirror && length == sourceLength) { // one to one: no search needed
            return {std::clamp(-sourceStart, 0, length), std::clamp(limit - sourceStart, 0, length)};
        }
        const auto lowest = [&](auto holds) { // the first cell from which holds is true
            int low = 0;
            int high = length;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (holds(SourceOf(middle))) {
                    high = middle;
                } else {
                    low = middle + 1;
                }
            }
            return low;
        };
        if (mirror) {
            return {lowest([&](int s) { return s < limit; }), lowest([](int s) { return s < 0; })};
        }
        return {lowest([](int s) { return s >= 0; }), lowest([&](int s) { return s >= limit; })};
    }
};

bool PatternBlit(HDC dc, int x, int y, int cx, int cy, BYTE rop) {
    const std::optional<Target> target = TargetOf(dc);
    if (!target) {
        return FindDc(dc) != nullptr;
    }
    const RECT area = target->ToCanvas(
        RECT{std::min(x, x + cx), std::min(y, y + cy), std::max(x, x + cx), std::max(y, y + cy)});
    const Paint paint = RopUsesPattern(rop)
                            ? PaintOf(*target, target->State().brush).value_or(Paint::Solid(kBlack))
                            : Paint::Solid(kBlack);
    PaintArea(target->canvas, target->clip, area, rop, paint);
    return true;
}

bool Blit(HDC destination, int x, int y, int cx, int cy, HDC source, int sx, int sy, int scx, int scy,
          DWORD code) {
    const BYTE rop = RopIndex(code);
    if (!RopUsesSource(rop)) {
        return PatternBlit(destination, x, y, cx, cy, rop);
    }
    std::optional<Target> to = TargetOf(destination);
    const std::optional<Target> from = TargetOf(source);
    if (!to || !from) {
        return FindDc(destination) && FindDc(source);
    }
    if (cx == 0 || cy == 0 || scx == 0 || scy == 0) {
        return true;
    }
    const POINT at = to->ToCanvas(POINT{x, y});
    const POINT sourceAt = from->ToCanvas(POINT{sx, sy});
    const Axis columns = Axis::Of(at.x, cx, sourceAt.x, scx);
    const Axis rows = Axis::Of(at.y, cy, sourceAt.y, scy);
    const auto [firstColumn, lastColumn] = columns.Within(from->canvas.width);
    const auto [firstRow, lastRow] = rows.Within(from->canvas.height);
    const RECT reach{columns.start + firstColumn, rows.start + firstRow, columns.start + lastColumn,
                     rows.start + lastRow};
    if (IsRectEmpty(reach)) {
        return true;
    }

    // A blit within one canvas reads the source as it was before: a copy of the rows it reads.
    Image snapshot;
    Canvas pixels = from->canvas;
    int firstSourceRow = 0;
    if (pixels.pixels == to->canvas.pixels) {
        const int a = rows.SourceOf(reach.top - rows.start);
        const int b = rows.SourceOf(reach.bottom - 1 - rows.start);
        firstSourceRow = std::min(a, b);
        const int height = std::max(a, b) - firstSourceRow + 1;
        const Pixel* first = pixels.Row(firstSourceRow);
        snapshot = Image{pixels.width,
                         height,
                         pixels.monochrome,
                         {first, first + static_cast<std::size_t>(pixels.width) * height}};
        pixels = snapshot.View();
    }

    const Convert convert = ConversionOf(*from, *to);
    std::optional<Paint> paint;
    if (RopUsesPattern(rop)) {
        paint = PaintOf(*to, to->State().brush).value_or(Paint::Solid(kBlack));
    }
    const bool straight = !columns.mirror && columns.length == columns.sourceLength;
    // Rows of one format are read in place; the snapshot above keeps an overlapping blit sound.
    const bool same = convert.mode == Convert::Mode::Same;
    std::vector<Pixel> sourceRow;
    std::vector<Pixel> patternRow;
    const bool rowsStraight = !rows.mirror && rows.length == rows.sourceLength;
    ForEachClipped(to->clip, Intersection(reach, to->canvas.Bounds()), [&](const RECT& part) {
        const int n = Width(part);
        // Whole rows onto whole rows of a canvas as wide, as a picture's masks are copied, lie one
        // after another on both sides: one run does them all.
        if (straight && rowsStraight && !paint && n == to->canvas.width && n == pixels.width &&
            columns.SourceOf(part.left - columns.start) == 0) {
            const std::size_t count = static_cast<std::size_t>(n) * static_cast<std::size_t>(Height(part));
            const Pixel* line = pixels.Row(rows.SourceOf(part.top - rows.start) - firstSourceRow);
            if (!same) {
                sourceRow.resize(count);
                convert.Run(line, static_cast<int>(count), sourceRow.data());
                line = sourceRow.data();
            }
            ApplyRop(rop, to->canvas.Row(part.top), line, nullptr, static_cast<int>(count));
            return;
        }
        if (!(straight && same)) {
            sourceRow.resize(static_cast<std::size_t>(n));
        }
        if (RopUsesPattern(rop)) {
            patternRow.resize(static_cast<std::size_t>(n));
        }
        for (int dy = part.top; dy < part.bottom; ++dy) {
            const Pixel* line = pixels.Row(rows.SourceOf(dy - rows.start) - firstSourceRow);
            const Pixel* sourcePixels = sourceRow.data();
            if (straight && same) {
                sourcePixels = line + columns.SourceOf(part.left - columns.start);
            } else if (straight) {
                convert.Run(line + columns.SourceOf(part.left - columns.start), n, sourceRow.data());
            } else {
                for (int i = 0; i < n; ++i) {
                    sourceRow[static_cast<std::size_t>(i)] =
                        convert(line[columns.SourceOf(part.left + i - columns.start)]);
                }
            }
            if (paint) {
                paint->Row(part.left, dy, n, patternRow.data());
            }
            ApplyRop(rop, to->canvas.Row(dy) + part.left, sourcePixels, patternRow.data(), n);
        }
    });
    return true;
}

} // namespace

bool BitBlt(HDC destination, int x, int y, int cx, int cy, HDC source, int sx, int sy, DWORD rop) {
    return Blit(destination, x, y, cx, cy, source, sx, sy, cx, cy, rop);
}

bool StretchBlt(HDC destination, int x, int y, int cx, int cy, HDC source, int sx, int sy, int scx, int scy,
                DWORD rop) {
    return Blit(destination, x, y, cx, cy, source, sx, sy, scx, scy, rop);
}

bool PatBlt(HDC dc, int x, int y, int cx, int cy, DWORD rop) {
    if (RopUsesSource(RopIndex(rop))) {
        return false;
    }
    return PatternBlit(dc, x, y, cx, cy, RopIndex(rop));
}
