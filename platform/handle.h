// A handle and a rectangle in a namespace of their own, so that a header for programs outside can name
// a window and a place without the platform's global vocabulary; platform/types.h gives them their
// global names.
#pragma once

#include <cstdint>

namespace quillory {

// An index into one of the ground's tables; 0 is no object. Packed, so that it may lie anywhere in an
// instance record.
template <class Tag, class Word = std::uint16_t>
struct [[gnu::packed]] Handle {
    Word value = 0;

    constexpr explicit operator bool() const { return value != 0; }
    friend constexpr bool operator==(Handle a, Handle b) { return a.value == b.value; }
};

struct WindowTag;
using Window = Handle<WindowTag>;

// The right column and the bottom row are not part of a rectangle.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace quillory
