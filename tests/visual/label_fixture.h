// A form with labels of one class, loaded through the host, whose pixels a test reads in the
// labels' client coordinates. Message boxes are recorded.
#pragma once

#include "tests/support/form_text.h"
#include "tests/support/host_fixture.h"

#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kFace = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(0xFF, 0, 0);

// One label's properties as form lines, with its place.
struct LabelSpec {
    std::string name = "Label1";
    RECT rect = RectAt(10, 10, 120, 30);
    std::string lines;
};

class LabelTest : public HostTest {
protected:
    LabelTest() : HostTest("labels") {}

    void SetUp() override {
        desktop::Shell shell;
        shell.messageBox = [this](const char* caption, const char* text, UINT type) {
            boxes_.push_back({caption, text, type});
            return IDOK;
        };
        desktop::SetShell(std::move(shell));
    }

    virtual const char* Library() const = 0;
    virtual const char* ClassName() const = 0;

    host::Host& Start(host::Mode mode) { return HostTest::Start(mode, {Library()}); }

    // A 480 by 120 form with these labels on it, shown and painted.
    host::Form* Open(const std::vector<LabelSpec>& labels, host::Mode mode = host::Mode::Run) {
        std::string controls;
        for (const LabelSpec& label : labels) {
            controls += form_text::Control(ClassName(), label.name, label.rect, label.lines);
        }
        form_ = OpenText(mode, {Library()}, form_text::Form("Board", 480, 120, controls));
        return form_;
    }

    // One label at (10, 10), 120 by 30 unless said.
    host::Control* OpenLabel(const std::string& lines, host::Mode mode = host::Mode::Run,
                             RECT rect = RectAt(10, 10, 120, 30)) {
        host::Form* form = Open({{.rect = rect, .lines = lines}}, mode);
        return form != nullptr ? form->Find("Label1") : nullptr;
    }

    // A new label placed on a new form at design time.
    host::Control* Place(RECT rect = RectAt(10, 10, 120, 30)) {
        form_ = NewForm({Library()}, 480, 120);
        return HostTest::Place(form_, ClassName(), "Label1", rect);
    }

    static void Refresh(host::Control* control) {
        host::Failure failure;
        EXPECT_TRUE(control->Call("Refresh", {}, &failure)) << failure.Message();
        desktop::Settle();
    }

    // Where a control lies on the form.
    static RECT PlaceOf(host::Control* control) {
        RECT rect;
        GetWindowRect(control->Window(), &rect);
        POINT corner{rect.left, rect.top};
        ScreenToClient(GetParent(control->Window()), &corner);
        return RectAt(corner.x, corner.y, Width(rect), Height(rect));
    }

    // A pixel of the form, counted from the control's top-left corner.
    COLORREF Pixel(host::Control* control, int x, int y) const {
        const RECT place = PlaceOf(control);
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form_->Window());
        const std::uint32_t rgb = screen.pixels[(place.top + y) * screen.width + place.left + x];
        return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    }

    // The smallest rectangle around a colour's pixels within the control, in its coordinates; empty
    // when there are none.
    RECT Ink(host::Control* control, COLORREF colour) const {
        const RECT place = PlaceOf(control);
        RECT ink{Width(place), Height(place), 0, 0};
        for (int y = 0; y < Height(place); ++y) {
            for (int x = 0; x < Width(place); ++x) {
                if (Pixel(control, x, y) == colour) {
                    ink = {std::min<int>(ink.left, x), std::min<int>(ink.top, y),
                           std::max<int>(ink.right, x + 1), std::max<int>(ink.bottom, y + 1)};
                }
            }
        }
        return ink.right > ink.left ? ink : RECT{};
    }

    // The form's pixels outside the controls that are not its face.
    int Spilled() const {
        const desktop::Framebuffer screen = desktop::GetFramebuffer(form_->Window());
        int count = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                bool inside = false;
                for (host::Control* control : form_->Controls()) {
                    inside =
                        inside || (IsWindowVisible(control->Window()) && PtInRect(PlaceOf(control), {x, y}));
                }
                count += !inside && screen.pixels[y * screen.width + x] != 0xC0C0C0;
            }
        }
        return count;
    }

    // The pixels of two controls of one size are the same.
    bool LookAlike(host::Control* a, host::Control* b) const {
        const RECT place = PlaceOf(a);
        for (int y = 0; y < Height(place); ++y) {
            for (int x = 0; x < Width(place); ++x) {
                if (Pixel(a, x, y) != Pixel(b, x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // The text's extent in the control's font, and its line height.
    static SIZE Extent(host::Control* control, const std::string& text) {
        const HDC dc = GetDC(control->Window());
        const HFONT font{static_cast<WORD>(SendMessage(control->Window(), WM_GETFONT, 0, 0))};
        const HFONT old = SelectObject(dc, font);
        const SIZE extent = GetTextExtent(dc, text.c_str(), static_cast<int>(text.size()));
        SelectObject(dc, old);
        ReleaseDC(control->Window(), dc);
        return extent;
    }

    // Where the platform's glyphs of a text, drawn at (0, 0) in the control's font, leave ink.
    static RECT InkAtOrigin(host::Control* control, const std::string& text) {
        const SIZE extent = Extent(control, text);
        const HDC screen = GetDC(control->Window());
        const HDC dc = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, extent.cx, extent.cy);
        const HBITMAP oldBitmap = SelectObject(dc, bitmap);
        const HFONT font{static_cast<WORD>(SendMessage(control->Window(), WM_GETFONT, 0, 0))};
        const HFONT oldFont = SelectObject(dc, font);
        PatBlt(dc, 0, 0, extent.cx, extent.cy, WHITENESS);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kBlack);
        TextOut(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
        RECT ink{extent.cx, extent.cy, 0, 0};
        for (int y = 0; y < extent.cy; ++y) {
            for (int x = 0; x < extent.cx; ++x) {
                if (GetPixel(dc, x, y) == kBlack) {
                    ink = {std::min<int>(ink.left, x), std::min<int>(ink.top, y),
                           std::max<int>(ink.right, x + 1), std::max<int>(ink.bottom, y + 1)};
                }
            }
        }
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ReleaseDC(control->Window(), screen);
        return ink;
    }

    static RECT Offset(RECT rect, int dx, int dy) {
        return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
    }

    static TEXTMETRIC Metrics(host::Control* control) {
        const HDC dc = GetDC(control->Window());
        const HFONT font{static_cast<WORD>(SendMessage(control->Window(), WM_GETFONT, 0, 0))};
        const HFONT old = SelectObject(dc, font);
        TEXTMETRIC metrics;
        GetTextMetrics(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(control->Window(), dc);
        return metrics;
    }

    static bool Within(RECT inner, RECT outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
               inner.bottom <= outer.bottom && inner.right > inner.left;
    }

    struct Box {
        std::string caption;
        std::string text;
        UINT type;
    };
    std::vector<Box> TakeBoxes() { return std::exchange(boxes_, {}); }

    host::Form* form_ = nullptr; // the form opened last

private:
    std::vector<Box> boxes_;
};
