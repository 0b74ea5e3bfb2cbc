// The picture list and the tabbed picture list, through the host: painting, scrolling and hit testing
// cost the same in a long list as in a short one, and filling a sorted list with AddItem grows as
// n log n. Moving the selection far, as a program does, scrolls pictures with a transparent key.
#include "host/host.h"
#include "tests/support/picture_files.h"

#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/user.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Texts and pictures in no order.
std::vector<host::Value> Items(int count) {
    std::mt19937 random(static_cast<unsigned>(count));
    std::vector<host::Value> items;
    for (int i = 0; i < count; ++i) {
        char text[40];
        // Item 131 ends in a tab and "31;12", from 131 % 100 and 131 % 30 + 1. The first number
        // runs from 0 to 99, the second from 1 to 30.
        std::snprintf(text, sizeof text, "%08u\t%d;%d", static_cast<unsigned>(random()), i % 100, i % 30 + 1);
        items.push_back(host::Value::Text(text));
    }
    return items;
}

// A running form with one list of the given items, scrolled to its middle; with `picture`, its items
// show a picture with a magenta key.
class ListForm {
public:
    // Writes a form file, loads the library that holds the list's class, opens the form, then
    // fills and scrolls the list. The library has to come before the form that names its class.
    // Any failure ends the whole benchmark program.
    ListForm(const char* library, const char* className, int items, bool picture = false)
        : host_(std::make_unique<host::Host>(host::Options{.mode = host::Mode::Run})) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        // The process number keeps two benchmark runs at the same time from writing each other's
        // files.
        const std::string stem = "bench-" + std::to_string(getpid());
        const std::filesystem::path file = folder / (stem + ".frm");
        const std::filesystem::path bitmap = folder / (stem + ".bmp");
        if (picture) {
            // The middle 8 by 8 pixels, 4 to 11 each way, are the key colour. Around them the low
            // byte rises with x, and at x = 15 reaches 0x80 + 120 = 0xF8, so it does not carry
            // into the next byte.
            std::ofstream(bitmap, std::ios::binary) << pictures::Bitmap(16, 16, [](int x, int y) {
                return x > 3 && x < 12 && y > 3 && y < 12 ? 0xFF00FFu : 0x008080u + std::uint32_t(x * 8);
            });
        }
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when OpenForm reads it. The form names the bitmap without its folder, as both lie in the
        // same one.
        std::ofstream(file) << "Begin Form Bench\n   Width = 300\n   Height = 400\n   Begin " << className
                            << " List1\n      Left = 10\n      Top = 10\n      Width = 200\n"
                               "      Height = 360\n      ItemHeight = 18\n      Sort = True\n"
                            << (picture ? "      Bitmap01 = \"" + bitmap.filename().string() + "\"\n" : "")
                            << "   End\nEnd\n";
        host::Failure failure;
        if (host_->Load(library, &failure) != nullptr) {
            form_ = host_->OpenForm(file, &failure);
        }
        // The files go before the check below, because abort runs no destructors and would leave
        // them behind.
        std::filesystem::remove(file);
        std::filesystem::remove(bitmap);
        list_ = form_ != nullptr ? form_->Find("List1") : nullptr;
        if (list_ == nullptr) {
            std::fprintf(stderr, "%s\n", failure.Message().c_str());
            std::abort();
        }
        Fill(Items(items));
        SendMessage(list_->Window(), LB_SETTOPINDEX, static_cast<WPARAM>(items / 2), 0);
        desktop::Settle();
    }

    void Fill(const std::vector<host::Value>& items) {
        host::Failure failure;
        // Each item is passed as a list of one argument that points at the item itself, so no copy
        // is made here.
        for (const host::Value& item : items) {
            list_->Call("AddItem", std::span(&item, 1), &failure);
        }
    }
    void Empty() {
        host::Failure failure;
        // RemoveItem with -1 clears the list in one call instead of one call for each item.
        const host::Value all = host::Value::Number(-1);
        list_->Call("RemoveItem", std::span(&all, 1), &failure);
        desktop::Settle();
    }

    void Select(int index) {
        host::Failure failure;
        list_->Set("SetSel", host::Value::Number(index), &failure);
        // Settling here puts the scrolling and painting that the new selection causes inside the
        // timed step.
        desktop::Settle();
    }

    HWND Form() const { return form_->Window(); }
    HWND List() const { return list_->Window(); }

private:
    // The host owns the form and the list; the two pointers below are borrowed from it and must
    // not be used once it is gone.
    std::unique_ptr<host::Host> host_;
    host::Form* form_ = nullptr;
    host::Control* list_ = nullptr;
};

struct Kind {
    const char* library;
    const char* className;
};
// The benchmarks choose a row by their argument, 0 or 1, so a new kind also needs its index in
// their argument lists.
constexpr Kind kKinds[] = {{"LOTHRIM", "QyList"}, {"LOTHRIM2", "QyTabList"}};

void PictureListPainting(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(1)];
    ListForm form(kind.library, kind.className, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        InvalidateRect(form.List(), nullptr, true);
        desktop::Settle();
    }
}
// The product gives four runs: 100 and 30,000 items, each for both kinds of list.
BENCHMARK(PictureListPainting)->ArgsProduct({{100, 30000}, {0, 1}});

void PictureListScrolling(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(1)];
    ListForm form(kind.library, kind.className, static_cast<int>(state.range(0)));
    WPARAM code = SB_LINEDOWN;
    for (auto _ : state) {
        SendMessage(form.List(), WM_VSCROLL, code, 0);
        desktop::Settle();
        // Reversing each time keeps the list about its middle, so each message has a line to
        // scroll.
        code = code == SB_LINEDOWN ? SB_LINEUP : SB_LINEDOWN;
    }
}
BENCHMARK(PictureListScrolling)->ArgsProduct({{100, 30000}, {0, 1}});

void PictureListHitTesting(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(1)];
    ListForm form(kind.library, kind.className, static_cast<int>(state.range(0)));
    // Both heights lie within the list, which spans 10 to 370 on the form, and are more than nine
    // items of 18 apart, so each click changes the selection.
    int y = 30;
    for (auto _ : state) {
        desktop::Mouse(form.Form(), {50, y}, desktop::MouseAction::Down);
        desktop::Mouse(form.Form(), {50, y}, desktop::MouseAction::Up);
        desktop::Settle();
        y = y == 30 ? 200 : 30;
    }
}
BENCHMARK(PictureListHitTesting)->ArgsProduct({{100, 30000}, {0, 1}});

// 37 items on at each step, past the page, so that the list is drawn whole every time.
void PictureListSelectionMoves(benchmark::State& state) {
    const Kind& kind = kKinds[state.range(0)];
    ListForm form(kind.library, kind.className, 1000, true);
    int index = 0;
    for (auto _ : state) {
        // A page holds about 360 / 18 = 20 items, fewer than the 37 stepped over. As 37 and 1000
        // share no factor, all 1000 indexes come up before one repeats: after 999 comes 1036 %
        // 1000 = 36.
        index = (index + 37) % 1000;
        form.Select(index);
    }
}
BENCHMARK(PictureListSelectionMoves)->Arg(0)->Arg(1);

void PictureListSortedFill(benchmark::State& state) {
    ListForm form("LOTHRIM", "QyList", 0);
    const std::vector<host::Value> items = Items(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form.Fill(items);
        state.PauseTiming();
        // Empty also settles, so work that the fill left pending falls in the pause, and the next
        // fill starts from an empty list.
        form.Empty();
        state.ResumeTiming();
    }
}
BENCHMARK(PictureListSortedFill)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
