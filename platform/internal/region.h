// A set of pixels as rectangles, for clips and update areas. Inside the platform only.
#pragma once

#include "platform/types.h"

#include <pixman.h>

#include <span>
#include <vector>

// Holds one pixman region and frees it with the object. The constructors leave region_ initialised
// and the destructor finishes it, so code that overwrites it must go through pixman's copy or
// finish the old one first. The set operations change the region in place and answer it, so that
// calls chain; their rectangle forms build a temporary Region and pass it on.
class Region {
public:
    Region() { pixman_region32_init(&region_); }
    explicit Region(const RECT& rect) {
        if (IsRectEmpty(rect)) {
            pixman_region32_init(&region_);
        } else {
            // Pixman wants a corner and an unsigned size here, not two corners: (10, 20, 30, 25)
            // goes in as 10, 20, 20 wide and 5 high. A negative size would turn into a huge one,
            // so the test for an empty rectangle comes first.
            pixman_region32_init_rect(&region_, rect.left, rect.top, static_cast<unsigned>(Width(rect)),
                                      static_cast<unsigned>(Height(rect)));
        }
    }
    // The union of many rectangles at once, where uniting them one by one would grow with their square.
    static Region Of(std::span<const RECT> rects) {
        std::vector<pixman_box32_t> boxes;
        boxes.reserve(rects.size());
        for (const RECT& rect : rects) {
            if (!IsRectEmpty(rect)) {
                boxes.push_back({rect.left, rect.top, rect.right, rect.bottom});
            }
        }
        Region region;
        // The constructor has already initialised region_, and pixman_region32_init_rects
        // initialises it anew without releasing what it held. The rectangles may overlap and come
        // in any order; none at all gives an empty region.
        pixman_region32_fini(&region.region_);
        pixman_region32_init_rects(&region.region_, boxes.data(), static_cast<int>(boxes.size()));
        return region;
    }
    Region(const Region& other) {
        // The copy looks at what its destination already holds, so the destination must be a valid
        // region first.
        pixman_region32_init(&region_);
        pixman_region32_copy(&region_, &other.region_);
    }
    Region& operator=(const Region& other) {
        if (this != &other) {
            pixman_region32_copy(&region_, &other.region_);
        }
        return *this;
    }
    // Moved by taking over its rectangles: a pixman region points at nothing of its own.
    Region(Region&& other) noexcept : region_(other.region_) { pixman_region32_init(&other.region_); }
    Region& operator=(Region&& other) noexcept {
        if (this != &other) {
            // The old rectangles are released before the struct is overwritten. Afterwards the
            // source starts again as an empty region; otherwise both destructors would free the
            // same storage.
            pixman_region32_fini(&region_);
            region_ = other.region_;
            pixman_region32_init(&other.region_);
        }
        return *this;
    }
    ~Region() { pixman_region32_fini(&region_); }

    bool Empty() const { return !pixman_region32_not_empty(&region_); }
    bool Contains(POINT point) const {
        return pixman_region32_contains_point(&region_, point.x, point.y, nullptr);
    }
    // An empty region gives an empty rectangle, whose corner need not be (0, 0).
    RECT Bounds() const {
        const pixman_box32_t* box = pixman_region32_extents(&region_);
        return {box->x1, box->y1, box->x2, box->y2};
    }

    Region& Unite(const Region& other) {
        pixman_region32_union(&region_, &region_, &other.region_);
        return *this;
    }
    Region& Unite(const RECT& rect) { return Unite(Region(rect)); }
    Region& Intersect(const Region& other) {
        pixman_region32_intersect(&region_, &region_, &other.region_);
        return *this;
    }
    Region& Intersect(const RECT& rect) { return Intersect(Region(rect)); }
    Region& Subtract(const Region& other) {
        pixman_region32_subtract(&region_, &region_, &other.region_);
        return *this;
    }
    Region& Subtract(const RECT& rect) { return Subtract(Region(rect)); }
    Region& Xor(const Region& other) {
        // The common part is taken before Unite changes this region, then cut out of the union:
        // columns 0 to 10 and 5 to 15 leave 0 to 5 and 10 to 15.
        Region both(*this);
        both.Intersect(other);
        Unite(other);
        return Subtract(both);
    }
    Region& Translate(int dx, int dy) {
        pixman_region32_translate(&region_, dx, dy);
        return *this;
    }
    void Clear() { pixman_region32_clear(&region_); }

    // The rectangles, in bands from the top; valid until the region changes.
    std::span<const pixman_box32_t> Boxes() const {
        // Pixman keeps a single rectangle inside the region struct itself, so the span may point
        // into this object and must not be used after it is moved from or destroyed.
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
        return {boxes, static_cast<std::size_t>(count)};
    }

    friend bool operator==(const Region& a, const Region& b) {
        return pixman_region32_equal(&a.region_, &b.region_);
    }

private:
    mutable pixman_region32_t region_;
};
