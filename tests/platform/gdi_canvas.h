// A memory DC on a white colour bitmap, and the census checked after each test.
#pragma once

#include "platform/census.h"
#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

constexpr COLORREF kWhiteColor = RGB(255, 255, 255);
constexpr COLORREF kBlackColor = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Nothing alive, nothing misused: every test leaves the ground as it found it.
class GdiTest : public ::testing::Test {
protected:
    void SetUp() override { TakeMisuses(); }
    void TearDown() override {
        EXPECT_EQ(LiveObjects(), std::vector<std::string>{});
        EXPECT_EQ(TakeMisuses(), std::vector<std::string>{});
    }
};

class Drawing : public GdiTest {
protected:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;

    void SetUp() override {
        GdiTest::SetUp();
        dc = CreateCompatibleDC({});
        bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
        previous = SelectObject(dc, bitmap);
        Clear();
    }
    void TearDown() override {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
        GdiTest::TearDown();
    }

    void Clear(COLORREF color = kWhiteColor) {
        const HBRUSH brush = CreateSolidBrush(color);
        const RECT all{0, 0, kWidth, kHeight};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
    }
    COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
    // The pixels of a row or a column that are not white, as a picture: '#' ink, '.' white.
    std::string Row(int y, int from = 0, int to = kWidth) const {
        std::string row;
        for (int x = from; x < to; ++x) {
            row += At(x, y) == kWhiteColor ? '.' : '#';
        }
        return row;
    }
    std::string Column(int x, int from = 0, int to = kHeight) const {
        std::string column;
        for (int y = from; y < to; ++y) {
            column += At(x, y) == kWhiteColor ? '.' : '#';
        }
        return column;
    }
    // The smallest rectangle holding every pixel that is not white; empty when there is none.
    RECT Ink() const {
        RECT ink{kWidth, kHeight, 0, 0};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (At(x, y) != kWhiteColor) {
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
                }
            }
        }
        return IsRectEmpty(ink) ? RECT{} : ink;
    }
    int Count(COLORREF color) const {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                count += At(x, y) == color;
            }
        }
        return count;
    }

    HDC dc;
    HBITMAP bitmap;
    HBITMAP previous;
};

// Selects an object for a scope and puts the previous one back.
template <class H>
class Selected {
public:
    Selected(HDC dc, H object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
    ~Selected() {
        SelectObject(dc_, previous_);
        DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    H object_;
    H previous_;
};
