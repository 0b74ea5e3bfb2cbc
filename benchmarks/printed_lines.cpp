// A script's keystrokes into a validated field, each raising its events, every event a printed line:
// the program's own processor time, its lines written to a file as a redirection would.
#include "benchmarks/program_run.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Focus, then "1234" and four Backspaces, `rounds` times: eight keys a round, five lines a key. The field
// alone on its form, and among a control of every kind, which settling and painting pass by.
void KeystrokesPrinted(benchmark::State& state, const char* form, const char* field) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string stem = (folder / ("quillory-keys-" + std::to_string(getpid()))).string();
    {
        std::ofstream script(stem + ".txt");
        script << "focus " << field << "\n";
        for (int round = 0; round < state.range(0); ++round) {
            script << "type \"1234\"\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";
        }
    }
    double seconds = 0;
    for (auto _ : state) {
        if (!bench::RunProgram(form, stem + ".txt", false, stem + ".out", &seconds)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    state.counters["processor_ms"] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
    std::filesystem::remove(stem + ".txt");
    std::filesystem::remove(stem + ".out");
}
BENCHMARK_CAPTURE(KeystrokesPrinted, one_field, BENCHMARK_FOLDER "/keys.frm", "Field")
    ->Arg(2500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(KeystrokesPrinted, every_control, BENCHMARK_FOLDER "/every_control.frm", "Edit1")
    ->Arg(2500)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
