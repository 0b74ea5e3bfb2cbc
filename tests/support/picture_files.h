// Picture files made in memory, a pixel at a time, for the controls to load: 24-bit bitmaps and
// icons. Colours are 0x00RRGGBB, as a framebuffer holds them; y counts from the top.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pictures {

using ColourAt = std::function<std::uint32_t(int x, int y)>;
using ClearAt = std::function<bool(int x, int y)>;

// 0x00BBGGRR as the drawing calls take it, turned round.
constexpr std::uint32_t FromColorref(std::uint32_t colour) {
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

namespace detail {

inline void Put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// The header and pixels of a device-independent bitmap, rows bottom up, each padded to four bytes;
// an icon's header counts its mask in the height, and the mask follows, a bit a pixel.
inline std::string Dib(int width, int height, const ColourAt& colourAt, const ClearAt* clearAt) {
    std::string bytes;
    Put(bytes, 40, 4);
    Put(bytes, static_cast<std::uint32_t>(width), 4);
    Put(bytes, static_cast<std::uint32_t>(clearAt != nullptr ? height * 2 : height), 4);
    Put(bytes, 1, 2);
    Put(bytes, 24, 2);
    bytes.append(24, '\0'); // no compression, sizes or palette
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Put(bytes, colourAt(x, y), 3);
        }
        bytes.append(static_cast<std::size_t>((4 - width * 3 % 4) % 4), '\0');
    }
    if (clearAt != nullptr) {
        const int maskRow = (width + 31) / 32 * 4;
        for (int y = height - 1; y >= 0; --y) {
            std::string row(static_cast<std::size_t>(maskRow), '\0');
            for (int x = 0; x < width; ++x) {
                if ((*clearAt)(x, y)) {
                    row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
                }
            }
            bytes += row;
        }
    }
    return bytes;
}

} // namespace detail

// The bytes of a .bmp file.
inline std::string Bitmap(int width, int height, const ColourAt& colourAt) {
    const std::string dib = detail::Dib(width, height, colourAt, nullptr);
    std::string bytes = "BM";
    detail::Put(bytes, static_cast<std::uint32_t>(14 + dib.size()), 4);
    detail::Put(bytes, 0, 4);
    detail::Put(bytes, 14 + 40, 4);
    return bytes + dib;
}

// The bytes of a .ico file of one image; the pixels where clearAt holds are seen through.
inline std::string Icon(
    int width, int height, const ColourAt& colourAt,
    const ClearAt& clearAt = [](int, int) { return false; }) {
    const std::string dib = detail::Dib(width, height, colourAt, &clearAt);
    std::string bytes;
    detail::Put(bytes, 0, 2);
    detail::Put(bytes, 1, 2); // an icon
    detail::Put(bytes, 1, 2); // of one image
    detail::Put(bytes, static_cast<std::uint32_t>(width), 1);
    detail::Put(bytes, static_cast<std::uint32_t>(height), 1);
    detail::Put(bytes, 0, 2);
    detail::Put(bytes, 1, 2);
    detail::Put(bytes, 24, 2);
    detail::Put(bytes, static_cast<std::uint32_t>(dib.size()), 4);
    detail::Put(bytes, 6 + 16, 4);
    return bytes + dib;
}

} // namespace pictures
