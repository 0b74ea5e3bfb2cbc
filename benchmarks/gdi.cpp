// The drawing that every paint leans on: fills, blits and text on a form-sized bitmap.
#include "platform/gdi.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

class Canvas {
public:
    Canvas() : dc_(CreateCompatibleDC({})), bitmap_(CreateCompatibleBitmap(dc_, kWidth, kHeight)) {
        previous_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    operator HDC() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HBITMAP previous_;
};

void FillSolid(benchmark::State& state) {
    Canvas dc;
    const HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    const RECT all{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        FillRect(dc, &all, brush);
    }
    DeleteObject(brush);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(FillSolid);

void FillPattern(benchmark::State& state) {
    Canvas dc;
    const BYTE checker[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    const HBITMAP bits = CreateBitmap(8, 8, 1, 1, checker);
    const HBRUSH brush = CreatePatternBrush(bits);
    DeleteObject(bits);
    const RECT all{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        FillRect(dc, &all, brush);
    }
    DeleteObject(brush);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(FillPattern);

void Blit(benchmark::State& state) {
    Canvas destination;
    Canvas source;
    const auto rop = static_cast<DWORD>(state.range(0));
    for (auto _ : state) {
        BitBlt(destination, 0, 0, kWidth, kHeight, source, 0, 0, rop);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(Blit)->Arg(SRCCOPY)->Arg(SRCAND)->Arg(0x00E20746); // the last one has no fast path

void Stretch(benchmark::State& state) {
    Canvas destination;
    Canvas source;
    for (auto _ : state) {
        StretchBlt(destination, 0, 0, kWidth, kHeight, source, 0, 0, kWidth / 3, kHeight / 3, SRCCOPY);
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(Stretch);

void Text(benchmark::State& state) {
    Canvas dc;
    const char* line = "The quick brown fox jumps over the lazy dog";
    for (auto _ : state) {
        TextOut(dc, 4, 4, line, -1);
    }
    state.SetItemsProcessed(state.iterations() * 43);
}
BENCHMARK(Text);

void WrappedText(benchmark::State& state) {
    Canvas dc;
    const char* text = "A caption long enough to wrap over several lines of a label, with &prefix and\ttab.";
    for (auto _ : state) {
        RECT rect{0, 0, 120, kHeight};
        DrawText(dc, text, -1, &rect, DT_WORDBREAK | DT_CENTER | DT_EXPANDTABS);
    }
}
BENCHMARK(WrappedText);

} // namespace
