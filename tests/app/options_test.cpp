// The command line: what it accepts, and the status of what it does not.
#include "app/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts the program's name in front, as argv has it. The vector is taken by value, so the caller's
// list stays as it was; the bad usage test still reads its own list after the call.
int Parse(std::vector<const char*> arguments, app::Options* options) {
    arguments.insert(arguments.begin(), "quillory");
    return app::ParseOptions(static_cast<int>(arguments.size()), arguments.data(), options);
}

// A result of -1 means that the command line was accepted and there is no exit status yet; the
// other tests expect 0 or app::kUsageError. The long command line covers the options together, and
// fresh Options objects then show the defaults and the describe command.
TEST(Options, ReadsARun) {
    app::Options options;
    // The lone "-" has to be taken as the value of --script, not as an option. Drive d is given in
    // lower case and without a kind, and must come out as 'D' and a hard disk.
    ASSERT_EQ(Parse({"run", "order.frm", "--design", "--headless", "--script", "-", "--drive",
                     "A=/tmp:floppy", "--drive", "d=/tmp", "--windows-version", "3.95"},
                    &options),
              -1);
    EXPECT_EQ(options.action, app::Options::Action::Run);
    EXPECT_EQ(options.form, "order.frm");
    EXPECT_TRUE(options.design);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.script, "-");
    ASSERT_EQ(options.drives.size(), 2u);
    EXPECT_EQ(options.drives[0].letter, 'A');
    EXPECT_EQ(options.drives[0].kind, DriveKind::Floppy);
    EXPECT_EQ(options.drives[1].letter, 'D');
    EXPECT_EQ(options.drives[1].kind, DriveKind::Hard);
    EXPECT_EQ(options.windowsMinor, 95);

    app::Options plain;
    ASSERT_EQ(Parse({"run", "order.frm"}, &plain), -1);
    EXPECT_FALSE(plain.design || plain.headless || plain.script);
    // Without --windows-version the minor version stays at 10.
    EXPECT_EQ(plain.windowsMinor, 10);

    app::Options describe;
    ASSERT_EQ(Parse({"describe", "JOSKARN"}, &describe), -1);
    EXPECT_EQ(describe.action, app::Options::Action::Describe);
    EXPECT_EQ(describe.library, "JOSKARN");
}

// Both flags print to standard output and end with status 0, unlike an accepted run, which gives
// -1.
TEST(Options, HelpAndVersionEndWell) {
    for (const char* flag : {"--help", "--version"}) {
        app::Options options;
        // The output is collected before the checks, so that a failed one can show it.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Parse({flag}, &options), 0) << flag;
        const std::string out = testing::internal::GetCapturedStdout();
        // The flag is compared as a std::string, because two char pointers would compare by
        // address. For --help the word looked for is a command's name.
        EXPECT_NE(out.find(flag == std::string("--version") ? "quillory 2.0.1" : "describe"),
                  std::string::npos)
            << out;
    }
    // The program's help shows the options of each command as well.
    app::Options options;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Parse({"--help"}, &options), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    for (const char* option :
         {"--design", "--headless", "--script", "--drive", "--windows-version", "LIBRARY"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(Options, BadUsageIsStatusTwo) {
    // Each line breaks one thing: a missing command or operand, an unknown word before or after
    // the command, a version not offered, or a faulty drive. The drives lack their equals sign,
    // name an unknown kind, use a digit for a letter, leave the folder empty, or give C twice in
    // different case. The last lines show that --version and --help stand alone.
    const std::vector<std::vector<const char*>> cases = {
        {},
        {"open", "x.frm"},
        {"--bogus"},
        {"--bogus", "run", "x.frm"},
        {"run"},
        {"run", "x.frm", "--windows-version", "3.11"},
        {"run", "x.frm", "--drive", "C:/tmp"},
        {"run", "x.frm", "--drive", "C=/tmp:tape"},
        {"run", "x.frm", "--drive", "1=/tmp"},
        {"run", "x.frm", "--drive", "C="},
        {"run", "x.frm", "--drive", "C=/tmp", "--drive", "c=/srv"},
        {"run", "x.frm", "--bogus"},
        {"describe"},
        {"--version", "extra"},
        {"extra", "--version"},
        {"--version", "--help"},
        {"--help", "extra"},
    };
    for (const auto& arguments : cases) {
        app::Options options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(arguments, &options), app::kUsageError)
            << (arguments.empty() ? "" : arguments.back());
        const std::string error = testing::internal::GetCapturedStderr();
        // Status alone is not enough: each refusal must also print something to standard error.
        EXPECT_NE(error, "");
        // What is not known is named.
        for (const char* argument : arguments) {
            if (std::string(argument) == "--bogus" || std::string(argument) == "open" ||
                std::string(argument) == "extra") {
                EXPECT_NE(error.find(argument), std::string::npos) << error;
            }
        }
    }
}

// What follows the last colon of the first drive is "b/c", part of the folder, and must be kept.
// In the second, ":cdrom" is a kind and is cut off, while the earlier colon stays. The bad usage
// cases hold the other side: "C=/tmp:tape" is refused and not taken for a folder.
TEST(Options, AColonInAFolderIsNoKind) {
    app::Drive drive;
    std::string error;
    ASSERT_TRUE(app::ParseDrive("E=/srv/a:b/c", &drive, &error)) << error;
    EXPECT_EQ(drive.folder, "/srv/a:b/c");
    ASSERT_TRUE(app::ParseDrive("E=/srv/a:b/c:cdrom", &drive, &error)) << error;
    EXPECT_EQ(drive.folder, "/srv/a:b/c");
    EXPECT_EQ(drive.kind, DriveKind::CdRom);
}

TEST(Options, DriveCLivesUnderTheDataFolder) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, because later calls to setenv may invalidate the pointer from getenv.
    // Afterwards the pointer serves only to tell whether the variable was set.
    const std::string keep = saved != nullptr ? saved : "";
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome != nullptr ? savedHome : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(app::DefaultDriveC(), "/data/quillory/c");
    setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored, as the base directory rules say
    setenv("HOME", "/home/q", 1);
    EXPECT_EQ(app::DefaultDriveC(), "/home/q/.local/share/quillory/c");
    // Neither names a folder: no place, rather than one under the filesystem's root.
    setenv("HOME", "relative", 1);
    // XDG_DATA_HOME is still "relative" from above, so at this point both variables are set and
    // neither is absolute.
    EXPECT_EQ(app::DefaultDriveC(), std::nullopt);
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(app::DefaultDriveC(), std::nullopt);
    // A variable that was not set before is removed again and not left empty. The checks above are
    // EXPECTs, which do not end the test, so these lines are reached even when one fails.
    saved != nullptr ? setenv("XDG_DATA_HOME", keep.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome != nullptr ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

} // namespace
