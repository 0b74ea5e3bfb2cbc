// What the tests of the tab, gauge, animation, bitmap, line and 3D-look decorator share: forms of one
// control from its properties, picture files drawn as letters, and the form's pixels read back as
// letters, so that an expectation can be drawn the way the screen shows it.
#pragma once

#include "tests/support/form_text.h"
#include "tests/support/host_fixture.h"
#include "tests/support/picture_files.h"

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

// The colour of a letter at (x, y) of the rows, as a picture file holds it.
inline pictures::ColourAt ColoursOf(const Rows& rows, const Palette& palette) {
    return [&rows, &palette](int x, int y) {
        const char letter = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        return letter == '_' ? 0 : pictures::FromColorref(palette.at(letter));
    };
}

inline int WidthOf(const Rows& rows) {
    return rows.empty() ? 0 : static_cast<int>(rows[0].size());
}

// A 24-bit .bmp file of the rows.
inline void WriteBitmap(const std::filesystem::path& file, const Rows& rows,
                        const Palette& palette = StandardPalette()) {
    std::ofstream(file, std::ios::binary)
        << pictures::Bitmap(WidthOf(rows), static_cast<int>(rows.size()), ColoursOf(rows, palette));
}

// A .ico file of one 24-bit image; '_' is transparent.
inline void WriteIcon(const std::filesystem::path& file, const Rows& rows,
                      const Palette& palette = StandardPalette()) {
    std::ofstream(file, std::ios::binary) << pictures::Icon(
        WidthOf(rows), static_cast<int>(rows.size()), ColoursOf(rows, palette), [&rows](int x, int y) {
            return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '_';
        });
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
        std::string lines;
        for (const std::string& line : properties) {
            lines += "      " + line + "\n";
        }
        const std::string text =
            form_text::Form("Board", width, height, form_text::Control(className, "Thing", place, lines),
                            "   BackColor = &H00000080\n");
        return OpenText(mode, library, text);
    }

    host::Form* OpenText(host::Mode mode, const char* library, const std::string& text) {
        return OpenText(mode, std::vector<std::string>{library}, text);
    }

    // What the library registers, each enumeration's values cut off.
    static std::vector<std::string> WithoutValues(const host::Library* library) {
        std::vector<std::string> lines = library->Describe();
        for (std::string& line : lines) {
            line = line.substr(0, line.find(" values="));
        }
        return lines;
    }

    // The form's client area from (x, y), cx by cy, as letters of the palette; '?' for another colour.
    static Rows Pixels(host::Form* form, int x, int y, int cx, int cy,
                       const Palette& palette = StandardPalette()) {
        std::map<std::uint32_t, char> letters;
        for (const auto& [letter, colour] : palette) {
            letters[pictures::FromColorref(colour)] = letter;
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
