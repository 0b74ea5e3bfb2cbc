// Points of a drawing given as an edge of the item rectangle and a step from it, so that a list of
// lines reads like the drawing: R - 1 is the rightmost column, L - 1 the one just outside on the left.
#pragma once

#include "platform/types.h"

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
