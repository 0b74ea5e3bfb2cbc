// The file list and the file and drive combo box, through the host: listing a folder grows with the
// number of its files, also when their long names begin alike and so share the start of their aliases.
// Making a list's window again costs the same however often it was made before.
#include "host/host.h"

#include "platform/desktop.h"
#include "platform/dos.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// A folder of files as drive C: short names, or long ones that begin alike.
class Folder {
public:
    Folder(int files, bool longNames)
        : root_(std::filesystem::temp_directory_path() / ("bench-files-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        for (int i = 0; i < files; ++i) {
            char name[80];
            std::snprintf(name, sizeof name,
                          longNames ? "Quarterly report of the northern region %05d.txt" : "F%07d.TXT", i);
            std::ofstream(root_ / name) << "x";
        }
        std::string error;
        if (!MapDrive('C', root_, DriveKind::Hard, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
    }
    ~Folder() {
        UnmapAllDrives();
        std::filesystem::remove_all(root_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

private:
    std::filesystem::path root_;
};

// A running form with one control of the class in its files mode.
class FileForm {
public:
    FileForm(const char* library, const char* className)
        : host_(std::make_unique<host::Host>(host::Options{.mode = host::Mode::Run})) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("bench-" + std::to_string(getpid()) + ".frm");
        std::ofstream(file)
            << "Begin Form Bench\n   Width = 300\n   Height = 400\n   Begin " << className
            << " List1\n      Left = 10\n      Top = 10\n      Width = 200\n      Height = 200\n"
               "      DataType = 0\n      InValue = \"c:\\\"\n   End\nEnd\n";
        host::Failure failure;
        if (host_->Load(library, &failure) != nullptr) {
            form_ = host_->OpenForm(file, &failure);
        }
        std::filesystem::remove(file);
        control_ = form_ != nullptr ? form_->Find("List1") : nullptr;
        if (control_ == nullptr) {
            std::fprintf(stderr, "%s\n", failure.Message().c_str());
            std::abort();
        }
    }

    void List() {
        host::Failure failure;
        control_->Set("InValue", host::Value::Text("c:\\*.*"), &failure);
        desktop::Settle();
    }

    // Sort set at run time makes the window again.
    void Resort() {
        host::Failure failure;
        sorted_ = !sorted_;
        control_->Set("Sort", host::Value::Boolean(sorted_), &failure);
        desktop::Settle();
    }

private:
    bool sorted_ = true;
    std::unique_ptr<host::Host> host_;
    host::Form* form_ = nullptr;
    host::Control* control_ = nullptr;
};

template <bool kLongNames>
void Listing(benchmark::State& state, const char* library, const char* className) {
    const auto files = static_cast<int>(state.range(0));
    const Folder folder(files, kLongNames);
    FileForm form(library, className);
    for (auto _ : state) {
        form.List();
    }
    state.SetComplexityN(files);
}

void FileListShortNames(benchmark::State& state) {
    Listing<false>(state, "DUNSKEL", "QyFList");
}
void FileListLongNames(benchmark::State& state) {
    Listing<true>(state, "DUNSKEL", "QyFList");
}
void FileComboLongNames(benchmark::State& state) {
    Listing<true>(state, "GADWELK", "QyFCombo");
}

// After as many re-creations as the argument.
void FileListMadeAgain(benchmark::State& state) {
    const Folder folder(10, false);
    FileForm form("DUNSKEL", "QyFList");
    for (int64_t i = 0; i < state.range(0); ++i) {
        form.Resort();
    }
    for (auto _ : state) {
        form.Resort();
    }
}

BENCHMARK(FileListShortNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FileListLongNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FileComboLongNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(FileListMadeAgain)->Arg(0)->Arg(5000);

} // namespace
