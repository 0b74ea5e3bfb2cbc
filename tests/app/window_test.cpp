// The real window, under a virtual X server, driven from outside with xdotool.
#include "program.h"

#include <X11/Xlib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool Installed(const char* program) {
    return access((std::string("/usr/bin/") + program).c_str(), X_OK) == 0;
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::filesystem::path& folder, const std::filesystem::path& out) {
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    for (const std::string& variable : environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (out.string() + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        child = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs xdotool and answers what it printed.
std::string Xdotool(const std::string& display, const program::Scratch& scratch,
                    std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/xdotool");
    const auto out = scratch.Path() / ".xdotool";
    const pid_t child = Spawn(arguments, {"DISPLAY=" + display}, scratch.Path(), out);
    int status = 0;
    waitpid(child, &status, 0);
    return Slurp(out);
}

// A virtual X server on a free display, gone with the test.
class Server {
public:
    explicit Server(const program::Scratch& scratch) {
        const auto out = scratch.Path() / ".xvfb";
        pid_ = Spawn({"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"},
                     {}, scratch.Path(), out);
        for (int tries = 0; tries < 100 && display_.empty(); ++tries) {
            std::this_thread::sleep_for(50ms);
            std::string number = Slurp(out);
            if (!number.empty() && number.back() == '\n') {
                display_ = ":" + number.substr(0, number.size() - 1);
            }
        }
    }
    ~Server() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// What a window manager sends when a person closes the window.
void AskToClose(const std::string& display, unsigned long window) {
    Display* x = XOpenDisplay(display.c_str());
    ASSERT_NE(x, nullptr);
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(x, window, False, NoEventMask, &event);
    XCloseDisplay(x);
}

long ProcessorTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 15 && in >> field; ++i) {
        if (i == 14 || i == 15) {
            ticks += std::stol(field); // utime and stime
        }
    }
    return ticks;
}

// What the program's run needs of the environment, with the sanitizers' own settings.
std::vector<std::string> Environment(const program::Scratch& scratch, std::vector<std::string> more) {
    more.push_back("HOME=" + scratch.Path().string());
    more.push_back("XDG_DATA_HOME=" + (scratch.Path() / ".data").string());
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).starts_with("ASAN_OPTIONS=")) {
            more.emplace_back(*variable);
        }
    }
    return more;
}

int Wait(pid_t child) {
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* const kOrderForm = "Begin Form Order\n   Caption = \"Order ¤\"\n   Width = 200\n   Height = 100\n"
                               "   Begin QyNote Memo\n      Left = 8\n      Top = 8\n      Width = 120\n"
                               "      Height = 40\n   End\nEnd\n";

// The window is a module of the program's, loaded only to open one: without it the program says so,
// and a run without a window never loads SDL.
TEST(Window, OnlyAWindowLoadsItsModule) {
    REQUIRE_PROGRAM();
    program::Scratch scratch;
    scratch.Write("order.frm", kOrderForm);
    const auto out = scratch.Path() / "out";

    const pid_t headless = Spawn({program::Path(), "run", "order.frm", "--headless"},
                                 Environment(scratch, {"LD_DEBUG=files"}), scratch.Path(), out);
    EXPECT_EQ(Wait(headless), 0);
    const std::string loaded = Slurp(out.string() + ".err");
    EXPECT_THAT(loaded, testing::HasSubstr("libquillory_platform"));
    EXPECT_THAT(loaded, testing::Not(testing::HasSubstr("libSDL2")));

    // A copy of the program with nothing beside it.
    std::filesystem::create_directories(scratch.Path() / "alone");
    const auto alone = scratch.Path() / "alone" / "quillory";
    std::filesystem::copy_file(program::Path(), alone);
    const pid_t windowed = Spawn({alone.string(), "run", "order.frm"}, Environment(scratch, {"DISPLAY=:0"}),
                                 scratch.Path(), out);
    EXPECT_EQ(Wait(windowed), 1);
    const std::string said = Slurp(out.string() + ".err");
    EXPECT_THAT(said, testing::StartsWith("quillory: cannot open a window ("));
    EXPECT_THAT(said, testing::HasSubstr("quillory-window.so"));
    EXPECT_THAT(said, testing::EndsWith("); --headless runs without one\n"));
}

TEST(Window, ShowsTheFormRunsTheScriptSleepsAndEndsWhenClosed) {
    REQUIRE_PROGRAM();
    if (!Installed("Xvfb") || !Installed("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed (apt-get install xvfb xdotool)";
    }
    program::Scratch scratch;
    scratch.Write("order.frm", kOrderForm);
    scratch.Write("script.txt", "get Memo.Left\nwait 100\nsnapshot \"live.png\"\n");
    Server server(scratch);
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";

    const auto out = scratch.Path() / "out";
    // The display's libraries keep blocks to the end and are unloaded before the leak check, so their
    // leaks cannot be told apart by name; the headless tests check ours.
    const std::vector<std::string> environment =
        Environment(scratch, {"DISPLAY=" + server.Display(), "SDL_AUDIODRIVER=dummy",
                              "SDL_RENDER_DRIVER=software", "LSAN_OPTIONS=detect_leaks=0"});
    const pid_t quillory = Spawn({program::Path(), "run", "order.frm", "--design", "--script", "script.txt"},
                                 environment, scratch.Path(), out);
    ASSERT_GT(quillory, 0);

    std::string found;
    for (int tries = 0; tries < 100 && found.empty(); ++tries) {
        std::this_thread::sleep_for(100ms);
        found = Xdotool(server.Display(), scratch, {"search", "--name", "^Order"});
    }
    ASSERT_FALSE(found.empty()) << "no window titled as the form: " << Slurp(out.string() + ".err");
    const unsigned long window = std::stoul(found);
    EXPECT_EQ(Xdotool(server.Display(), scratch, {"getwindowname", std::to_string(window)}), "Order ¤\n");
    EXPECT_THAT(Xdotool(server.Display(), scratch, {"getwindowgeometry", std::to_string(window)}),
                testing::HasSubstr("Geometry: 200x100"));

    // The script ran while the window was live.
    for (int tries = 0; tries < 100 && !std::filesystem::exists(scratch.Path() / "live.png"); ++tries) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(Slurp(out), "Memo.Left = 8\n");
    EXPECT_TRUE(std::filesystem::exists(scratch.Path() / "live.png"));

    // A real pointer and keyboard reach it without harm.
    Xdotool(server.Display(), scratch,
            {"mousemove", "--window", std::to_string(window), "20", "20", "click", "1"});
    Xdotool(server.Display(), scratch, {"key", "--window", std::to_string(window), "Tab"});

    // Idle, it sleeps: a busy loop would burn a whole second of processor here.
    std::this_thread::sleep_for(200ms);
    const long before = ProcessorTicks(quillory);
    std::this_thread::sleep_for(1s);
    EXPECT_LT(ProcessorTicks(quillory) - before, sysconf(_SC_CLK_TCK) / 4)
        << "it keeps the processor busy when idle";

    AskToClose(server.Display(), window);
    int status = -1;
    for (int tries = 0; tries < 100; ++tries) {
        if (waitpid(quillory, &status, WNOHANG) == quillory) {
            break;
        }
        std::this_thread::sleep_for(100ms);
        status = -1;
    }
    if (status == -1) {
        kill(quillory, SIGKILL);
        waitpid(quillory, nullptr, 0);
        FAIL() << "closing the window did not end the program";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Slurp(out.string() + ".err");
    EXPECT_EQ(Slurp(out.string() + ".err"), "");
}

} // namespace
