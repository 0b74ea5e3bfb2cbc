// Runs the quillory program headless, as a person or another program would, and counts its own
// processor time: user and system, which a busy machine does not stretch as it does the real time.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

// Runs `quillory run FORM --headless --script SCRIPT`, with `design` at design time, its standard
// output written to `output`, until it exits; adds its processor time to `seconds`.
inline bool RunProgram(const std::string& form, const std::string& script, bool design,
                       const std::string& output, double* seconds) {
    std::vector<std::string> arguments = {QUILLORY_PROGRAM, "run", form, "--headless", "--script", script};
    if (design) {
        arguments.emplace_back("--design");
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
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

} // namespace bench
