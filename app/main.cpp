// quillory: puts custom controls on a form and drives them, in a window or headless.
#include "app/options.h"
#include "app/output.h"
#include "app/runner.h"
#include "app/script.h"
#include "app/shell.h"
#include "app/window.h"
#include "host/file.h"
#include "host/host.h"
#include "host/text.h"
#include "platform/desktop.h"
#include "platform/dos.h"
#include "platform/kernel.h"

#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string_view>
#include <strings.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr int kFailed = 1;

// Standard output carries only the program's own lines; a write for each would cost more than the
// controls' work, so they go out a block at a time, flushed wherever the program waits.
constexpr std::size_t kOutputBlock = std::size_t{64} << 10;

void PrintLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int Fail(const std::string& message) {
    app::PrintError(message);
    return kFailed;
}

// Far past any script that a person or a program writes: standard input cannot run on for ever.
constexpr std::size_t kMostScriptBytes = std::size_t{64} << 20;

bool ReadScript(const std::string& name, app::Script* script, host::Failure* failure) {
    std::string text, error;
    const bool read = name == "-" ? host::ReadDescriptor(STDIN_FILENO, kMostScriptBytes, &text, &error)
                                  : host::ReadRegularFile(name, kMostScriptBytes, &text, &error);
    if (!read) {
        *failure = {name == "-" ? "<stdin>" : name, "cannot read the script: " + error};
        return false;
    }
    return app::ParseScript(name == "-" ? "<stdin>" : name, host::WithoutByteOrderMark(text), script,
                            failure);
}

// The regional settings of a new installation, as a new Windows directory had them in its WIN.INI: the
// masks and the date and time fields read them, and without them would show 1234.50 for 1,234.50.
constexpr char kNewWindowsProfile[] = "[intl]\r\n"
                                      "sLanguage=enu\r\n"
                                      "sCountry=United States\r\n"
                                      "iCountry=1\r\n"
                                      "iDate=0\r\n"
                                      "iTime=0\r\n"
                                      "iTLZero=0\r\n"
                                      "iCurrency=0\r\n"
                                      "iCurrDigits=2\r\n"
                                      "iNegCurr=0\r\n"
                                      "iLzero=1\r\n"
                                      "iDigits=2\r\n"
                                      "iMeasure=1\r\n"
                                      "s1159=AM\r\n"
                                      "s2359=PM\r\n"
                                      "sCurrency=$\r\n"
                                      "sThousand=,\r\n"
                                      "sDecimal=.\r\n"
                                      "sDate=/\r\n"
                                      "sTime=:\r\n"
                                      "sList=,\r\n"
                                      "sShortDate=M/d/yy\r\n"
                                      "sLongDate=dddd, MMMM dd, yyyy\r\n";

// Gives a Windows directory without a WIN.INI the new one; one that is there, under any case of its
// name, is never touched.
void StartWindowsProfile(const std::filesystem::path& windows) {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(windows, failed)) {
        if (strcasecmp(entry.path().filename().c_str(), "WIN.INI") == 0) {
            return;
        }
    }
    if (failed) {
        return;
    }
    // Made only when it does not exist, so that two programs starting at once cannot both write it.
    const std::filesystem::path file = windows / "WIN.INI";
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return;
    }
    const std::string_view text = kNewWindowsProfile;
    const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    if (!written) {
        std::filesystem::remove(file, failed); // half a profile would be worse than none
    }
}

// The drives that the options name, and C: under the data folder unless one of them is C.
bool MapDrives(const app::Options& options, std::string* error) {
    bool haveC = false;
    for (const app::Drive& drive : options.drives) {
        std::string why;
        if (!MapDrive(drive.letter, drive.folder, drive.kind, &why)) {
            *error = "--drive " + std::string(1, drive.letter) + "=" + drive.folder.string() + ": " + why;
            return false;
        }
        haveC = haveC || drive.letter == 'C';
    }
    if (!haveC) {
        const std::optional<std::filesystem::path> place = app::DefaultDriveC();
        if (!place) {
            *error = "drive C: has no place: set XDG_DATA_HOME or HOME, or give --drive C=DIR";
            return false;
        }
        const std::filesystem::path& folder = *place;
        std::error_code failed;
        // With its Windows directory, where WIN.INI and the named profile files live.
        std::filesystem::create_directories(folder / "WINDOWS", failed);
        if (!failed) {
            StartWindowsProfile(folder / "WINDOWS");
        }
        std::string why;
        if (failed || !MapDrive('C', folder, DriveKind::Hard, &why)) {
            *error = "cannot make drive C: in " + folder.string() + ": " + (failed ? failed.message() : why);
            return false;
        }
    }
    return true;
}

// The window's module, at the same place beside the program in the build tree and in an installation;
// null with the reason when it, or SDL, cannot be loaded.
const app::WindowModule* LoadWindow(std::string* error) {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) {
        *error = "cannot find the program's own folder: " + failed.message();
        return nullptr;
    }
    const std::filesystem::path file = (self.parent_path() / QUILLORY_WINDOW_MODULE).lexically_normal();
    // Never unloaded: SDL leaves behind handlers in the libraries it loads.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        *error = dlerror();
        return nullptr;
    }
    using Entry = const app::WindowModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(module, app::kWindowModuleEntry));
    if (entry == nullptr) {
        *error = dlerror();
        return nullptr;
    }
    return entry();
}

int Describe(const app::Options& options) {
    host::Host host({});
    host::Failure failure;
    const host::Library* library = host.Load(options.library, &failure);
    if (library == nullptr) {
        return Fail(failure.Message());
    }
    for (const std::string& line : library->Describe()) {
        PrintLine(host::Windows1252ToUtf8(line));
    }
    return 0;
}

int Run(const app::Options& options) {
    std::optional<app::Script> script;
    host::Failure failure;
    if (options.script) {
        script.emplace();
        if (!ReadScript(*options.script, &*script, &failure)) {
            return Fail(failure.Message());
        }
    }
    std::string error;
    if (!MapDrives(options, &error)) {
        app::PrintError("quillory: " + error);
        return app::kUsageError;
    }
    const app::WindowModule* window = options.headless ? nullptr : LoadWindow(&error);
    if (!options.headless && (window == nullptr || !window->openDisplay(&error))) {
        return Fail("quillory: cannot open a window (" + error + "); --headless runs without one");
    }
    SetWindowsVersion(static_cast<BYTE>(options.windowsMajor), static_cast<BYTE>(options.windowsMinor));
    desktop::SetShell(app::HeadlessShell(PrintLine));

    const host::Mode mode = options.design ? host::Mode::Design : host::Mode::Run;
    std::string eventLine; // one buffer for every event's line
    host::Host host({.mode = mode, .onEvent = [&eventLine](const host::Event& event) {
                         eventLine.clear();
                         event.PrintTo(&eventLine);
                         PrintLine(eventLine);
                     }});
    host::Form* form = host.OpenForm(options.form, &failure);
    if (form == nullptr) {
        return Fail(failure.Message());
    }
    desktop::Settle();

    std::optional<app::Runner> runner;
    if (script) {
        runner.emplace(form, mode, &*script, PrintLine);
    }
    bool ran = true;
    if (options.headless) {
        for (bool going = runner.has_value(); going;) {
            switch (runner->Next()) {
            case app::Runner::Step::Wait:
                desktop::AdvanceClock(runner->Waiting());
                break;
            case app::Runner::Step::Ran:
                break;
            case app::Runner::Step::Done:
            case app::Runner::Step::Failed:
                going = false;
                break;
            }
        }
        ran = !runner || !runner->Failed();
        if (!ran) {
            Fail(runner->Failure().Message());
        }
    } else {
        ran = window->runInWindow(form->Window(), runner ? &*runner : nullptr, app::HeadlessShell(PrintLine));
    }
    host.CloseForm(form);
    desktop::SetShell({});
    return ran ? 0 : kFailed;
}

} // namespace

int main(int argc, char** argv) {
    // A terminal's too: every line is flushed before the program waits all the same.
    std::setvbuf(stdout, nullptr, _IOFBF, kOutputBlock);
    app::Options options;
    if (const int status = app::ParseOptions(argc, argv, &options); status >= 0) {
        return status;
    }
    return options.action == app::Options::Action::Describe ? Describe(options) : Run(options);
}
