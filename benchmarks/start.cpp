// From the program's start to the first frame of a form with every control on it: reading the form
// and the script, loading each library, painting, and writing the snapshot.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the program headless over the form, at run time or at design time, until it exits.
bool RunOnce(const std::string& script, bool design) {
    std::string program = QUILLORY_PROGRAM;
    std::string run = "run";
    std::string form = BENCHMARK_FOLDER "/every_control.frm";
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
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void StartToFirstFrame(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string snapshot = (folder / ("quillory-start-" + std::to_string(getpid()) + ".png")).string();
    const std::string script = (folder / ("quillory-start-" + std::to_string(getpid()) + ".txt")).string();
    std::ofstream(script) << "snapshot \"" << snapshot << "\"\n";
    for (auto _ : state) {
        if (!RunOnce(script, state.range(0) != 0)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    std::filesystem::remove(script);
    std::filesystem::remove(snapshot);
}
// 0 at run time, 1 at design time, where every control shows.
BENCHMARK(StartToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
