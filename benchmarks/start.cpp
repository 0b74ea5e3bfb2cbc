// From the program's start to the first frame of a form with every control on it: reading the form
// and the script, loading each library, painting, and writing the snapshot. An empty form beside it
// shows what the program costs before any control.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the program headless over the form, at run time or at design time, until it exits; adds the
// processor time it took, user and system, to `seconds`.
bool RunOnce(const std::string& formFile, const std::string& script, bool design, double* seconds) {
    std::string program = QUILLORY_PROGRAM;
    std::string run = "run";
    std::string form = formFile;
    std::string designFlag = "--design";
    std::string headless = "--headless";
    std::string scriptFlag = "--script";
    std::string scriptFile = script;
    char* argv[] = {program.data(),
                    run.data(),
                    form.data(),
                    headless.data(),
                    scriptFlag.data(),
                    scriptFile.data(),
                    design ? designFlag.data() : nullptr,
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || wait4(child, &status, 0, &usage) != child) {
        return false;
    }
    const auto inSeconds = [](const timeval& time) { return double(time.tv_sec) + time.tv_usec / 1e6; };
    *seconds += inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartToFirstFrame(benchmark::State& state, const std::string& form) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string snapshot = (folder / ("quillory-start-" + std::to_string(getpid()) + ".png")).string();
    const std::string script = (folder / ("quillory-start-" + std::to_string(getpid()) + ".txt")).string();
    std::ofstream(script) << "snapshot \"" << snapshot << "\"\n";
    // The program's own processor time beside the real time, which a busy machine stretches.
    double seconds = 0;
    for (auto _ : state) {
        if (!RunOnce(form, script, state.range(0) != 0, &seconds)) {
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
