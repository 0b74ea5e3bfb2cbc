/*
 * Turns the bytes of a packed DIB into an image of colour pixels and, for an icon, a one-bit mask.
 * The header is read first and settles size, depth, channel masks and palette, so that unsupported
 * formats and oversized pictures are refused before pixel memory is allocated. The pixels then
 * come either from plain rows or from a run-length stream. One reader is passed through all the
 * steps and each continues where the last one stopped, so a step has to consume exactly its own
 * bytes for the next to start in the right place.
 */
#include "platform/gdi/dib.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitfields = 3;
// Where a later header's bit fields end; a plain header has them right after it, at the same place.
constexpr std::uint32_t kFieldsEnd = kInfoHeader + 12;

// The position never passes the end of the bytes, so the subtraction in Has cannot wrap, and
// comparing this way round avoids overflow for a huge count. Skip and Byte report failure through
// their result and do not move; only the integer reads clear ok_.
class Reader {
public:
    explicit Reader(std::span<const BYTE> bytes) : bytes_(bytes) {}

    bool Has(std::size_t count) const { return count <= bytes_.size() - at_; }
    bool Skip(std::size_t count) {
        if (!Has(count)) {
            return false;
        }
        at_ += count;
        return true;
    }
    bool Byte(BYTE& out) {
        if (!Has(1)) {
            return false;
        }
        out = bytes_[at_++];
        return true;
    }
    std::uint32_t U16() { return Take(2); }
    std::uint32_t U32() { return Take(4); }
    bool Ok() const { return ok_; }
    std::span<const BYTE> Rest() const { return bytes_.subspan(at_); }

private:
    // Little-endian; past the end it answers 0 and the reader is no longer Ok.
    std::uint32_t Take(int count) {
        if (!Has(static_cast<std::size_t>(count))) {
            at_ = bytes_.size();
            ok_ = false;
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value |= std::uint32_t{bytes_[at_++]} << (8 * i);
        }
        return value;
    }

    std::span<const BYTE> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Where red, green and blue lie in a pixel of 16 or 32 bits.
using Masks = std::array<std::uint32_t, 3>;

// The palette is filled only for depths up to 8 bits, and the masks are used only for 16 and 32.
struct Header {
    int width = 0;
    int height = 0; // of the colour image; negative: rows from the top
    int bits = 0;
    std::uint32_t compression = kRgb;
    std::vector<Pixel> palette;
    Masks masks{};
};

// The plain layouts: 5-5-5 in 16 bits, a byte each in 32.
Masks PlainMasks(int bits) {
    return bits == 16 ? Masks{0x7C00, 0x03E0, 0x001F} : Masks{0xFF0000, 0x00FF00, 0x0000FF};
}

// Each mask one run of bits within the pixel.
bool MasksFit(const Masks& masks, int bits) {
    // Computed in 64 bits, since a 32-bit pixel would need a shift by the full width of a 32-bit
    // integer.
    const std::uint64_t pixel = (std::uint64_t{1} << bits) - 1;
    return std::all_of(masks.begin(), masks.end(), [&](std::uint32_t mask) {
        if (mask == 0 || mask > pixel) {
            return false;
        }
        // With the trailing zeros gone, an unbroken run is one less than a power of two. 0x07E0
        // gives 0x3F, and 0x3F & 0x40 is 0; 0x0A00 gives 5, and 5 & 6 is 4, so its gap is refused.
        const std::uint32_t run = mask >> std::countr_zero(mask);
        return (run & (run + 1)) == 0;
    });
}

// A channel of the pixel, widened to eight bits.
unsigned Channel(std::uint32_t pixel, std::uint32_t mask) {
    // The mask must not be zero, or the division below would be by zero; MasksFit ensures that for
    // masks from a header. The result is rounded to nearest: 16 in a five-bit channel gives (16 *
    // 255 + 15) / 31 = 132.
    const int shift = std::countr_zero(mask);
    const std::uint64_t most = mask >> shift;
    return static_cast<unsigned>((((pixel & mask) >> shift) * std::uint64_t{255} + most / 2) / most);
}

std::optional<Header> ReadHeader(Reader& reader, bool icon) {
    Header header;
    const std::uint32_t size = reader.U32();
    std::uint32_t colors = 0;
    int planes = 0;
    std::size_t entry = 4;
    if (size == kCoreHeader) {
        // This header stores signed 16-bit dimensions and three-byte palette entries. It has no
        // colour count, so colors stays 0 and the full table is assumed below.
        header.width = static_cast<std::int16_t>(reader.U16());
        header.height = static_cast<std::int16_t>(reader.U16());
        planes = static_cast<int>(reader.U16());
        header.bits = static_cast<int>(reader.U16());
        entry = 3;
    } else if (size >= kInfoHeader && size <= 1024) {
        header.width = static_cast<std::int32_t>(reader.U32());
        header.height = static_cast<std::int32_t>(reader.U32());
        planes = static_cast<int>(reader.U16());
        header.bits = static_cast<int>(reader.U16());
        header.compression = reader.U32();
        reader.Skip(12); // image size and resolution
        colors = reader.U32();
        reader.Skip(4);
        if (header.compression == kBitfields) {
            for (std::uint32_t& mask : header.masks) {
                mask = reader.U32();
            }
            // Skips what a longer header has after the masks: 72 bytes for a size of 124, none for
            // a size of 40, whose masks lie just behind it.
            reader.Skip(std::max(size, kFieldsEnd) - kFieldsEnd);
        } else {
            reader.Skip(size - kInfoHeader);
        }
    } else {
        return std::nullopt;
    }
    // The smallest 32-bit height is refused because its absolute value does not fit an int, and
    // DecodeDib takes that absolute value.
    if (!reader.Ok() || planes != 1 || header.width <= 0 || header.height == 0 ||
        header.height == std::numeric_limits<std::int32_t>::min()) {
        return std::nullopt;
    }
    if (icon) {
        if (header.height < 0 || header.height % 2 != 0 || header.compression != kRgb) {
            return std::nullopt;
        }
        // The stored height counts colour rows and mask rows together, so 64 means a picture 32
        // high.
        header.height /= 2;
    }
    // Multiplied as long long, so that two large 32-bit dimensions cannot overflow before the
    // limit is checked.
    const long long pixels =
        static_cast<long long>(header.width) * std::abs(static_cast<long long>(header.height));
    if (pixels > kMaxDibPixels) {
        return std::nullopt;
    }
    switch (header.compression) {
    case kRgb:
        if (header.bits != 1 && header.bits != 4 && header.bits != 8 && header.bits != 16 &&
            header.bits != 24 && header.bits != 32) {
            return std::nullopt;
        }
        header.masks = PlainMasks(header.bits);
        break;
    case kBitfields:
        if ((header.bits != 16 && header.bits != 32) || !MasksFit(header.masks, header.bits)) {
            return std::nullopt;
        }
        break;
    case kRle8:
    case kRle4:
        // Run-length data has to match its depth and run from the bottom up, which is the only
        // direction ReadRuns writes.
        if (header.bits != (header.compression == kRle8 ? 8 : 4) || header.height < 0) {
            return std::nullopt;
        }
        break;
    default:
        return std::nullopt;
    }
    // A count of 0 means a full table at palette depths, 16 entries for 4 bits, and no table at
    // deeper ones.
    const std::uint32_t most = header.bits <= 8 ? 1u << header.bits : 0;
    if (colors == 0) {
        colors = most;
    }
    if (colors > 256 || (header.bits <= 8 && colors > most)) {
        return std::nullopt;
    }
    // Entries are stored blue first, with a fourth byte to skip in the longer headers. Deeper
    // pictures may carry a table too; it is read and dropped so that the rows start at the right
    // byte.
    for (std::uint32_t i = 0; i < colors; ++i) {
        BYTE blue = 0, green = 0, red = 0;
        if (!reader.Byte(blue) || !reader.Byte(green) || !reader.Byte(red) || !reader.Skip(entry - 3)) {
            return std::nullopt;
        }
        if (header.bits <= 8) {
            header.palette.push_back(Pixel{red} << 16 | Pixel{green} << 8 | blue);
        }
    }
    return header;
}

std::size_t Stride(int width, int bits) {
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which take 16
    // bytes.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

Pixel FromPalette(const Header& header, unsigned index) {
    // A table may be shorter than its depth allows, so an index beyond it is drawn black.
    return index < header.palette.size() ? header.palette[index] : kBlack;
}

// Rows as stored, the bottom one first unless the height is negative.
bool ReadRows(Reader& reader, const Header& header, Image& image) {
    const std::size_t stride = Stride(header.width, header.bits);
    const int rows = image.height;
    // This one check covers all rows, so the loops below index the data without further tests.
    if (!reader.Has(stride * static_cast<std::size_t>(rows))) {
        return false;
    }
    const std::span<const BYTE> data = reader.Rest();
    for (int row = 0; row < rows; ++row) {
        const BYTE* bits = data.data() + stride * static_cast<std::size_t>(row);
        const int y = header.height > 0 ? rows - 1 - row : row;
        Pixel* out = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            switch (header.bits) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 is bit 5 of the second byte.
                out[x] = FromPalette(header, bits[x >> 3] >> (7 - (x & 7)) & 1);
                break;
            case 4:
                out[x] = FromPalette(header, (x & 1) ? bits[x >> 1] & 0x0F : bits[x >> 1] >> 4);
                break;
            case 8:
                out[x] = FromPalette(header, bits[x]);
                break;
            case 24: {
                const BYTE* p = bits + static_cast<std::size_t>(x) * 3;
                out[x] = Pixel{p[2]} << 16 | Pixel{p[1]} << 8 | p[0];
                break;
            }
            // Depths 16 and 32: the little-endian pixel is put together first, then split by the
            // masks.
            default: {
                const std::size_t size = static_cast<std::size_t>(header.bits / 8);
                const BYTE* p = bits + static_cast<std::size_t>(x) * size;
                std::uint32_t pixel = 0;
                for (std::size_t i = 0; i < size; ++i) {
                    pixel |= std::uint32_t{p[i]} << (8 * i);
                }
                const auto [red, green, blue] = header.masks;
                out[x] = Pixel{Channel(pixel, red)} << 16 | Pixel{Channel(pixel, green)} << 8 |
                         Channel(pixel, blue);
            }
            }
        }
    }
    // Moves past the rows, because an icon's mask follows its colours directly.
    reader.Skip(stride * static_cast<std::size_t>(rows));
    return true;
}

// Run-length rows: pixels outside the picture are dropped, a stream that stops early is malformed.
bool ReadRuns(Reader& reader, const Header& header, Image& image) {
    const bool nibbles = header.compression == kRle4;
    int x = 0;
    int row = 0; // from the bottom
    const auto put = [&](unsigned index) {
        if (x < image.width && row < image.height) {
            image.pixels[static_cast<std::size_t>(image.height - 1 - row) * image.width + x] =
                FromPalette(header, index);
        }
        // The position advances for dropped pixels too.
        ++x;
    };
    for (;;) {
        BYTE count = 0, value = 0;
        if (!reader.Byte(count) || !reader.Byte(value)) {
            return false;
        }
        if (count > 0) {
            // Four-bit runs alternate the two halves of the byte, high half first: a count of 5
            // with 0x12 gives 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i) {
                put(nibbles ? (i % 2 ? value & 0x0F : value >> 4) : value);
            }
            continue;
        }
        switch (value) {
        case 0: // end of line
            x = 0;
            ++row;
            break;
        case 1: // end of picture
            // Pixels that no run reached keep the background that DecodeDib laid down.
            return true;
        case 2: { // move
            BYTE dx = 0, dy = 0;
            if (!reader.Byte(dx) || !reader.Byte(dy)) {
                return false;
            }
            x += dx;
            row += dy;
            break;
        }
        default: { // literal pixels, padded to a word
            // Five four-bit pixels take 3 bytes and one of padding. The view is taken before the
            // skip so that it still begins at the first literal.
            const std::size_t bytes = nibbles ? (value + 1u) / 2 : value;
            const std::span<const BYTE> literal = reader.Rest();
            if (!reader.Skip(bytes + bytes % 2)) {
                return false;
            }
            for (int i = 0; i < value; ++i) {
                put(nibbles ? (i % 2 ? literal[i / 2] & 0x0F : literal[i / 2] >> 4) : literal[i]);
            }
        }
        }
        // Rows only grow, so nothing more could be visible. A stream that fills the picture and
        // ends its last line is therefore accepted without an end marker.
        if (row >= image.height) {
            return true;
        }
    }
}

bool IsBlackAndWhite(const std::vector<Pixel>& palette) {
    return palette.size() == 2 &&
           ((palette[0] == kBlack && palette[1] == kWhite) || (palette[0] == kWhite && palette[1] == kBlack));
}

} // namespace

std::optional<DibImage> DecodeDib(std::span<const BYTE> packed, bool icon) {
    Reader reader(packed);
    const std::optional<Header> header = ReadHeader(reader, icon);
    if (!header) {
        return std::nullopt;
    }
    const int height = std::abs(header->height);
    DibImage dib;
    // Colour 0 is the background for whatever a run-length stream leaves out; without a palette it
    // is black.
    dib.color = Image::Blank(header->width, height, false, FromPalette(*header, 0));
    const bool runs = header->compression == kRle8 || header->compression == kRle4;
    const bool read = runs ? ReadRuns(reader, *header, dib.color) : ReadRows(reader, *header, dib.color);
    if (!read) {
        return std::nullopt;
    }
    if (icon) {
        // The mask has no header of its own, so one is made up: one bit deep, bottom row first,
        // with a set bit as white.
        Header mask{header->width, header->height, 1, kRgb, {kBlack, kWhite}};
        dib.mask = Image::Blank(header->width, height, true);
        if (!ReadRows(reader, mask, *dib.mask)) {
            return std::nullopt;
        }
    } else if (header->bits == 1 && IsBlackAndWhite(header->palette)) {
        dib.color.monochrome = true;
    }
    return dib;
}
