// Points of a drawing given as an edge of the item rectangle and a step from it, so that a list of
// lines reads like the drawing: R - 1 is the rightmost column, L - 1 the one just outside on the left.
#pragma once

#include "framework/drawing.h"
#include "platform/types.h"

#include <span>

enum class Edge { L, T, R, B };

struct At {
    Edge edge;
    int step = 0;
};

constexpr At operator+(Edge edge, int step) {
    return {edge, step};
}
constexpr At operator-(Edge edge, int step) {
    return {edge, -step};
}

constexpr Edge L = Edge::L;
constexpr Edge T = Edge::T;
constexpr Edge R = Edge::R;
constexpr Edge B = Edge::B;

constexpr int Resolve(At at, const RECT& r) {
    switch (at.edge) {
    case Edge::L:
        return r.left + at.step;
    case Edge::T:
        return r.top + at.step;
    case Edge::R:
        return r.right + at.step;
    case Edge::B:
        return r.bottom + at.step;
    }
    return 0;
}

// The inks of a bevelled face; a palette names its light, dark and face colours.
enum class Ink { Black, Light, Dark, Face };

template <class Palette>
constexpr COLORREF InkColour(Ink ink, const Palette& palette) {
    switch (ink) {
    case Ink::Black:
        return RGB(0, 0, 0);
    case Ink::Light:
        return palette.light;
    case Ink::Dark:
        return palette.dark;
    case Ink::Face:
        return palette.face;
    }
    return RGB(0, 0, 0);
}

// From the first point to the second, which is not drawn.
struct EdgeLine {
    Ink ink;
    At x1, y1, x2, y2;
    int width = 1;
};

template <class Palette>
void DrawEdgeLines(HDC dc, const RECT& r, std::span<const EdgeLine> lines, const Palette& palette) {
    for (const EdgeLine& line : lines) {
        DrawLine(dc, Resolve(line.x1, r), Resolve(line.y1, r), Resolve(line.x2, r), Resolve(line.y2, r),
                 InkColour(line.ink, palette), line.width, false);
    }
}
