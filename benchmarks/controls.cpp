// The controls as a user meets them: loaded through the host on a form, every change painted and
// settled. The scrolled list frame is set against a plain fill of the same pixels, a ratio that holds
// on any machine.
#include "host/host.h"
#include "tests/support/form_text.h"
#include "tests/support/picture_files.h"

#include "platform/classes.h"
#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/user.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kListWidth = 300;
constexpr int kListHeight = 220;

// A scratch folder for forms and pictures, gone when the benchmark ends.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ~Scratch() {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // A 24-bit picture file with a band of a second colour, so that it is no plain fill.
    std::filesystem::path Picture(const std::string& name, int width, int height, COLORREF colour) const {
        return Write(name, pictures::Bitmap(width, height, [=](int, int y) {
                         return pictures::FromColorref(y == (height - 1) / 2 ? RGB(255, 255, 255) : colour);
                     }));
    }

private:
    std::filesystem::path folder_;
};

// One run-time form of one control, opened from a file as the program opens it.
class OneControl {
public:
    OneControl(const Scratch& scratch, const char* className, RECT place, const std::string& lines) {
        desktop::Reset();
        host_ = std::make_unique<host::Host>(host::Options{.mode = host::Mode::Run});
        const std::string text = form_text::Form("Sheet", place.right + 20, place.bottom + 20,
                                                 form_text::Control(className, "One", place, lines));
        host::Failure failure;
        form_ = host_->OpenForm(scratch.Write("one.frm", text), &failure);
        if (form_ != nullptr) {
            control_ = form_->Find("One");
            form_->Focus(control_, nullptr);
        } else {
            error_ = failure.Message();
        }
        desktop::Settle();
    }
    ~OneControl() {
        host_.reset();
        desktop::Reset();
    }
    OneControl(const OneControl&) = delete;
    OneControl& operator=(const OneControl&) = delete;

    host::Control* Control() const { return control_; }
    const std::string& Error() const { return error_; }

private:
    std::unique_ptr<host::Host> host_;
    host::Form* form_ = nullptr;
    host::Control* control_ = nullptr;
    std::string error_;
};

// A key typed into a numeric field: validated, drawn, the caret moved. A rejected key follows, so
// that the text neither grows nor empties.
void ValidatedKeystroke(benchmark::State& state) {
    Scratch scratch;
    OneControl form(scratch, "QyEdit", {10, 10, 210, 34}, "      DataType = 3\n      Text = \"12.5\"\n");
    if (form.Control() == nullptr) {
        state.SkipWithError(form.Error().c_str());
        return;
    }
    for (auto _ : state) {
        desktop::Type("7");
        desktop::Settle();
        desktop::KeyDown(VK_BACK);
        desktop::KeyUp(VK_BACK);
        desktop::Settle();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(ValidatedKeystroke);

// The gauge moved a step and repainted with its rate written over the bar, as a running program
// shows a change: by Refresh.
void ProgressBarWithText(benchmark::State& state) {
    Scratch scratch;
    OneControl form(scratch, "QyGauge", {10, 10, 210, 34}, "      ShowTheRate = -1\n      Maximum = 100\n");
    if (form.Control() == nullptr) {
        state.SkipWithError(form.Error().c_str());
        return;
    }
    host::Failure failure;
    int value = 0;
    for (auto _ : state) {
        if (!form.Control()->Set("Value", host::Value::Real(value), &failure) ||
            !form.Control()->Call("Refresh", {}, &failure)) {
            state.SkipWithError(failure.Message().c_str());
            break;
        }
        desktop::Settle();
        value = (value + 1) % 101;
    }
}
BENCHMARK(ProgressBarWithText);

// Names in no order, alike in their beginnings; each names one of the list's pictures.
std::vector<std::string> Items(int count) {
    std::mt19937 random(count);
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) {
        char item[48];
        std::snprintf(item, sizeof item, "Bitmap %08u;%d", static_cast<unsigned>(random()), i % 4 + 1);
        items.push_back(item);
    }
    return items;
}

std::string PictureLines(const Scratch& scratch) {
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255), RGB(128, 0, 128)};
    std::string lines;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Bitmap0" + std::to_string(i + 1);
        lines +=
            "      " + name + " = \"" + scratch.Picture(name + ".bmp", 18, 16, colours[i]).string() + "\"\n";
    }
    return lines;
}

class PictureList {
public:
    explicit PictureList(const Scratch& scratch)
        : form_(scratch, "QyList", {10, 10, 10 + kListWidth, 10 + kListHeight},
                "      DataType = 2\n      Sort = -1\n" + PictureLines(scratch)) {}

    host::Control* Control() const { return form_.Control(); }
    const std::string& Error() const { return form_.Error(); }

    bool Add(const std::string& item) {
        const host::Value argument = host::Value::Text(item);
        host::Failure failure;
        return form_.Control()->Call("AddItem", {&argument, 1}, &failure);
    }

private:
    OneControl form_;
};

// A list of pictures and text scrolled by a line, down and up in turn, each frame drawn.
void ScrolledListFrame(benchmark::State& state) {
    Scratch scratch;
    PictureList list(scratch);
    if (list.Control() == nullptr) {
        state.SkipWithError(list.Error().c_str());
        return;
    }
    for (const std::string& item : Items(200)) {
        list.Add(item);
    }
    const HWND window = list.Control()->Window();
    SendMessage(window, LB_SETTOPINDEX, 100, 0);
    desktop::Settle();
    WPARAM code = SB_LINEDOWN;
    for (auto _ : state) {
        SendMessage(window, WM_VSCROLL, code, 0);
        desktop::Settle();
        code = code == SB_LINEDOWN ? SB_LINEUP : SB_LINEDOWN;
    }
    state.SetItemsProcessed(state.iterations() * kListWidth * kListHeight);
}
BENCHMARK(ScrolledListFrame);

// The same pixels as the list's frame, filled with one colour on a window of the same size.
void PlainFillOfAListFrame(benchmark::State& state) {
    Scratch scratch;
    OneControl form(scratch, "QyList", {10, 10, 10 + kListWidth, 10 + kListHeight}, "");
    if (form.Control() == nullptr) {
        state.SkipWithError(form.Error().c_str());
        return;
    }
    const HWND window = form.Control()->Window();
    const HBRUSH brush = CreateSolidBrush(RGB(192, 192, 192));
    const RECT all{0, 0, kListWidth, kListHeight};
    for (auto _ : state) {
        const HDC dc = GetDC(window);
        FillRect(dc, &all, brush);
        ReleaseDC(window, dc);
    }
    DeleteObject(brush);
    state.SetItemsProcessed(state.iterations() * kListWidth * kListHeight);
}
BENCHMARK(PlainFillOfAListFrame);

// Items added one at a time to a sorted list of pictures, each addition painted before the next.
void SortedInsertionsEachPainted(benchmark::State& state) {
    const std::vector<std::string> items = Items(static_cast<int>(state.range(0)));
    Scratch scratch;
    for (auto _ : state) {
        state.PauseTiming();
        {
            PictureList list(scratch);
            if (list.Control() == nullptr) {
                state.SkipWithError(list.Error().c_str());
                return;
            }
            state.ResumeTiming();
            for (const std::string& item : items) {
                list.Add(item);
                desktop::Settle();
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(SortedInsertionsEachPainted)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
