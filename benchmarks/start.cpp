// From the program's start to the first frame of a form with every control on it: reading the form
// and the script, loading each library, painting, and writing the snapshot. An empty form beside it
// shows what the program costs before any control.
#include "benchmarks/program_run.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void StartToFirstFrame(benchmark::State& state, const std::string& form) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string snapshot = (folder / ("quillory-start-" + std::to_string(getpid()) + ".png")).string();
    const std::string script = (folder / ("quillory-start-" + std::to_string(getpid()) + ".txt")).string();
    std::ofstream(script) << "snapshot \"" << snapshot << "\"\n";
    // The program's own processor time beside the real time, which a busy machine stretches.
    double seconds = 0;
    for (auto _ : state) {
        if (!bench::RunProgram(form, script, state.range(0) != 0, "/dev/null", &seconds)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    state.counters["processor_ms"] = benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
    std::filesystem::remove(script);
    std::filesystem::remove(snapshot);
}
// 0 at run time, 1 at design time, where every control shows.
BENCHMARK_CAPTURE(StartToFirstFrame, every_control, BENCHMARK_FOLDER "/every_control.frm")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(StartToFirstFrame, empty_form, BENCHMARK_FOLDER "/empty.frm")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
