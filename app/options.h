// The command line: `quillory run FORM ...`, `quillory describe LIBRARY`, --help, --version.
#pragma once

#include "platform/dos.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Drive {
    char letter = 'C';
    std::filesystem::path folder;
    DriveKind kind = DriveKind::Hard;
};

struct Options {
    enum class Action { None, Run, Describe };

    Action action = Action::None; // None: help or the version was printed
    std::filesystem::path form;
    bool design = false;
    bool headless = false;
    std::optional<std::string> script; // a file, or "-" for standard input
    std::vector<Drive> drives;
    int windowsMajor = 3;
    int windowsMinor = 10;
    std::string library;
};

// Exit status of a usage error, after its message went to standard error.
constexpr int kUsageError = 2;

// Reads the arguments; prints help, the version or what is wrong. Answers the status to end with,
// or -1 to go on.
int ParseOptions(int argc, const char* const* argv, Options* options);

// "C=/srv/dos:floppy"; false with the reason.
bool ParseDrive(const std::string& text, Drive* drive, std::string* error);

// Where C: lives when no --drive names it: quillory/c under the XDG data folder; none while neither
// XDG_DATA_HOME nor HOME names a folder.
std::optional<std::filesystem::path> DefaultDriveC();

} // namespace app
