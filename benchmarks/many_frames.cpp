// Forms of many frames, side by side in a grid and nested one inside the other: loading (reading,
// creating, showing and painting), closing, and saving at design time. The time per frame should
// stay about the same from the small form to the large one.
#include "host/host.h"

#include "platform/desktop.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

enum Shape { kSideBySide = 0, kNested = 1 };

std::string FrameLines(int index, int left, int top, int width, int height) {
    return "Begin Frame P" + std::to_string(index) + "\nLeft = " + std::to_string(left) +
           "\nTop = " + std::to_string(top) + "\nWidth = " + std::to_string(width) +
           "\nHeight = " + std::to_string(height) + "\n";
}

// A grid of 100 columns, or each frame inside the one before.
std::string FormText(Shape shape, int frames) {
    constexpr int kColumns = 100;
    constexpr int kCellWidth = 30;
    constexpr int kCellHeight = 20;
    std::string text;
    if (shape == kSideBySide) {
        const int rows = (frames + kColumns - 1) / kColumns;
        text = "Begin Form Many\nWidth = " + std::to_string(kColumns * kCellWidth) +
               "\nHeight = " + std::to_string(rows * kCellHeight) + "\n";
        for (int i = 0; i < frames; ++i) {
            text += FrameLines(i, i % kColumns * kCellWidth, i / kColumns * kCellHeight, kCellWidth - 2,
                               kCellHeight - 2) +
                    "End\n";
        }
    } else {
        // Each of a new control's size and place, so that the deep ones lie clipped away inside the
        // others and the painting measured is the windows', not the pixels'.
        text = "Begin Form Many\n";
        for (int i = 0; i < frames; ++i) {
            text += "Begin Frame P" + std::to_string(i) + "\n";
        }
        for (int i = 0; i < frames; ++i) {
            text += "End\n";
        }
    }
    return text + "End\n";
}

// The form's file in a scratch folder, gone with it.
class FormFile {
public:
    FormFile(Shape shape, int frames) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillory-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            std::ofstream(Path(), std::ios::binary) << FormText(shape, frames);
        }
    }
    ~FormFile() {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }
    FormFile(const FormFile&) = delete;
    FormFile& operator=(const FormFile&) = delete;

    std::filesystem::path Path() const { return folder_ / "many.frm"; }
    std::filesystem::path Saved() const { return folder_ / "saved.frm"; }

private:
    std::filesystem::path folder_;
};

// The form opened and painted; null, with the benchmark told why, when it cannot be.
host::Form* OpenPainted(host::Host* host, const FormFile& file, benchmark::State* state) {
    host::Failure failure;
    host::Form* form = host->OpenForm(file.Path(), &failure);
    if (form == nullptr) {
        state->SkipWithError(failure.Message().c_str());
        return nullptr;
    }
    desktop::Settle();
    return form;
}

// Opening the form, creating and showing every frame, and painting them; then, untimed, closing it.
void LoadForm(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(1));
    const FormFile file(static_cast<Shape>(state.range(0)), frames);
    desktop::Reset();
    host::Host host({.mode = host::Mode::Design});
    for (auto _ : state) {
        host::Form* form = OpenPainted(&host, file, &state);
        if (form == nullptr) {
            break;
        }
        state.PauseTiming();
        host.CloseForm(form);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

// Closing the painted form, each control destroyed and the form repainting where it was.
void CloseForm(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(1));
    const FormFile file(static_cast<Shape>(state.range(0)), frames);
    desktop::Reset();
    host::Host host({.mode = host::Mode::Design});
    for (auto _ : state) {
        state.PauseTiming();
        host::Form* form = OpenPainted(&host, file, &state);
        if (form == nullptr) {
            break;
        }
        state.ResumeTiming();
        host.CloseForm(form);
        desktop::Settle();
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

void SaveForm(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(1));
    const FormFile file(static_cast<Shape>(state.range(0)), frames);
    desktop::Reset();
    host::Host host({.mode = host::Mode::Design});
    host::Form* form = OpenPainted(&host, file, &state);
    if (form == nullptr) {
        return;
    }
    host::Failure failure;
    for (auto _ : state) {
        if (!form->Save(file.Saved(), &failure)) {
            state.SkipWithError(failure.Message().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

// Side by side (0) 1,000 and 10,000 frames; nested (1) 100 and 1,000 deep, as deep as a form holds.
void FormSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"nested", "frames"})
        ->Args({kSideBySide, 1'000})
        ->Args({kSideBySide, 10'000})
        ->Args({kNested, 100})
        ->Args({kNested, 1'000})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(LoadForm)->Apply(FormSizes);
BENCHMARK(CloseForm)->Apply(FormSizes);
BENCHMARK(SaveForm)->Apply(FormSizes);

} // namespace
