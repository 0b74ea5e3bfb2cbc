// What the tests of the tab, gauge, animation, bitmap, line and 3D-look decorator share: forms of one
// control from its properties, picture files drawn as letters, and the form's pixels read back as
// letters, so that an expectation can be drawn the way the screen shows it.
#pragma once

#include "tests/visual/host_fixture.h"

#include "platform/desktop.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace graphic_test {

// The letters of a picture: each stands for a colour, as on the screen and in picture files.
using Palette = std::map<char, COLORREF>;

inline const Palette& StandardPalette() {
    static const Palette palette = {
        {'.', RGB(0xC0, 0xC0, 0xC0)}, {'w', RGB(0xFF, 0xFF, 0xFF)}, {'d', RGB(0x80, 0x80, 0x80)},
        {'k', RGB(0x00, 0x00, 0x00)}, {'b', RGB(0x00, 0x00, 0x80)}, {'B', RGB(0x00, 0x00, 0xFF)},
        {'r', RGB(0xFF, 0x00, 0x00)}, {'R', RGB(0xBF, 0x00, 0x00)}, {'y', RGB(0xFF, 0xFF, 0x00)},
        {'g', RGB(0x00, 0xFF, 0x00)}, {'G', RGB(0x00, 0xBF, 0x00)}, {'c', RGB(0x00, 0xFF, 0xFF)},
        {'C', RGB(0x00, 0xBF, 0xBF)}, {'m', RGB(0xFF, 0x00, 0xFF)}, {'n', RGB(0x80, 0x00, 0x00)},
    };
    return palette;
}

// The form's background in these tests: dark red, a colour that no control paints by itself.
constexpr char kFormLetter = 'n';
constexpr COLORREF kFormColour = RGB(0x80, 0x00, 0x00);

using Rows = std::vector<std::string>;

// A 24-bit .bmp file of the rows.
inline void WriteBitmap(const std::filesystem::path& file, const Rows& rows,
                        const Palette& palette = StandardPalette()) {
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> bytes;
    const auto put16 = [&](unsigned v) {
        bytes.push_back(v & 0xFF);
        bytes.push_back(v >> 8 & 0xFF);
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put32(14 + 40 + stride * height);
    put32(0);
    put32(14 + 40);
    put32(40);
    put32(width);
    put32(height);
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i) {
        put32(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = palette.at(rows[y][x]);
            bytes.push_back(c >> 16 & 0xFF);
            bytes.push_back(c >> 8 & 0xFF);
            bytes.push_back(c & 0xFF);
        }
        bytes.resize(bytes.size() + (stride - width * 3));
    }
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A .ico file of one 24-bit image; '_' is transparent.
inline void WriteIcon(const std::filesystem::path& file, const Rows& rows,
                      const Palette& palette = StandardPalette()) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    const int stride = (width * 3 + 3) / 4 * 4;
    const int maskStride = (width + 31) / 32 * 4;
    std::vector<std::uint8_t> dib;
    const auto put16 = [&](unsigned v) {
        dib.push_back(v & 0xFF);
        dib.push_back(v >> 8 & 0xFF);
    };
    const auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    put32(40);
    put32(width);
    put32(height * 2);
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i) {
        put32(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = rows[y][x] == '_' ? 0 : palette.at(rows[y][x]);
            dib.push_back(c >> 16 & 0xFF);
            dib.push_back(c >> 8 & 0xFF);
            dib.push_back(c & 0xFF);
        }
        dib.resize(dib.size() + (stride - width * 3));
    }
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> mask(maskStride, 0);
        for (int x = 0; x < width; ++x) {
            if (rows[y][x] == '_') {
                mask[x / 8] |= 0x80 >> (x % 8);
            }
        }
        dib.insert(dib.end(), mask.begin(), mask.end());
    }
    std::vector<std::uint8_t> bytes = {0, 0, 1, 0, 1, 0};
    bytes.push_back(static_cast<std::uint8_t>(width));
    bytes.push_back(static_cast<std::uint8_t>(height));
    bytes.insert(bytes.end(), {0, 0, 1, 0, 24, 0});
    const std::uint32_t size = dib.size();
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(size >> (8 * i) & 0xFF);
    }
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(22 >> (8 * i) & 0xFF);
    }
    bytes.insert(bytes.end(), dib.begin(), dib.end());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class GraphicTest : public HostTest {
protected:
    GraphicTest() : HostTest("graphic") {}

    using HostTest::OpenText;
    using HostTest::Start;

    host::Host& Start(host::Mode mode, const char* library) {
        return Start(mode, std::vector<std::string>{library});
    }

    // A form of the given size in the test's colour around one control of the class, with the
    // properties given one a line ("Value = 50").
    host::Form* OpenForm(host::Mode mode, const char* library, const char* className, RECT place,
                         const std::vector<std::string>& properties = {}, int width = 120, int height = 80) {
        std::string text = "Begin Form Board\n   Width = " + std::to_string(width) +
                           "\n   Height = " + std::to_string(height) + "\n   BackColor = &H00000080\n";
        text += std::string("   Begin ") + className + " Thing\n";
        text += "      Left = " + std::to_string(place.left) + "\n      Top = " + std::to_string(place.top) +
                "\n      Width = " + std::to_string(place.right - place.left) +
                "\n      Height = " + std::to_string(place.bottom - place.top) + "\n";
        for (const std::string& line : properties) {
            text += "      " + line + "\n";
        }
        text += "   End\nEnd\n";
        return OpenText(mode, library, text);
    }

    host::Form* OpenText(host::Mode mode, const char* library, const std::string& text) {
        return OpenText(mode, std::vector<std::string>{library}, text);
    }

    // The form's client area from (x, y), cx by cy, as letters of the palette; '?' for another colour.
    static Rows Pixels(host::Form* form, int x, int y, int cx, int cy,
                       const Palette& palette = StandardPalette()) {
        std::map<std::uint32_t, char> letters;
        for (const auto& [letter, colour] : palette) {
            letters[(colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF)] = letter;
        }
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form->Window());
        Rows rows;
        for (int row = y; row < y + cy; ++row) {
            std::string line;
            for (int column = x; column < x + cx; ++column) {
                if (column < 0 || row < 0 || column >= screen.width || row >= screen.height) {
                    line += ' ';
                    continue;
                }
                const auto found = letters.find(screen.pixels[row * screen.width + column]);
                line += found == letters.end() ? '?' : found->second;
            }
            rows.push_back(line);
        }
        return rows;
    }

    // How many pixels of the form lie outside the rectangle and are not the form's colour.
    static int PaintedOutside(host::Form* form, RECT area) {
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form->Window());
        int count = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                if (!PtInRect(area, {x, y}) && screen.pixels[y * screen.width + x] != 0x800000) {
                    ++count;
                }
            }
        }
        return count;
    }
};

// Joins rows for a readable failure message.
inline std::string Show(const Rows& rows) {
    std::string text = "\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

} // namespace graphic_test
