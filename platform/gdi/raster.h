// Pixels, images and raster operations: the layer under every drawing call.
#pragma once

#include "platform/internal/region.h"
#include "platform/types.h"

#include <cstdint>
#include <vector>

// 0x00RRGGBB, as surfaces hold them. A monochrome image holds only kBlack (0) and kWhite (1).
using Pixel = std::uint32_t;
constexpr Pixel kBlack = 0x000000;
constexpr Pixel kWhite = 0xFFFFFF;

// COLORREF is 0x00BBGGRR; its high byte (palette flags) means nothing here.
constexpr Pixel ToPixel(COLORREF color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}
constexpr COLORREF ToColorRef(Pixel pixel) {
    return (pixel & 0xFF) << 16 | (pixel & 0xFF00) | (pixel >> 16 & 0xFF);
}

// The nearer of black and white.
constexpr Pixel NearestMono(Pixel pixel) {
    const unsigned sum = (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
    return sum >= 3 * 128 ? kWhite : kBlack;
}

// Pixels that may be drawn on: a bitmap's or a window surface's.
struct Canvas {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool monochrome = false;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width; }
    RECT Bounds() const { return {0, 0, width, height}; }
    // A colour as this canvas can hold it.
    Pixel Fit(Pixel pixel) const { return monochrome ? NearestMono(pixel) : pixel; }
};

struct Image {
    int width = 0;
    int height = 0;
    bool monochrome = false;
    std::vector<Pixel> pixels;

    static Image Blank(int width, int height, bool monochrome, Pixel fill = kBlack);
    Canvas View() { return {pixels.data(), width, height, monochrome}; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// What a fill lays down: one colour or a tile repeated from an anchor, already fitted to the canvas.
// One colour needs no tile, which spares every fill of one an allocation.
struct Paint {
    int width = 1;
    int height = 1;
    POINT anchor;
    std::vector<Pixel> tile; // width * height; empty for one colour
    Pixel color = kBlack;    // where the tile is empty

    static Paint Solid(Pixel pixel) {
        Paint paint;
        paint.color = pixel;
        return paint;
    }
    bool IsSolid() const { return tile.empty(); }
    // n pixels of row y from column x.
    void Row(int x, int y, int n, Pixel* out) const;
};

// A ternary raster operation is the truth table of its result over (pattern, source, destination):
// bit p*4 + s*2 + d. Its index is the third byte of the 32-bit code.
constexpr BYTE RopIndex(DWORD rop) {
    return static_cast<BYTE>(rop >> 16);
}
constexpr bool RopUsesSource(BYTE rop) {
    return ((rop >> 2) & 0x33) != (rop & 0x33);
}
constexpr bool RopUsesPattern(BYTE rop) {
    return ((rop >> 4) & 0x0F) != (rop & 0x0F);
}
constexpr bool RopUsesDestination(BYTE rop) {
    return ((rop >> 1) & 0x55) != (rop & 0x55);
}
// The ternary operation of a binary one (R2_*), which is a table over (pen, destination): bit p*2 + d.
constexpr BYTE RopFromRop2(int rop2) {
    const unsigned table = static_cast<unsigned>(rop2 - 1) & 0x0F;
    unsigned rop = 0;
    for (unsigned m = 0; m < 8; ++m) {
        if (table >> ((m >> 2 & 1) * 2 + (m & 1)) & 1) {
            rop |= 1u << m;
        }
    }
    return static_cast<BYTE>(rop);
}
constexpr BYTE kRopPatCopy = 0xF0;
constexpr BYTE kRopSrcCopy = 0xCC;
constexpr BYTE kRopDstInvert = 0x55;
constexpr BYTE kRopPatInvert = 0x5A;

// destination[i] = rop(pattern[i], source[i], destination[i]); pattern or source may be null when the
// operation does not read them.
void ApplyRop(BYTE rop, Pixel* destination, const Pixel* source, const Pixel* pattern, int count);

// Applies rop of the paint and the destination over area, within clip (both in canvas coordinates).
void PaintArea(const Canvas& canvas, const Region& clip, const RECT& area, BYTE rop, const Paint& paint);
// The same for one colour copied, the common case of glyphs and lines.
void FillArea(const Canvas& canvas, const Region& clip, const RECT& area, Pixel pixel);

// Whether one rectangle of clip holds all of area, so that drawing there needs no clipping.
inline bool Holds(const Region& clip, const RECT& area) {
    for (const pixman_box32_t& box : clip.Boxes()) {
        if (box.y1 > area.top) {
            break;
        }
        if (box.x1 <= area.left && box.x2 >= area.right && box.y2 >= area.bottom) {
            return true;
        }
    }
    return false;
}

// Every rectangle of clip that meets area, cut to it.
template <class F>
void ForEachClipped(const Region& clip, const RECT& area, F&& f) {
    for (const pixman_box32_t& box : clip.Boxes()) {
        if (box.y1 >= area.bottom) {
            break;
        }
        const RECT part = Intersection(area, RECT{box.x1, box.y1, box.x2, box.y2});
        if (!IsRectEmpty(part)) {
            f(part);
        }
    }
}
