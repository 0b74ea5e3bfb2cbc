// What the picture button and spin tests share: forms from text, pictures written as files, the
// pointer, and the screen read back as letters.
#pragma once

#include "tests/visual/host_fixture.h"

#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class ButtonsTest : public HostTest {
protected:
    ButtonsTest() : HostTest("buttons") {}

    // The spin is tried with plain edits and with the validating edit.
    static inline const std::vector<std::string> kLibraries = {"FENOSTA", "TILBARO", "KARVOTE"};

    host::Host& Start(host::Mode mode) { return HostTest::Start(mode, kLibraries); }

    // A form of one or more controls, written as a form file beside the pictures.
    host::Form* Open(host::Mode mode, const std::string& controls, int width = 200, int height = 120) {
        return OpenText(mode, kLibraries,
                        "Begin Form Board\n   Width = " + std::to_string(width) +
                            "\n   Height = " + std::to_string(height) + "\n" + controls + "End\n");
    }

    host::Form* NewForm(int width = 200, int height = 120) {
        return HostTest::NewForm(kLibraries, width, height);
    }

    // A 24-bit bitmap file, its pixels 0x00RRGGBB by (x, y).
    void WriteBitmap(const std::string& name, int width, int height,
                     const std::function<std::uint32_t(int, int)>& colourAt) {
        const int row = (width * 3 + 3) & ~3;
        std::vector<std::uint8_t> bytes(54 + static_cast<std::size_t>(row * height), 0);
        const auto put32 = [&](std::size_t at, std::uint32_t value) {
            for (int i = 0; i < 4; ++i) {
                bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
            }
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put32(2, static_cast<std::uint32_t>(bytes.size()));
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<std::uint32_t>(width));
        put32(22, static_cast<std::uint32_t>(height));
        bytes[26] = 1;
        bytes[28] = 24;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t rgb = colourAt(x, y);
                const std::size_t at = 54 + static_cast<std::size_t>((height - 1 - y) * row + x * 3);
                bytes[at] = static_cast<std::uint8_t>(rgb);
                bytes[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
                bytes[at + 2] = static_cast<std::uint8_t>(rgb >> 16);
            }
        }
        std::ofstream(File(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A 32 by 32 icon file of 24 bits, every pixel shown.
    void WriteIcon(const std::string& name, std::uint32_t rgb) {
        constexpr int kSide = 32;
        constexpr std::size_t kColours = kSide * kSide * 3;
        constexpr std::size_t kMask = kSide * 4; // a row of one bit a pixel, padded to 32 bits
        constexpr std::size_t kDib = 40 + kColours + kMask;
        std::vector<std::uint8_t> bytes(6 + 16 + kDib, 0);
        const auto put16 = [&](std::size_t at, std::uint32_t value) {
            bytes[at] = static_cast<std::uint8_t>(value);
            bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
        };
        const auto put32 = [&](std::size_t at, std::uint32_t value) {
            put16(at, value & 0xFFFF);
            put16(at + 2, value >> 16);
        };
        put16(2, 1); // an icon
        put16(4, 1); // one image
        bytes[6] = kSide;
        bytes[7] = kSide;
        put16(6 + 6, 24);
        put32(6 + 8, static_cast<std::uint32_t>(kDib));
        put32(6 + 12, 6 + 16);
        const std::size_t dib = 6 + 16;
        put32(dib, 40);
        put32(dib + 4, kSide);
        put32(dib + 8, 2 * kSide);
        put16(dib + 12, 1);
        put16(dib + 14, 24);
        for (std::size_t i = 0; i < kColours; i += 3) {
            bytes[dib + 40 + i] = static_cast<std::uint8_t>(rgb);
            bytes[dib + 40 + i + 1] = static_cast<std::uint8_t>(rgb >> 8);
            bytes[dib + 40 + i + 2] = static_cast<std::uint8_t>(rgb >> 16);
        }
        std::ofstream(File(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // A point of the control's window in its form's client area.
    static POINT OnForm(host::Control* control, POINT point) {
        MapWindowPoints(control->Window(), control->Parent()->Window(), &point, 1);
        return point;
    }

    static void Mouse(host::Control* control, POINT point, desktop::MouseAction action) {
        desktop::Mouse(control->Parent()->Window(), OnForm(control, point), action);
        desktop::Settle();
    }

    static void Click(host::Control* control, POINT point) {
        Mouse(control, point, desktop::MouseAction::Down);
        Mouse(control, point, desktop::MouseAction::Up);
    }

    // The control's window as it is on the screen, a letter a pixel: k black, w white, d grey,
    // . light grey, b blue, r red, m magenta, g green; ? for any other colour.
    static std::vector<std::string> Screen(host::Control* control) {
        RECT rect;
        GetClientRect(control->Window(), &rect);
        const POINT origin = OnForm(control, {0, 0});
        return ScreenAt(control->Parent(), RectAt(origin.x, origin.y, rect.right, rect.bottom));
    }

    static std::vector<std::string> ScreenAt(host::Form* form, RECT area) {
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form->Window());
        std::vector<std::string> rows;
        for (int y = area.top; y < area.bottom; ++y) {
            std::string row;
            for (int x = area.left; x < area.right; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < screen.width && y < screen.height;
                row += inside ? Letter(screen.pixels[static_cast<std::size_t>(y * screen.width + x)]) : ' ';
            }
            rows.push_back(row);
        }
        return rows;
    }

    static char Letter(std::uint32_t rgb) {
        switch (rgb) {
        case 0x000000:
            return 'k';
        case 0xFFFFFF:
            return 'w';
        case 0x808080:
            return 'd';
        case 0xC0C0C0:
            return '.';
        case 0x0000FF:
            return 'b';
        case 0xFF0000:
            return 'r';
        case 0xFF00FF:
            return 'm';
        case 0x008000:
            return 'g';
        default:
            return '?';
        }
    }

    static std::string Joined(const std::vector<std::string>& rows) {
        std::string text;
        for (const std::string& row : rows) {
            text += row + "\n";
        }
        return text;
    }
};
