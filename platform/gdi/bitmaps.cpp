// Bitmap objects: made blank, from rows in memory, from DIBs and from a module's resources.
#include "platform/gdi/dib.h"
#include "platform/gdi/objects.h"
#include "platform/kernel.h"
#include "platform/module.h"

#include <cstdlib>

namespace {

// Enough for any window of the desktop many times over; a size beyond it is a mistake.
constexpr long long kMaxBitmapPixels = 1LL << 24;

HBITMAP AddBitmap(Image image) {
    return FromObject<HBITMAP>(AddObject({BitmapObject{std::move(image), {}}}));
}

// The product is taken in 64 bits so that two large ints cannot overflow it. 4096 by 4096 is
// exactly the limit and passes, as does a zero side, which callers must handle themselves.
bool Plausible(int width, int height) {
    return width >= 0 && height >= 0 && static_cast<long long>(width) * height <= kMaxBitmapPixels;
}

// Rows top down, each padded to 16 bits.
void ReadBits(Image& image, int depth, const BYTE* bits) {
    // Rounds the row's bits up to whole 16-bit words: 17 pixels at depth 1 take 4 bytes, 3 pixels
    // at depth 24 take 10.
    const std::size_t stride =
        (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(depth) + 15) / 16 * 2;
    for (int y = 0; y < image.height; ++y) {
        const BYTE* row = bits + stride * static_cast<std::size_t>(y);
        Pixel* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            if (depth == 1) {
                // The leftmost pixel is the high bit of its byte: x = 10 reads bit 5 of row[1].
                out[x] = (row[x >> 3] >> (7 - (x & 7)) & 1) ? kWhite : kBlack;
            } else {
                const BYTE* p = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(depth / 8);
                // Bytes run from the low byte of the Pixel upwards; at depth 32 the fourth is
                // skipped.
                out[x] = Pixel{p[2]} << 16 | Pixel{p[1]} << 8 | p[0];
            }
        }
    }
}

} // namespace

ResourceId ResourceIdOf(const char* name) {
    if (IS_INTRESOURCE(name)) {
        return static_cast<ResourceId>(reinterpret_cast<std::uintptr_t>(name));
    }
    if (name[0] != '#') {
        return 0; // resources are known by number only
    }
    char* end = nullptr;
    const unsigned long id = std::strtoul(name + 1, &end, 10);
    // Trailing characters or a number above 65535 give 0, so "#12x" and "#70000" both fail.
    return *end == '\0' && id <= 0xFFFF ? static_cast<ResourceId>(id) : ResourceId{0};
}

HBITMAP CreateBitmap(int width, int height, int planes, int bitsPerPixel, const void* bits) {
    const int depth = planes * bitsPerPixel;
    if (!Plausible(width, height) || depth <= 0) {
        return {};
    }
    // A zero side yields a 1 by 1 monochrome bitmap, whatever the depth; a negative one has
    // already failed above.
    if (width == 0 || height == 0) {
        return AddBitmap(Image::Blank(1, 1, true));
    }
    Image image = Image::Blank(width, height, depth == 1);
    if (bits) {
        // Other depths are refused only when there are rows to read; without bits they make a
        // blank colour bitmap.
        if (depth != 1 && depth != 24 && depth != 32) {
            return {};
        }
        ReadBits(image, depth, static_cast<const BYTE*>(bits));
    }
    return AddBitmap(std::move(image));
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (!Plausible(width, height)) {
        return {};
    }
    return AddBitmap(Image::Blank(width, height, false));
}

HBITMAP CreateBitmapFromDib(std::span<const BYTE> packedDib) {
    std::optional<DibImage> dib = DecodeDib(packedDib, false);
    return dib ? AddBitmap(std::move(dib->color)) : HBITMAP{};
}

HBITMAP LoadBitmap(HINSTANCE module, const char* name) {
    const ResourceId id = ResourceIdOf(name);
    // Id 0 means the name gave no usable number, so no lookup is made.
    return id ? CreateBitmapFromDib(FindResource(module, ResourceType::Bitmap, id)) : HBITMAP{};
}
