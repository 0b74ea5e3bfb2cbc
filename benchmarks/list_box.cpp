// The list box's painting, scrolling and hit testing cost the same in a long list as in a short one,
// and a sorted fill grows as n log n.
#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/dos.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kItemHeight = 18;

// The list is owner-drawn, so it asks its parent for the height of an item and for its painting.
// This procedure answers both messages with 1 and leaves the rest to DefWindowProc.
LRESULT FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MEASUREITEM:
        FromLParam<MEASUREITEMSTRUCT>(lParam)->itemHeight = kItemHeight;
        return 1;
    case WM_DRAWITEM: {
        const auto* draw = FromLParam<DRAWITEMSTRUCT>(lParam);
        // A draw asked for because the focus moved is answered without painting, so it costs
        // neither a text lookup nor a fill.
        if (draw->itemAction != ODA_FOCUS) {
            // LB_GETTEXT is given no buffer size, so this array must hold the longest item. Names
            // makes at most 15 characters and the terminator.
            char text[256];
            SendMessage(draw->hwndItem, LB_GETTEXT, static_cast<WPARAM>(draw->itemID), ToLParam(text));
            bool selected = draw->itemState & ODS_SELECTED;
            FillRect(draw->hDC, &draw->rcItem, SysColorBrushRef(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
            TextOut(draw->hDC, draw->rcItem.left + 2, draw->rcItem.top, text, -1);
        }
        return 1;
    }
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

// Texts in no order, alike in their beginnings as file names are.
std::vector<std::string> Names(int count) {
    // Seeding with the count gives the same names for the same count in each run, so timings can
    // be compared.
    std::mt19937 random(count);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[32];
        // Eight is the least number of digits, not the most: 42 gives "Item 00000042", while the
        // largest 32-bit value has ten digits.
        std::snprintf(name, sizeof name, "Item %08u", static_cast<unsigned>(random()));
        names.push_back(name);
    }
    return names;
}

// A form with an owner-drawn, sorted list of variable items, scrolled to its middle.
class Form {
public:
    explicit Form(int items) {
        desktop::Reset();
        WNDCLASS formClass;
        formClass.lpfnWndProc = FormProcedure;
        formClass.hbrBackground = SysColorBrushRef(COLOR_BTNFACE);
        formClass.lpszClassName = "BenchmarkForm";
        RegisterClass(formClass);
        top_ = CreateWindow("BenchmarkForm", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 400, HWND{}, 0,
                            HINSTANCE{}, nullptr);
        list_ = CreateWindow("ListBox", "",
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE |
                                 LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY,
                             10, 10, 200, 360, top_, 1, HINSTANCE{}, nullptr);
        Fill(list_, Names(items));
        // With 30,000 items the top becomes item 15,000, so the benchmarks start with as many
        // items above as below.
        SendMessage(list_, LB_SETTOPINDEX, static_cast<WPARAM>(items / 2), 0);
        desktop::Settle();
    }
    ~Form() {
        // Destroying the form destroys its child list too, so list_ needs no call of its own. The
        // window must go first, because a class cannot be unregistered while a window of it
        // exists.
        DestroyWindow(top_);
        UnregisterClass("BenchmarkForm", HINSTANCE{});
        desktop::Reset();
    }
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    static void Fill(HWND list, const std::vector<std::string>& names) {
        // Redrawing is off while the strings go in, so that the fill measures the sorted insertion
        // and not a repaint after each string.
        SendMessage(list, WM_SETREDRAW, false, 0);
        for (const std::string& name : names) {
            SendMessage(list, LB_ADDSTRING, 0, ToLParam(name.c_str()));
        }
        SendMessage(list, WM_SETREDRAW, true, 0);
    }

    HWND Top() const { return top_; }
    HWND List() const { return list_; }

private:
    HWND top_;
    HWND list_;
};

void ListBoxPainting(benchmark::State& state) {
    Form form(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The whole list is marked for painting anew in each iteration; otherwise Settle would
        // find nothing to paint after the first.
        InvalidateRect(form.List(), nullptr, true);
        desktop::Settle();
    }
}
BENCHMARK(ListBoxPainting)->Arg(100)->Arg(30000);

void ListBoxScrolling(benchmark::State& state) {
    Form form(static_cast<int>(state.range(0)));
    WPARAM code = SB_LINEDOWN;
    for (auto _ : state) {
        SendMessage(form.List(), WM_VSCROLL, code, 0);
        desktop::Settle();
        // Down and up take turns, so the list stays within one line of its middle however many
        // iterations run, and does not come to rest at its end.
        code = code == SB_LINEDOWN ? SB_LINEUP : SB_LINEDOWN;
    }
}
BENCHMARK(ListBoxScrolling)->Arg(100)->Arg(30000);

void ListBoxHitTesting(benchmark::State& state) {
    Form form(static_cast<int>(state.range(0)));
    int y = 20;
    for (auto _ : state) {
        desktop::Mouse(form.Top(), {50, y}, desktop::MouseAction::Down);
        desktop::Mouse(form.Top(), {50, y}, desktop::MouseAction::Up);
        desktop::Settle();
        // The two points are 180 apart, ten items of 18, so successive clicks land on different
        // items and the selection has to move.
        y = y == 20 ? 200 : 20;
    }
}
BENCHMARK(ListBoxHitTesting)->Arg(100)->Arg(30000);

void ListBoxSortedFill(benchmark::State& state) {
    Form form(0);
    std::vector<std::string> names = Names(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Form::Fill(form.List(), names);
        // Emptying the list and settling are untimed, and each iteration starts from an empty
        // list. Without the reset the list would grow with each iteration. From 3,000 to 30,000
        // items, n log n grows about 13 times, a quadratic fill 100 times.
        state.PauseTiming();
        SendMessage(form.List(), LB_RESETCONTENT, 0, 0);
        desktop::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(ListBoxSortedFill)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// A folder of long names that begin alike, listed into the sorted list as the file lists do.
void DirectoryListingIntoAList(benchmark::State& state) {
    // mkdtemp writes the folder's real name over the X's, so the pattern must be a string that can
    // be changed.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillory-listing-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::filesystem::path folder = pattern;
    for (int i = 0; i < state.range(0); ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Quarterly report number %05d.txt", i);
        std::ofstream(folder / name) << "x";
    }
    {
        // The inner block ends the form's life, after the drives are unmapped, before the folder
        // beneath drive C: is deleted.
        Form form(0);
        std::string error;
        MapDrive('C', folder, DriveKind::Hard, &error);
        for (auto _ : state) {
            // DlgDirList changes the path it is given, so the pattern is written afresh for each
            // call.
            char path[16] = "c:\\*.*";
            // The 1 is the list's control number from Form's constructor; the 0 says that no
            // control shows the folder.
            DlgDirList(form.Top(), path, 1, 0, DDL_EXCLUSIVE | DDL_ARCHIVE | DDL_READONLY);
            desktop::Settle();
        }
        UnmapAllDrives();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(DirectoryListingIntoAList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
