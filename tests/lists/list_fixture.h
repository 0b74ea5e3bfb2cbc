// A host with one list or combo library loaded, forms to put its controls on, pictures of one colour
// to give them, and the pixels of what they drew. Closing the forms must leave the ground as it was.
#pragma once

#include "host/host.h"
#include "tests/support/host_fixture.h"
#include "tests/support/picture_files.h"

#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class ListFixture : public HostTest {
protected:
    ListFixture() : HostTest("lists") {}

    // The tests record the events they ask for, by Record.
    void Raised(const host::Event&) override {}

    host::Host& Start(host::Mode mode, const char* library) { return HostTest::Start(mode, {library}); }

    // A form of the given text, from a file. The text is Windows-1252 (forms keep UTF-8).
    host::Form* Open(const std::string& windows1252) {
        std::string text;
        for (const char c : windows1252) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                text += c;
            } else {
                text += static_cast<char>(0xC0 | byte >> 6);
                text += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        return OpenFile(File("form.frm", text));
    }

    // A control placed on a new form, as a designer places it.
    host::Control* Place(const char* className, RECT rect = {10, 10, 160, 130}) {
        form_ = host_->NewForm("Board", 240, 200, nullptr);
        forms_.push_back(form_);
        return HostTest::Place(form_, className, "List1", rect);
    }

    // A picture file of one colour but for an optional square of another in its middle, as the
    // property takes it.
    std::string Picture(const std::string& name, int width, int height, COLORREF colour, int innerSize = 0,
                        COLORREF inner = 0) {
        const auto colourAt = [=](int x, int y) {
            const int left = (width - innerSize) / 2;
            const int top = (height - innerSize) / 2;
            const bool inside = x >= left && x < left + innerSize && y >= top && y < top + innerSize;
            return pictures::FromColorref(inside ? inner : colour);
        };
        return File(name, pictures::Bitmap(width, height, colourAt)).string();
    }

    static void Call(host::Control* control, const char* method,
                     const std::vector<host::Value>& arguments = {}) {
        host::Failure failure;
        EXPECT_TRUE(HostTest::Call(control, method, arguments, &failure))
            << method << ": " << failure.Message();
    }

    // The items as the control answers them.
    static std::vector<std::string> Items(host::Control* control) {
        std::vector<std::string> items;
        const auto count = Get(control, "ListCount").number;
        for (int i = 0; i < count; ++i) {
            items.push_back(Get(control, "ListString", i).text);
        }
        return items;
    }

    // A sorted list long enough to be kept in several blocks, put out of order by an indexed insert at
    // the top: a later sorted add goes where one binary search over all the items finds its place.
    static void ExpectSortedAddAfterAnIndexedInsert(host::Control* control) {
        constexpr int kCount = 1200;
        for (int i = 0; i < kCount; ++i) {
            char item[8];
            std::snprintf(item, sizeof item, "k%04d", i);
            Call(control, "AddItem", {host::Value::Text(item)});
        }
        Call(control, "AddItem", {host::Value::Text("zz"), host::Value::Number(0)});
        Call(control, "AddItem", {host::Value::Text("k0100x")});
        Call(control, "AddItem", {host::Value::Text("m")});
        const std::vector<std::string> items = Items(control);
        ASSERT_EQ(items.size(), std::size_t{kCount + 3});
        EXPECT_EQ(items[0], "zz");
        EXPECT_EQ(items[101], "k0100");
        EXPECT_EQ(items[102], "k0100x");
        EXPECT_EQ(items.back(), "m");
    }

    // Where a point of a window's client area lies on its form.
    static POINT OnForm(HWND form, HWND window, POINT point) {
        POINT origin;
        ClientToScreen(form, &origin);
        ClientToScreen(window, &point);
        return {point.x - origin.x, point.y - origin.y};
    }
    using HostTest::OnForm;

    // The colour of a point of a window's client area, as its form shows it.
    static COLORREF PixelOf(HWND form, HWND window, POINT point) {
        const POINT at = OnForm(form, window, point);
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form);
        if (at.x < 0 || at.y < 0 || at.x >= screen.width || at.y >= screen.height) {
            return 0xFFFFFFFF;
        }
        const std::uint32_t rgb = screen.pixels[at.y * screen.width + at.x];
        return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    }
    static COLORREF PixelAt(host::Control* control, POINT point) {
        return PixelOf(control->Parent()->Window(), control->Window(), point);
    }
    static int CountPixels(HWND form, HWND window, RECT area, COLORREF colour) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += PixelOf(form, window, {x, y}) == colour ? 1 : 0;
            }
        }
        return count;
    }

    // How many pixels of a rectangle of the control's client area have a colour.
    static int CountPixels(host::Control* control, RECT area, COLORREF colour) {
        return CountPixels(control->Parent()->Window(), control->Window(), area, colour);
    }

    static void Click(host::Control* control, POINT point,
                      desktop::MouseAction down = desktop::MouseAction::Down) {
        const HWND form = control->Parent()->Window();
        desktop::Mouse(form, OnForm(control, point), down);
        desktop::Mouse(form, OnForm(control, point), desktop::MouseAction::Up);
        desktop::Settle();
    }

    // Records the events raised, as "SelChange(3)".
    void Record(host::Control* control, const char* event) {
        control->On(
            event,
            [this](host::Event& raised) {
                std::string text = raised.name + "(";
                for (std::size_t i = 0; i < raised.arguments.size(); ++i) {
                    text += (i > 0 ? ", " : "") + raised.arguments[i].Print();
                }
                events_.push_back(text + ")");
            },
            nullptr);
    }

    host::Form* form_ = nullptr;
};

constexpr COLORREF kRed = RGB(0xFF, 0, 0);
constexpr COLORREF kGreen = RGB(0, 0xFF, 0);
constexpr COLORREF kBlue = RGB(0, 0, 0xFF);
constexpr COLORREF kMagenta = RGB(0xFF, 0, 0xFF);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 0x80);
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kSilver = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kCyan = RGB(0, 0xFF, 0xFF);
constexpr int kCyanPattern = 10; // the colour patterns' number for kCyan
