// What the picture button and spin tests share: forms from text, pictures written as files, the
// pointer, and the screen read back as letters.
#pragma once

#include "tests/support/form_text.h"
#include "tests/support/host_fixture.h"
#include "tests/support/picture_files.h"

#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <cstdint>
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
        return OpenText(mode, kLibraries, form_text::Form("Board", width, height, controls));
    }

    host::Form* NewForm(int width = 200, int height = 120) {
        return HostTest::NewForm(kLibraries, width, height);
    }

    // A 24-bit bitmap file, its pixels 0x00RRGGBB by (x, y).
    void WriteBitmap(const std::string& name, int width, int height, const pictures::ColourAt& colourAt) {
        File(name, pictures::Bitmap(width, height, colourAt));
    }

    // A 32 by 32 icon file of 24 bits, every pixel shown.
    void WriteIcon(const std::string& name, std::uint32_t rgb) {
        File(name, pictures::Icon(32, 32, [rgb](int, int) { return rgb; }));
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
