// A host with one list or combo library loaded, forms to put its controls on, pictures of one colour
// to give them, and the pixels of what they drew. Closing the forms must leave the ground as it was.
#pragma once

#include "host/host.h"
#include "tests/support/test_folder.h"

#include "platform/census.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

class ListFixture : public ::testing::Test {
protected:
    void TearDown() override {
        Finish();
        EXPECT_TRUE(LiveObjects().empty()) << LiveObjects().front();
        EXPECT_TRUE(TakeMisuses().empty());
        std::filesystem::remove_all(folder_);
    }

    host::Host& Start(host::Mode mode, const char* library) {
        Finish();
        host_ = std::make_unique<host::Host>(host::Options{.mode = mode, .moveRecords = true});
        host::Failure failure;
        EXPECT_NE(host_->Load(library, &failure), nullptr) << failure.Message();
        withoutForms_ = LiveObjects();
        return *host_;
    }

    void Finish() {
        if (host_ == nullptr) {
            return;
        }
        for (host::Form* form : forms_) {
            host_->CloseForm(form);
        }
        forms_.clear();
        desktop::Settle();
        EXPECT_EQ(LiveObjects(), withoutForms_);
        EXPECT_TRUE(TakeMisuses().empty());
        host_.reset();
    }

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
        const std::filesystem::path file = File("form.frm", text);
        host::Failure failure;
        host::Form* form = host_->OpenForm(file, &failure);
        EXPECT_NE(form, nullptr) << failure.Message();
        if (form != nullptr) {
            forms_.push_back(form);
        }
        desktop::Settle();
        return form;
    }

    // A control placed on a new form, as a designer places it.
    host::Control* Place(const char* className, RECT rect = {10, 10, 160, 130}) {
        form_ = host_->NewForm("Board", 240, 200);
        forms_.push_back(form_);
        host::Failure failure;
        host::Control* control = form_->Place(className, "List1", rect, &failure);
        EXPECT_NE(control, nullptr) << failure.Message();
        desktop::Settle();
        return control;
    }

    void Close(host::Form* form) {
        std::erase(forms_, form);
        host_->CloseForm(form);
        desktop::Settle();
    }

    std::filesystem::path File(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(folder_);
        std::filesystem::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // A picture file of one colour but for an optional square of another in its middle, as the
    // property takes it.
    std::string Picture(const std::string& name, int width, int height, COLORREF colour, int innerSize = 0,
                        COLORREF inner = 0) {
        const int rowBytes = (width * 3 + 3) / 4 * 4;
        const auto size = static_cast<std::uint32_t>(54 + rowBytes * height);
        std::string bytes(size, '\0');
        const auto put = [&](std::size_t at, std::uint32_t value, int count) {
            for (int i = 0; i < count; ++i) {
                bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
            }
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put(2, size, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, static_cast<std::uint32_t>(width), 4);
        put(22, static_cast<std::uint32_t>(height), 4);
        put(26, 1, 2);
        put(28, 24, 2);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int top = height - 1 - y; // rows bottom up
                const int from = (width - innerSize) / 2;
                const int fromTop = (height - innerSize) / 2;
                const bool inside =
                    x >= from && x < from + innerSize && top >= fromTop && top < fromTop + innerSize;
                const COLORREF c = inside ? inner : colour;
                const std::size_t at = 54 + static_cast<std::size_t>(y * rowBytes + x * 3);
                bytes[at] = static_cast<char>(c >> 16 & 0xFF);
                bytes[at + 1] = static_cast<char>(c >> 8 & 0xFF);
                bytes[at + 2] = static_cast<char>(c & 0xFF);
            }
        }
        return File(name, bytes).string();
    }

    static host::Value Get(host::Control* control, const char* property, int index = -1) {
        host::Value value;
        host::Failure failure;
        EXPECT_TRUE(control->Get(property, index, &value, &failure)) << property << ": " << failure.Message();
        return value;
    }

    static void Set(host::Control* control, const char* property, const host::Value& value, int index = -1) {
        host::Failure failure;
        EXPECT_TRUE(control->Set(property, index, value, &failure)) << property << ": " << failure.Message();
        desktop::Settle();
    }

    static void Call(host::Control* control, const char* method, std::vector<host::Value> arguments = {}) {
        host::Failure failure;
        EXPECT_TRUE(control->Call(method, arguments, &failure)) << method << ": " << failure.Message();
        desktop::Settle();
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

    // Where a point of a window's client area lies on its form.
    static POINT OnForm(HWND form, HWND window, POINT point) {
        POINT origin;
        ClientToScreen(form, &origin);
        ClientToScreen(window, &point);
        return {point.x - origin.x, point.y - origin.y};
    }
    static POINT OnForm(host::Control* control, POINT point) {
        return OnForm(control->Parent()->Window(), control->Window(), point);
    }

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
        control->On(event, [this](host::Event& raised) {
            std::string text = raised.name + "(";
            for (std::size_t i = 0; i < raised.arguments.size(); ++i) {
                text += (i > 0 ? ", " : "") + raised.arguments[i].Print();
            }
            events_.push_back(text + ")");
        });
    }

    std::filesystem::path folder_ = TestFolder("lists");
    std::unique_ptr<host::Host> host_;
    std::vector<host::Form*> forms_;
    host::Form* form_ = nullptr;
    std::vector<std::string> withoutForms_;
    std::vector<std::string> events_;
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
