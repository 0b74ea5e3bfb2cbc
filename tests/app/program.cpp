/*
 * Runs the built program as a child process inside a test's temporary folder and collects its exit
 * status and output. A Scratch makes the folder, named after the running test; Spawn writes the
 * input there, sends the child's standard streams to files beside it, waits for the child and
 * reads the files back into a Result. Run and RunTogether choose whether standard error gets a
 * file of its own. A Scratch has to be made while a test is running.
 */
#include "program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace program {

bool Available() {
#ifdef QUILLORY_PROGRAM
    return true;
#else
    return false;
#endif
}

const char* Path() {
#ifdef QUILLORY_PROGRAM
    return QUILLORY_PROGRAM;
#else
    return "";
#endif
}

Scratch::Scratch() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() / ("quillory-" + std::string(test->test_suite_name()) +
                                                      "-" + test->name() + "-" + std::to_string(getpid()));
    // The path depends only on the test and the process, so a second Scratch in one test takes
    // over the first one's folder and empties it.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

Scratch::~Scratch() {
    // With an error code a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path Scratch::Write(const std::string& name, const std::string& text) const {
    auto file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string Scratch::Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream text;
    // A file that cannot be opened reads as an empty string.
    text << in.rdbuf();
    return text.str();
}

namespace {

Result Spawn(const std::vector<std::string>& arguments, const Scratch& scratch, const std::string& input,
             const std::vector<std::string>& unset, bool together) {
    const auto in = scratch.Write(".stdin", input);
    const auto out = scratch.Path() / ".stdout";
    const auto err = scratch.Path() / ".stderr";

    // The child gets this list in place of the test's own environment; only the sanitizer options
    // are copied over, so it has no DISPLAY.
    std::vector<std::string> environment = {"XDG_DATA_HOME=" + (scratch.Path() / ".data").string(),
                                            "HOME=" + scratch.Path().string(), "PATH=/usr/bin:/bin"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).starts_with("ASAN_OPTIONS=") ||
            std::string_view(*variable).starts_with("UBSAN_OPTIONS=")) {
            environment.emplace_back(*variable);
        }
    }
    std::erase_if(environment, [&](const std::string& variable) {
        return std::any_of(unset.begin(), unset.end(),
                           [&](const std::string& name) { return variable.starts_with(name + "="); });
    });
    // argv and envp hold pointers into `arguments` and `environment`, which must not change until
    // the spawn.
    std::vector<char*> argv = {const_cast<char*>(Path())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Descriptor 1 must already be open on its file, as 2 becomes a copy of it.
    if (together) {
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addchdir_np(&actions, scratch.Path().c_str());
    Result result;
    pid_t child = 0;
    if (posix_spawn(&child, Path(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by signal 11 gives 139; one that was not started leaves -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = scratch.Read(".stdout");
    result.err = together ? "" : scratch.Read(".stderr");
    return result;
}

} // namespace

Result Run(const std::vector<std::string>& arguments, const Scratch& scratch, const std::string& input,
           const std::vector<std::string>& unset) {
    return Spawn(arguments, scratch, input, unset, false);
}

Result RunTogether(const std::vector<std::string>& arguments, const Scratch& scratch,
                   const std::string& input) {
    return Spawn(arguments, scratch, input, {}, true);
}

} // namespace program
