/*
 * Reads the command line into an Options record through CLI11 and settles whether the program goes
 * on. Some values are bound straight to the record; the script, the version and the drives wait in
 * locals until the parse has succeeded and a subcommand is known. Each drive text then passes
 * through ParseDrive and is compared with the drives already taken. DefaultDriveC stands apart
 * from the parse and only works out a path from the environment.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#ifndef QUILLORY_VERSION
#error "the build gives the version"
#endif

namespace app {
namespace {

// The match is exact, so "RAM" is unknown. Without a match kind keeps its value, which ParseDrive
// relies on for its default.
bool KindOf(const std::string& name, DriveKind* kind) {
    static const std::pair<const char*, DriveKind> kKinds[] = {{"hard", DriveKind::Hard},
                                                               {"floppy", DriveKind::Floppy},
                                                               {"ram", DriveKind::Ram},
                                                               {"cdrom", DriveKind::CdRom},
                                                               {"network", DriveKind::Network}};
    for (const auto& [known, value] : kKinds) {
        if (name == known) {
            *kind = value;
            return true;
        }
    }
    return false;
}

} // namespace

// On failure error is set, but drive may already hold a new letter and kind, so the caller must
// drop it.
bool ParseDrive(const std::string& text, Drive* drive, std::string* error) {
    const char letter = text.empty() ? 0 : text[0];
    // The length is tested first, so text[1] is read only when it exists.
    if (text.size() < 3 || text[1] != '=' ||
        !((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
        *error = "--drive wants L=DIR[:KIND], not \"" + text + "\"";
        return false;
    }
    // Clearing bit 0x20 makes an ASCII letter upper case: 'c', 0x63, becomes 'C', 0x43. The search
    // for a repeated drive depends on this single form.
    drive->letter = static_cast<char>(letter & ~0x20);
    std::string folder = text.substr(2);
    drive->kind = DriveKind::Hard;
    // A folder's own name may hold a colon: only a known kind after the last one is a kind.
    const std::size_t colon = folder.rfind(':');
    // "D=/srv/a:ram" gives the folder /srv/a as a RAM drive. "D=/srv/a:b/c" stays whole because a
    // slash follows the colon, and "D=/srv/a:b" passes only if that directory exists. For a folder
    // really named a:ram, "D=/srv/a:ram:hard" works, since only the last colon is split.
    if (colon != std::string::npos && KindOf(folder.substr(colon + 1), &drive->kind)) {
        folder.resize(colon);
    } else if (colon != std::string::npos && folder.find('/', colon) == std::string::npos &&
               !std::filesystem::is_directory(folder)) {
        *error =
            "unknown drive kind \"" + folder.substr(colon + 1) + "\" (hard, floppy, ram, cdrom or network)";
        return false;
    }
    // Reached by "C=:ram", which is long enough for the first test but leaves nothing before the
    // kind.
    if (folder.empty()) {
        *error = "--drive " + std::string(1, drive->letter) + " names no folder";
        return false;
    }
    drive->folder = folder;
    return true;
}

std::optional<std::filesystem::path> DefaultDriveC() {
    // Only absolute folders count, as the base directory rules say: a relative one would follow the
    // working directory.
    const auto absolute = [](const char* variable) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, like a relative one.
        return value != nullptr && *value == '/' ? std::optional<std::filesystem::path>(value) : std::nullopt;
    };
    std::optional<std::filesystem::path> base = absolute("XDG_DATA_HOME");
    if (!base) {
        base = absolute("HOME");
        if (!base) {
            return std::nullopt;
        }
        *base /= ".local/share";
    }
    return *base / "quillory" / "c";
}

// Answers -1 when the caller should carry out options->action, otherwise the exit status to end
// with.
int ParseOptions(int argc, const char* const* argv, Options* options) {
    CLI::App program("Puts custom controls on a form and drives them.", "quillory");
    program.set_version_flag("--version", "quillory " QUILLORY_VERSION);
    program.require_subcommand(0, 1);

    CLI::App* run = program.add_subcommand("run", "Opens a form in a window, or headless");
    run->add_option("FORM", options->form, "The form file")->required();
    run->add_flag("--design", options->design, "At design time");
    run->add_flag("--headless", options->headless, "No window; the clock moves only by wait");
    std::string script;
    run->add_option("--script", script, "Commands to run, one a line; - for standard input");
    std::vector<std::string> drives;
    // One value for each --drive; a vector option could otherwise also swallow the FORM that
    // follows it.
    run->add_option("--drive", drives,
                    "A folder as a DOS drive: L=DIR[:KIND], KIND hard, floppy, ram, cdrom or network")
        ->type_name("L=DIR[:KIND]")
        ->allow_extra_args(false);
    std::string version = "3.10";
    run->add_option("--windows-version", version, "What GetVersion reports")
        ->check(CLI::IsMember({"3.10", "3.95"}));

    CLI::App* describe = program.add_subcommand("describe", "Prints a library's model, one fact a line");
    describe->add_option("LIBRARY", options->library, "A library's name or path")->required();
    // Kept, so that what is wrong is named: an unknown option or command before any command.
    program.allow_extras();
    run->allow_extras(false);
    describe->allow_extras(false);

    // The program's --help and --version stand alone: what else is given is refused, not passed over.
    const auto besides = [&](std::initializer_list<std::string_view> flag) {
        std::vector<std::string> others(argv + 1, argv + argc);
        // Only the first match is taken out, so a flag given twice leaves its second copy to be
        // refused.
        const auto taken = std::find_if(others.begin(), others.end(), [&](const std::string& argument) {
            return std::find(flag.begin(), flag.end(), argument) != flag.end();
        });
        if (taken != others.end()) {
            others.erase(taken);
        }
        if (!others.empty()) {
            std::reverse(others.begin(), others.end()); // as the parser keeps what remains
            program.exit(CLI::ExtrasError(others));
        }
        return !others.empty();
    };
    // The help and version exceptions derive from ParseError, so their handlers must stand before
    // its own.
    try {
        program.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        if (run->parsed() || describe->parsed()) {
            return program.exit(help);
        }
        if (besides({"--help", "-h"})) {
            return kUsageError;
        }
        // The program's own help shows every command's options too.
        std::cout << program.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::CallForAllHelp& help) {
        return program.exit(help);
    } catch (const CLI::CallForVersion& help) {
        if (besides({"--version"})) {
            return kUsageError;
        }
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        // Used for its printed message; the parser's own exit code is dropped for kUsageError.
        program.exit(error);
        return kUsageError;
    }

    if (!program.remaining().empty()) {
        program.exit(CLI::ExtrasError(program.remaining()));
        return kUsageError;
    }
    // Tested after the leftovers, so a mistyped command is named rather than reported as a missing
    // one.
    if (!run->parsed() && !describe->parsed()) {
        program.exit(CLI::RequiredError("A subcommand"));
        return kUsageError;
    }
    if (describe->parsed()) {
        options->action = Options::Action::Describe;
        return -1;
    }
    options->action = Options::Action::Run;
    // An empty --script value counts as none given.
    if (!script.empty()) {
        options->script = script;
    }
    // The check admits just these two versions, so only the minor number is set here.
    options->windowsMinor = version == "3.95" ? 95 : 10;
    for (const std::string& text : drives) {
        Drive drive;
        std::string error;
        if (!ParseDrive(text, &drive, &error)) {
            std::cerr << "quillory: " << error << "\n";
            return kUsageError;
        }
        // Letters are already upper case, so c= and C= clash.
        for (const Drive& earlier : options->drives) {
            if (earlier.letter == drive.letter) {
                std::cerr << "quillory: --drive " << drive.letter << " is given twice\n";
                return kUsageError;
            }
        }
        options->drives.push_back(std::move(drive));
    }
    return -1;
}

} // namespace app
