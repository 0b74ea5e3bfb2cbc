// The real window, under a virtual X server, driven from outside with xdotool.
#include "program.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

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

// The program running a form in a window on its own virtual X server, the window found by its title.
class LiveWindow {
public:
    LiveWindow(const program::Scratch& scratch, const std::string& title, const std::string& script)
        : scratch_(scratch), server_(scratch) {
        if (server_.Display().empty()) {
            return;
        }
        scratch.Write("script.txt", script);
        out_ = scratch.Path() / "out";
        pid_ = Spawn({program::Path(), "run", "form.frm", "--script", "script.txt"},
                     Environment(scratch, {"DISPLAY=" + server_.Display(), "SDL_AUDIODRIVER=dummy",
                                           "SDL_RENDER_DRIVER=software", "LSAN_OPTIONS=detect_leaks=0"}),
                     scratch.Path(), out_);
        std::string found;
        for (int tries = 0; tries < 100 && found.empty() && pid_ > 0; ++tries) {
            std::this_thread::sleep_for(100ms);
            found = Xdotool(server_.Display(), scratch, {"search", "--name", "^" + title});
        }
        if (!found.empty()) {
            window_ = std::stoul(found);
        }
    }
    ~LiveWindow() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Live() const { return window_ != 0; }
    const std::string& Display() const { return server_.Display(); }
    unsigned long Id() const { return window_; }
    void Do(std::vector<std::string> arguments) const {
        Xdotool(server_.Display(), scratch_, std::move(arguments));
    }
    // The exit status once the program has ended, within five seconds; -1 while it runs on.
    int Ended() {
        int status = 0;
        for (int tries = 0; tries < 100 && pid_ > 0; ++tries) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(50ms);
        }
        return -1;
    }
    // Stopped, the program leaves what arrives meanwhile to take all at once when it goes on.
    void Hold(bool held) const {
        if (pid_ > 0) {
            kill(pid_, held ? SIGSTOP : SIGCONT);
        }
    }
    std::string Errors() const { return Slurp(out_.string() + ".err"); }
    // What the program printed once it has printed `last`, or after two seconds.
    std::string OutputUntil(const std::string& last) const {
        std::string out;
        for (int tries = 0; tries < 40 && out.find(last) == std::string::npos; ++tries) {
            std::this_thread::sleep_for(50ms);
            out = Slurp(out_);
        }
        return out;
    }

private:
    const program::Scratch& scratch_;
    Server server_;
    std::filesystem::path out_;
    pid_t pid_ = -1;
    unsigned long window_ = 0;
};

#define REQUIRE_X()                                                                                          \
    do {                                                                                                     \
        REQUIRE_PROGRAM();                                                                                   \
        if (!Installed("Xvfb") || !Installed("xdotool")) {                                                   \
            GTEST_SKIP() << "Xvfb or xdotool is not installed (apt-get install xvfb xdotool)";               \
        }                                                                                                    \
    } while (false)

const char* const kKeysForm = "Begin Form Keys\n   Caption = \"Keys\"\n   Width = 200\n   Height = 100\n"
                              "   Begin QyEdit Memo\n      Left = 8\n      Top = 8\n      Width = 120\n"
                              "      Height = 22\n   End\nEnd\n";

// A chord's letter goes up as it went down, even when the modifier was let go first; Alt with a letter
// that is no mnemonic is still the focus's key, with the Alt bit.
TEST(Window, ChordsReachTheFocusDownAndUp) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm", kKeysForm);
    LiveWindow window(scratch, "Keys", "focus Memo\nget Memo.Text\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("Memo.Text");
    const std::string id = std::to_string(window.Id());
    // xdotool lets the modifier go before the letter, as hands often do.
    window.Do({"key", "--window", id, "ctrl+c"});
    window.Do({"key", "--window", id, "alt+q"});
    const std::string out = window.OutputUntil("KeyUp(18,");
    EXPECT_THAT(out, HasSubstr("event Memo.KeyDown(67, 2)\n"));
    EXPECT_THAT(out, HasSubstr("event Memo.KeyUp(67, "));
    EXPECT_THAT(out, HasSubstr("event Memo.KeyDown(81, 4)\n"));
    EXPECT_THAT(out, HasSubstr("event Memo.KeyUp(81, "));
}

// Keys pressed in the window raise, in each kind of field, what the same keys raise when a script types
// them: the letter's own KeyDown and KeyUp around what it types, and what a field posts to itself
// (the time's separator) before the next key. The program is held while the keys arrive, so that it
// takes them all at once, as from hands quicker than it.
TEST(Window, KeysRaiseWhatTheSameKeysRaiseByScript) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm",
                  "Begin Form Keys\n   Caption = \"Keys\"\n   Width = 300\n   Height = 140\n"
                  "   Begin QyEdit Memo\n      Width = 120\n      Height = 22\n   End\n"
                  "   Begin QyEdit Due\n      Top = 30\n      Width = 120\n      Height = 22\n"
                  "      DataType = 9\n      AllowAutoChange = -1\n   End\n"
                  "   Begin QyMask Price\n      Top = 60\n      Width = 120\n      Height = 22\n"
                  "   End\n"
                  "   Begin QyList Fruit\n      Left = 140\n      Width = 120\n      Height = 60\n"
                  "   End\n"
                  "   Begin QyCombo Pick\n      Left = 140\n      Top = 70\n      Width = 120\n"
                  "      Height = 22\n   End\nEnd\n");
    const std::string fill = "call Fruit.AddItem \"apple\"\ncall Fruit.AddItem \"banana\"\n"
                             "call Pick.AddItem \"apple\"\ncall Pick.AddItem \"banana\"\nfocus Memo\n";
    struct Key {
        std::vector<std::vector<std::string>> xdotool; // commands, each sent to the window
        const char* script;
    };
    const Key keys[] = {
        {{{"key", "a"}}, "type \"a\""},
        {{{"keydown", "shift+a"}, {"keyup", "a"}, {"keyup", "shift"}}, "type \"A\""},
        {{{"key", "1"}, {"key", "2"}, {"key", "3"}}, "type \"123\""},
        {{{"key", "semicolon"}}, "type \";\""},
        {{{"key", "space"}}, "key Space"},
        {{{"key", "BackSpace"}}, "key Backspace"},
        {{{"key", "Return"}}, "key Enter"},
        {{{"key", "Tab"}}, "key Tab"},
    };
    std::string script = fill + "get Memo.Left\n";
    std::vector<std::string> presses;
    for (int field = 0; field < 5; ++field) {
        for (const Key& key : keys) {
            script += std::string(key.script) + "\n";
            for (const std::vector<std::string>& command : key.xdotool) {
                presses.insert(presses.end(), {command[0], "--window", "ID"});
                presses.insert(presses.end(), command.begin() + 1, command.end());
            }
        }
    }
    const program::Result typed =
        program::Run({"run", "form.frm", "--headless", "--script", "-"}, scratch, script);
    ASSERT_EQ(typed.status, 0) << typed.err;
    ASSERT_THAT(typed.out, HasSubstr("event Due.KeyUp(50, 0)\nevent Due.KeyPress(58)\n"));

    LiveWindow window(scratch, "Keys", fill + "get Memo.Left\nwait 60000\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("Memo.Left");
    std::replace(presses.begin(), presses.end(), std::string("ID"), std::to_string(window.Id()));
    window.Hold(true);
    window.Do(presses);
    window.Hold(false);
    EXPECT_EQ(window.OutputUntil(typed.out), typed.out);
}

// A key goes up once, as it went down: each press of a held key types, and the letter of a mnemonic
// let go after Alt is the mnemonic's to the end, going neither down nor up at the focus.
TEST(Window, AKeyGoesUpOnceAsItWentDown) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm", "Begin Form Keys\n   Caption = \"Keys\"\n   Width = 200\n   Height = 100\n"
                              "   Begin QyEdit Memo\n      Width = 120\n      Height = 22\n   End\n"
                              "   Begin QyTab Go\n      Top = 40\n      Width = 80\n      Height = 24\n"
                              "      Caption = \"&Go\"\n   End\nEnd\n");
    LiveWindow window(scratch, "Keys", "focus Memo\nget Memo.Left\nwait 60000\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("Memo.Left");
    const std::string id = std::to_string(window.Id());
    // Held past the server's repeat delay, the key comes again as presses with no release between.
    window.Do({"windowfocus", "--sync", id, "keydown", "a", "sleep", "1.2", "keyup", "a"});
    // xdotool lets Alt go first.
    window.Do({"key", "--window", id, "alt+g", "key", "--window", id, "b"});
    std::string out = window.OutputUntil("KeyUp(66, 0)");
    const std::string press =
        "event Memo.KeyDown(65, 0)\nevent Memo.KeyPress(97)\nevent Memo.Update()\nevent Memo.Change()\n";
    out = out.substr(out.find("Memo.Left = 0\n") + 14);
    int presses = 0;
    for (; out.starts_with(press); out.erase(0, press.size())) {
        ++presses;
    }
    EXPECT_GE(presses, 2);
    EXPECT_EQ(
        out, "event Memo.KeyUp(65, 0)\nevent Memo.KeyDown(18, 4)\nevent Go.Click()\nevent Memo.KeyUp(18, 0)\n"
             "event Memo.KeyDown(66, 0)\nevent Memo.KeyPress(98)\nevent Memo.Update()\nevent Memo.Change()\n"
             "event Memo.KeyUp(66, 0)\n");
}

// Another program destroying the window is a close of the form, even while the script waits: no X
// error ends the program.
TEST(Window, DestroyedFromOutsideItEndsAsAClose) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm", kKeysForm);
    LiveWindow window(scratch, "Keys", "get Memo.Left\nwait 60000\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("Memo.Left");
    window.Do({"windowclose", std::to_string(window.Id())});
    EXPECT_EQ(window.Ended(), 0);
    EXPECT_EQ(window.Errors(), "");
}

// The display killing the program's connection ends it with status 1 and its own words.
TEST(Window, ALostDisplayIsSaidSo) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm", kKeysForm);
    LiveWindow window(scratch, "Keys", "get Memo.Left\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("Memo.Left");
    window.Do({"windowkill", std::to_string(window.Id())});
    EXPECT_EQ(window.Ended(), 1);
    EXPECT_EQ(window.Errors(), "quillory: the connection to the display " + window.Display() + " was lost\n");
}

// A double click is two presses on one window within the platform's time and distance: a quick second
// press on the next item, or on another list beside it, is a first press of its own.
TEST(Window, ADoubleClickIsTwoPressesOnOneWindowAndPlace) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm", "Begin Form Clicks\n   Caption = \"Clicks\"\n   Width = 200\n   Height = 100\n"
                              "   Begin QyList L\n      Width = 90\n      Height = 80\n   End\n"
                              "   Begin QyList R\n      Left = 100\n      Width = 90\n      Height = 80\n"
                              "   End\nEnd\n");
    LiveWindow window(scratch, "Clicks",
                      "call L.RemoveItem -1\ncall R.RemoveItem -1\ncall L.AddItem \"a\"\n"
                      "call L.AddItem \"b\"\ncall R.AddItem \"x\"\nget L.ListCount\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("L.ListCount");
    const std::string id = std::to_string(window.Id());
    // Each pair within a tenth of a second, a second apart from the next.
    window.Do({"mousemove", "--window", id, "20", "5", "click", "1", "mousemove", "--window", id, "20", "23",
               "click", "1"});
    window.OutputUntil("SelChange(1)");
    std::this_thread::sleep_for(1s);
    window.Do({"mousemove", "--window", id, "80", "5", "click", "1", "mousemove", "--window", id, "107", "5",
               "click", "1"});
    window.OutputUntil("R.SelChange(0)");
    std::this_thread::sleep_for(1s);
    window.Do({"mousemove", "--window", id, "110", "5", "click", "--repeat", "2", "--delay", "80", "1"});
    const std::string out = window.OutputUntil("R.DblClick");
    EXPECT_THAT(out, HasSubstr("event L.MouseDown(1, 0, 19, 22)\nevent L.SelChange(1)\n"));
    EXPECT_THAT(out, HasSubstr("event R.MouseDown(1, 0, 6, 4)\n"));
    EXPECT_THAT(out, HasSubstr("event R.SelChange(0)\n"));
    EXPECT_THAT(out, HasSubstr("event R.DblClick(0)\n"));
    EXPECT_THAT(out, testing::Not(HasSubstr("L.DblClick")));
}

// The gallery at work in its window: a folder made while it runs is listed when the Files page shows
// again, as a new file is.
TEST(Window, TheGalleryListsAFolderMadeWhileItRuns) {
    REQUIRE_X();
    program::Scratch scratch;
    for (const auto& file : std::filesystem::directory_iterator(EXAMPLES)) {
        if (file.is_regular_file()) {
            std::filesystem::copy_file(file.path(), scratch.Path() / file.path().filename());
        }
    }
    std::filesystem::copy_file(scratch.Path() / "gallery.frm", scratch.Path() / "form.frm");
    const std::string walk =
        "mouse click TabFiles 20, 10\nget Dirs.ListCount\nget Files.ListCount\nwait 1500\n"
        "mouse click TabNumbers 20, 10\nmouse click TabFiles 20, 10\n"
        "get Dirs.ListCount\nget Files.ListCount\n";
    LiveWindow window(scratch, "Quillory gallery", scratch.Read("gallery.script") + walk);
    ASSERT_TRUE(window.Live());
    const std::string before = window.OutputUntil("Files.ListCount");
    const auto drive = scratch.Path() / ".data" / "quillory" / "c";
    std::filesystem::create_directories(drive / "NEWDIR");
    std::ofstream(drive / "NEW.TXT") << "new";
    const std::string after = window.OutputUntil("Files.ListCount = 3\n");
    EXPECT_THAT(before, HasSubstr("Dirs.ListCount = 2\nFiles.ListCount = 1\n"));
    EXPECT_THAT(after, HasSubstr("Dirs.ListCount = 3\nFiles.ListCount = 2\n"));
}

// Lines go out in blocks, but a reader that waits for each line before it acts sees it while the
// program waits: at `wait`, and for the window's events.
TEST(Window, AReaderSeesEachLineBeforeTheProgramWaits) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm", kKeysForm);
    LiveWindow window(scratch, "Keys", "focus Memo\nget Memo.Text\nwait 60000\nget Memo.Left\n");
    ASSERT_TRUE(window.Live());
    EXPECT_THAT(window.OutputUntil("Memo.Text"), testing::EndsWith("Memo.Text = \"\"\n"));
    window.Do({"key", "--window", std::to_string(window.Id()), "a"});
    const std::string out = window.OutputUntil("Change()");
    EXPECT_THAT(out, HasSubstr("event Memo.KeyPress(97)\n"));
    EXPECT_THAT(out, HasSubstr("event Memo.Change()\n"));
    EXPECT_THAT(out, testing::Not(HasSubstr("Memo.Left")));
}

// Drags a file onto a window as a desktop's file manager does (XDND, version 5), the pointer over the
// window's point (x, y) by the drag's own word; the real pointer stays where it was.
void DragFile(const std::string& display, unsigned long target, int x, int y, const std::string& uri) {
    Display* xd = XOpenDisplay(display.c_str());
    ASSERT_NE(xd, nullptr);
    const Window root = DefaultRootWindow(xd);
    const Window source = XCreateSimpleWindow(xd, root, 0, 0, 1, 1, 0, 0, 0);
    const auto atom = [&](const char* name) { return XInternAtom(xd, name, False); };
    const Atom uriList = atom("text/uri-list");
    XSetSelectionOwner(xd, atom("XdndSelection"), source, CurrentTime);
    const auto send = [&](const char* type, long l1, long l2, long l3, long l4) {
        XEvent event;
        std::memset(&event, 0, sizeof event);
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = atom(type);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(source);
        event.xclient.data.l[1] = l1;
        event.xclient.data.l[2] = l2;
        event.xclient.data.l[3] = l3;
        event.xclient.data.l[4] = l4;
        XSendEvent(xd, target, False, NoEventMask, &event);
        XFlush(xd);
    };
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(xd, target, root, x, y, &rootX, &rootY, &child);
    send("XdndEnter", 5L << 24, static_cast<long>(uriList), 0, 0);
    send("XdndPosition", 0, (static_cast<long>(rootX) << 16) | rootY, CurrentTime,
         static_cast<long>(atom("XdndActionCopy")));
    send("XdndDrop", 0, CurrentTime, 0, 0);
    // Hands over the names when asked, and waits for the end of the drop.
    const auto until = std::chrono::steady_clock::now() + 3s;
    bool finished = false;
    while (!finished && std::chrono::steady_clock::now() < until) {
        if (XPending(xd) == 0) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        XEvent event;
        XNextEvent(xd, &event);
        if (event.type == SelectionRequest) {
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XChangeProperty(xd, request.requestor, request.property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(uri.data()), static_cast<int>(uri.size()));
            XEvent reply;
            std::memset(&reply, 0, sizeof reply);
            reply.xselection.type = SelectionNotify;
            reply.xselection.requestor = request.requestor;
            reply.xselection.selection = request.selection;
            reply.xselection.target = request.target;
            reply.xselection.property = request.property;
            reply.xselection.time = request.time;
            XSendEvent(xd, request.requestor, False, NoEventMask, &reply);
            XFlush(xd);
        } else if (event.type == ClientMessage && event.xclient.message_type == atom("XdndFinished")) {
            finished = true;
        }
    }
    XDestroyWindow(xd, source);
    XCloseDisplay(xd);
    EXPECT_TRUE(finished) << "the window never finished the drop";
}

// Two drop targets side by side; the last click was on the left one, the drop is on the right one.
TEST(Window, AFileLandsWhereItIsDropped) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm",
                  "Begin Form Drops\n   Caption = \"Drops\"\n   Width = 200\n   Height = 60\n"
                  "   Begin Frame LeftZone\n      Width = 100\n      Height = 60\n"
                  "      Begin QyDDrop One\n      End\n   End\n"
                  "   Begin Frame RightZone\n      Left = 100\n      Width = 100\n      Height = 60\n"
                  "      Begin QyDDrop Two\n      End\n   End\nEnd\n");
    const auto drive = scratch.Path() / ".data" / "quillory" / "c";
    LiveWindow window(scratch, "Drops",
                      "on One.FileDropped get One.Filename(0)\non Two.FileDropped get Two.Filename(0)\n"
                      "get One.Left\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("One.Left");
    std::ofstream(drive / "A.TXT") << "a";
    const std::string id = std::to_string(window.Id());
    window.Do({"mousemove", "--window", id, "30", "30", "click", "1"});
    DragFile(window.Display(), window.Id(), 150, 30, "file://" + (drive / "A.TXT").string() + "\r\n");
    const std::string out = window.OutputUntil("Filename(0)");
    EXPECT_THAT(out, HasSubstr("Two.Filename(0) = \"C:\\A.TXT\"\n"));
    EXPECT_THAT(out, testing::Not(HasSubstr("One.Filename")));
}

// Of the files dragged at once, those on no drive of the program's, or not there, are left out.
TEST(Window, FilesOffTheDrivesAreLeftOutOfADrop) {
    REQUIRE_X();
    program::Scratch scratch;
    scratch.Write("form.frm", "Begin Form Drops\n   Caption = \"Drops\"\n   Width = 200\n   Height = 60\n"
                              "   Begin QyDDrop Target\n   End\nEnd\n");
    const auto drive = scratch.Path() / ".data" / "quillory" / "c";
    scratch.Write("outside.txt", "o");
    LiveWindow window(scratch, "Drops",
                      "on Target.FileDropped get Target.Filename(0)\n"
                      "on Target.FileDropped get Target.Filename(1)\nget Target.Left\n");
    ASSERT_TRUE(window.Live());
    window.OutputUntil("Target.Left");
    std::ofstream(drive / "A.TXT") << "a";
    DragFile(window.Display(), window.Id(), 100, 30,
             "file://" + (scratch.Path() / "outside.txt").string() + "\r\nfile://" +
                 (drive / "GONE.TXT").string() + "\r\nfile://" + (drive / "A.TXT").string() + "\r\n");
    const std::string out = window.OutputUntil("Filename(1)");
    EXPECT_THAT(out, HasSubstr("event Target.FileDropped(1)\nTarget.Filename(0) = \"C:\\A.TXT\"\n"
                               "Target.Filename(1) = \"\"\n"));
}

} // namespace
