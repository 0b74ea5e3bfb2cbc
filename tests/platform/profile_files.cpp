/*
 * Tests reading and writing INI files through DOS paths that lead to real files in a host
 * directory. Most tests make a file on the host, call the profile functions, and compare either
 * the value read back or the exact bytes on disk. Others set up links, modes, pipes and immutable
 * folders, or fork a second writer to see that no key is lost. Parsed files are kept between
 * calls, so changes from outside and the memory in use are checked too.
 */
#include "dos_fixture.h"

#include "platform/kernel.h"

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

// The heap in use, where a sanitizer counts it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() // NOLINT(bugprone-reserved-identifier)
    __attribute__((weak));

namespace {

// Binary mode keeps returns and line feeds as they are on disk, which the tests compare. A file
// that cannot be opened gives an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives the drive a Windows directory, where profile names without a directory are looked up.
class Profiles : public DriveTest {
protected:
    void SetUp() override {
        DriveTest::SetUp();
        Make("c/windows/");
    }

    // Returns the value found, or "(default)" where there is none. The buffer size can be made
    // small to test cutting, and the reported count must match the string without its terminating
    // zero.
    std::string Read(const char* section, const char* key, const char* file = "C:\\TEST.INI",
                     int size = 256) {
        std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 1)), '#');
        const int copied = GetPrivateProfileString(section, key, "(default)", buffer.data(), size, file);
        EXPECT_EQ(copied, static_cast<int>(std::strlen(buffer.data())));
        return buffer.data();
    }
};

// Collects the awkward forms: a section that appears twice in different case, blanks around a key
// and its value, a quoted value, an empty one, and a line without an equals sign.
constexpr char kSample[] = "; written by hand\r\n"
                           "[Intl]\r\n"
                           "sDecimal=,\r\n"
                           "  iDigits = 2  \r\n"
                           "quoted=\"  spaced  \"\r\n"
                           "empty=\r\n"
                           "no equals sign here\r\n"
                           "\r\n"
                           "[Extensions]\r\n"
                           "txt=notepad.exe ^.txt\r\n"
                           "[intl]\r\n"
                           "sDecimal=.\r\n";

TEST_F(Profiles, ReadKeysWithoutRegardToCase) {
    Make("c/test.ini", kSample);
    struct Case {
        const char* section;
        const char* key;
        int size;
        const char* value;
    };
    for (const Case& c : {
             Case{"intl", "SDECIMAL", 256, ","},        // the first of two sections counts
             Case{" Intl ", "iDigits", 256, "2"},       // blanks around names and values go
             Case{"Intl", "quoted", 256, "  spaced  "}, // so does one pair of quotes
             Case{"Intl", "empty", 256, ""},            // present and empty is not missing
             Case{"Intl", "no equals sign here", 256, "(default)"},
             Case{"Intl", "missing", 256, "(default)"},
             Case{"Nowhere", "txt", 256, "(default)"},
             Case{"Extensions", "txt", 2, "n"}, // cut to the buffer
             Case{"Extensions", "txt", 1, ""},
         }) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        // The size includes the terminating zero, so 2 leaves one character of "notepad.exe ^.txt"
        // and 1 leaves none.
        EXPECT_EQ(Read(c.section, c.key, "C:\\TEST.INI", c.size), c.value);
    }
    EXPECT_EQ(Read("Intl", "sDecimal", "C:\\NOSUCH.INI"), "(default)");
    EXPECT_EQ(GetPrivateProfileInt("intl", "iDigits", 7, "C:\\TEST.INI"), 2);
    // The key exists but its value does not start with a digit, so the number is 0. The default of
    // 7 is kept for a missing key.
    EXPECT_EQ(GetPrivateProfileInt("intl", "sDecimal", 7, "C:\\TEST.INI"), 0);
    EXPECT_EQ(GetPrivateProfileInt("intl", "missing", 7, "C:\\TEST.INI"), 7);

    char keys[64];
    // A null key asks for the names of the keys in the section. Each name ends in a zero and a
    // further zero ends the list.
    const int length = GetPrivateProfileString("Intl", nullptr, "", keys, sizeof keys, "C:\\TEST.INI");
    using namespace std::string_literals;
    // The returned count covers the four names with their zeros, 9 + 8 + 7 + 6 = 30. The string
    // takes one more byte to include the closing zero. The line without an equals sign is not
    // listed as a key.
    EXPECT_EQ(std::string(keys, static_cast<std::size_t>(length) + 1),
              "sDecimal\0iDigits\0quoted\0empty\0\0"s);
}

// Every section holds the same key names, in a case of its own: each key is found in its own section
// however many others share its name, and a write there changes only that one.
TEST_F(Profiles, FindEachKeyInItsOwnSectionWhereManyShareItsName) {
    // Keys stay below 60, so each pair has a value of its own: section 7 and key 3 give 703. A
    // value from the wrong section is therefore noticed.
    const auto value = [](int section, int key) { return std::to_string(section * 100 + key); };
    std::string text;
    for (int section = 0; section < 60; ++section) {
        text += "[S" + std::to_string(section) + "]\n";
        for (int key = 0; key < 60; ++key) {
            text +=
                (section % 2 == 0 ? "key" : "KEY") + std::to_string(key) + "=" + value(section, key) + "\n";
        }
    }
    // The repeated section comes last and differs in case. The first one counts, so key3 of S7
    // must still read 703.
    Make("c/test.ini", text + "[s7]\nkey3=in a second section of the name\n");
    int wrong = 0;
    for (int section = 0; section < 60; ++section) {
        for (int key = 0; key < 60; ++key) {
            // This spelling matches neither "key" nor "KEY" in the file, so each lookup depends on
            // ignoring case.
            const std::string name = "Key" + std::to_string(key);
            // Adds up the mismatches, so that 3600 lookups end in one assertion.
            wrong += Read(("s" + std::to_string(section)).c_str(), name.c_str()) != value(section, key);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Read("S7", "key60"), "(default)");
    EXPECT_TRUE(WritePrivateProfileString("S59", "key0", "changed", "C:\\TEST.INI"));
    EXPECT_EQ(Read("S59", "KEY0"), "changed");
    EXPECT_EQ(Read("S58", "KEY0"), value(58, 0));
    EXPECT_EQ(Read("S7", "key3"), value(7, 3));
}

TEST_F(Profiles, LookForANameWithoutADirectoryInTheWindowsDirectory) {
    Make("c/windows/win.ini", "[Extensions]\nbmp=pbrush.exe ^.bmp\n");
    Make("c/windows/app.ini", "[A]\nb=c\n");
    Make("c/app.ini", "[A]\nb=wrong place\n");
    char buffer[32];
    // The returned count is the length of the value, 16 characters.
    EXPECT_EQ(GetProfileString("extensions", "BMP", "", buffer, sizeof buffer), 16);
    EXPECT_STREQ(buffer, "pbrush.exe ^.bmp");
    EXPECT_EQ(Read("A", "b", "app.ini"), "c");
    EXPECT_EQ(Read("A", "b", "C:app.ini"), "wrong place"); // a drive is a directory

    EXPECT_TRUE(WriteProfileString("Colors", "Window", "255 255 255"));
    // A new section goes to the end after an empty line, and the added lines use the plain line
    // feeds the file already has.
    EXPECT_EQ(Contents(Host("c/windows/win.ini")),
              "[Extensions]\nbmp=pbrush.exe ^.bmp\n\n[Colors]\nWindow=255 255 255\n");
    // Reading the number stops at the first blank, so "255 255 255" gives 255.
    EXPECT_EQ(GetProfileInt("colors", "window", 0), 255);
}

TEST_F(Profiles, WriteOnlyTheLinesTheyMustAndKeepEveryOther) {
    Make("c/test.ini", kSample);
    // The key keeps its own spelling and the blanks before the equals sign; what follows the sign
    // is replaced, giving "  iDigits =3".
    EXPECT_TRUE(WritePrivateProfileString("INTL", "iDigits", "3", "C:\\TEST.INI"));
    // A new key goes after the last line with text in the first matching section, ahead of the
    // empty line that separates it from the next.
    EXPECT_TRUE(WritePrivateProfileString("Intl", "sList", ";", "C:\\TEST.INI"));
    // A null value removes the line of the key. The header stays, even though its section is now
    // empty.
    EXPECT_TRUE(WritePrivateProfileString("Extensions", "txt", nullptr, "C:\\TEST.INI"));
    EXPECT_TRUE(WritePrivateProfileString("New", "key", "value", "C:\\TEST.INI"));
    EXPECT_EQ(Contents(Host("c/test.ini")), "; written by hand\r\n"
                                            "[Intl]\r\n"
                                            "sDecimal=,\r\n"
                                            "  iDigits =3\r\n"
                                            "quoted=\"  spaced  \"\r\n"
                                            "empty=\r\n"
                                            "no equals sign here\r\n"
                                            "sList=;\r\n"
                                            "\r\n"
                                            "[Extensions]\r\n"
                                            "[intl]\r\n"
                                            "sDecimal=.\r\n"
                                            "\r\n"
                                            "[New]\r\n"
                                            "key=value\r\n");
    EXPECT_EQ(Read("intl", "slist"), ";");
    // A null key removes the whole section, header included.
    EXPECT_TRUE(WritePrivateProfileString("Extensions", nullptr, nullptr, "C:\\TEST.INI"));
    EXPECT_EQ(Read("Extensions", "txt"), "(default)");
    EXPECT_THAT(Contents(Host("c/test.ini")), ::testing::Not(::testing::HasSubstr("[Extensions]")));

    // A file without a last line ending gets one only where a line follows.
    Make("c/bare.ini", "[A]\nx=1");
    EXPECT_TRUE(WritePrivateProfileString("A", "y", "2", "C:\\BARE.INI"));
    EXPECT_EQ(Contents(Host("c/bare.ini")), "[A]\nx=1\ny=2\n");
    // A last line that ends in a return is a line of its own, its header too.
    Make("c/return.ini", "x]\n[ Section\r");
    EXPECT_TRUE(WritePrivateProfileString("Section", "Key", "value", "C:\\RETURN.INI"));
    EXPECT_EQ(Read("Section", "Key", "C:\\RETURN.INI"), "value");
    // The lone return at the end is completed to a return and line feed, so the new key starts on
    // its own line. That key ends in a plain line feed like the first line of the file.
    EXPECT_EQ(Contents(Host("c/return.ini")), "x]\n[ Section\r\nKey=value\n");
    Make("c/return2.ini", "\r\n[Section\r");
    EXPECT_TRUE(WritePrivateProfileString("Section", "Key", "value", "C:\\RETURN2.INI"));
    EXPECT_TRUE(WritePrivateProfileString("Other", "Key", "value", "C:\\RETURN2.INI"));
    EXPECT_EQ(Read("Section", "Key", "C:\\RETURN2.INI"), "value");
    // Here the first line ends in a return and line feed, and the added lines follow it.
    EXPECT_EQ(Contents(Host("c/return2.ini")), "\r\n[Section\r\nKey=value\r\n\r\n[Other]\r\nKey=value\r\n");
    Make("c/return3.ini", "[A]\r\nx=1\r");
    EXPECT_TRUE(WritePrivateProfileString("B", "y", "2", "C:\\RETURN3.INI"));
    EXPECT_EQ(Contents(Host("c/return3.ini")), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    EXPECT_TRUE(WritePrivateProfileString("B", "z", "3", "C:\\NEW.INI"));
    // A file that did not exist is created under the name as given, with returns and line feeds
    // and no empty line before its first section.
    EXPECT_EQ(Contents(Host("c/NEW.INI")), "[B]\r\nz=3\r\n");
}

TEST_F(Profiles, RefuseWritesThatWouldPlantOtherLines) {
    Make("c/test.ini", kSample);
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Each case would read back as something else: a line break starts a new line, a bracket ends
    // the section name early, an equals sign splits the key, and a leading semicolon or bracket
    // turns the key into a comment or a header. Empty and blank names could not be found again.
    for (const Case& c :
         {Case{"Intl", "k", "1\r\n[Evil]\r\nx=1"}, Case{"Intl", "k", "a\nb"}, Case{"In]tl", "k", "v"},
          Case{"In\ntl", "k", "v"}, Case{"Intl", "k=x", "v"}, Case{"Intl", "k\n", "v"},
          Case{"Intl", ";k", "v"}, Case{"Intl", "  [k", "v"}, Case{"", "k", "v"}, Case{"Intl", " ", "v"}}) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "/" + c.value);
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, "C:\\TEST.INI"));
    }
    // The refusals must come before anything is written, so the file is compared byte for byte.
    EXPECT_EQ(Contents(Host("c/test.ini")), kSample);
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", "C:\\NODIR\\TEST.INI"));
    // The path climbs above the root of the drive. The check below looks for the file in the host
    // directory that contains the drive's folder.
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", "C:\\..\\ESCAPE.INI"));
    EXPECT_FALSE(std::filesystem::exists(Host("ESCAPE.INI")));
}

TEST_F(Profiles, LeaveReadOnlyFilesAloneAndKeepModeAndLinks) {
    Make("c/locked.ini", "[A]\nk=old\n");
    std::filesystem::permissions(Host("c/locked.ini"), std::filesystem::perms::owner_read);
    // Replacing a file by renaming another over it needs write permission for the folder alone, so
    // the mode of the file itself has to be respected here.
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "new", "C:\\LOCKED.INI"));
    EXPECT_EQ(Read("A", "k", "C:\\LOCKED.INI"), "old");

    Make("c/real/target.ini", "[A]\nk=old\n");
    chmod(Host("c/real/target.ini").c_str(), 0640);
    std::filesystem::create_symlink("real/target.ini", Host("c/link.ini"));
    std::filesystem::create_hard_link(Host("c/real/target.ini"), Host("c/hard.ini"));
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "new", "C:\\LINK.INI"));
    EXPECT_TRUE(std::filesystem::is_symlink(Host("c/link.ini")));
    // The hard link shares its inode with the target. It shows the new text because that inode was
    // rewritten; putting a new file in its place would have left the old text here.
    EXPECT_EQ(Contents(Host("c/hard.ini")), "[A]\nk=new\n");
    struct stat status {};
    stat(Host("c/real/target.ini").c_str(), &status);
    // The mask drops the file type and leaves the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    // A new file through a linked folder: one folder, locked once.
    std::filesystem::create_directory_symlink("real", Host("c/linked"));
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "v", "C:\\LINKED\\NEW.INI"));
    EXPECT_EQ(Contents(Host("c/real/NEW.INI")), "[A]\r\nk=v\r\n");

    Make("c/alone.ini", "[A]\nk=old\n");
    // This file has a single name, unlike the linked one above. A mode that newly created files do
    // not usually get shows that the old one is carried over.
    chmod(Host("c/alone.ini").c_str(), 0604);
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "new", "C:\\ALONE.INI"));
    stat(Host("c/alone.ini").c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    // No temporary file is left behind.
    EXPECT_EQ(DosListDirectory("C:\\*.*", DOS_ATTRIBUTE_HIDDEN).size(), 4u);
    // target.ini and NEW.INI are the two.
    EXPECT_EQ(DosListDirectory("C:\\REAL\\*.*", DOS_ATTRIBUTE_HIDDEN).size(), 2u);
}

TEST_F(Profiles, SeeAChangeFromOutside) {
    Make("c/test.ini", "[A]\nk=1\n");
    EXPECT_EQ(Read("A", "k"), "1");
    // Same size, and a time long ago: only its time and inode tell the new file apart.
    Make("c/test.ini", "[A]\nk=2\n");
    // The first entry leaves the access time alone; the second sets the modification time to a
    // fixed moment in the past. A check for a newer time would miss this change.
    struct timespec old[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    utimensat(AT_FDCWD, Host("c/test.ini").c_str(), old, 0);
    EXPECT_EQ(Read("A", "k"), "2");
    EXPECT_EQ(Read("A", "k"), "2");
    Make("c/test.ini", "[A]\nk=3\n");
    EXPECT_EQ(Read("A", "k"), "3");
    std::filesystem::remove(Host("c/test.ini"));
    // Once the file is gone, the copy parsed earlier must not answer any more.
    EXPECT_EQ(Read("A", "k"), "(default)");
}

TEST_F(Profiles, KeepBothWritersKeysWhenTwoProcessesWriteOneFile) {
    constexpr int kWrites = 40;
    // Parent and child now run the same loop under different prefixes. Each write reads the whole
    // file and changes it, so without a lock one process could write back an older state and drop
    // the other's key.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const char* prefix = child == 0 ? "child" : "parent";
    for (int i = 0; i < kWrites; ++i) {
        const std::string key = prefix + std::to_string(i);
        // A failure ends the child with a status that the parent asserts. A failure in the parent
        // shows up below as a missing key.
        if (!WritePrivateProfileString("Shared", key.c_str(), "x", "C:\\SHARED.INI") && child == 0) {
            _exit(1);
        }
    }
    if (child == 0) {
        // The child leaves with _exit, so that it does not return into the test runner and go
        // through the fixture's clean-up a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int i = 0; i < kWrites; ++i) {
        for (const char* writer : {"child", "parent"}) {
            EXPECT_EQ(Read("Shared", (writer + std::to_string(i)).c_str(), "C:\\SHARED.INI"), "x")
                << writer << i;
        }
    }
}

TEST_F(Profiles, AnswerHostileFilesWithDefaults) {
    std::string garbage(100000, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        // The pattern is the same on each run and goes through the byte values 0 to 250, so it
        // includes zeros, line breaks, brackets and equals signs.
        garbage[i] = static_cast<char>(i * 7919 % 251);
    }
    Make("c/garbage.ini", garbage);
    Make("c/long.ini", "[A]\nk=" + std::string(5000, 'v') + "\n[" + std::string(70000, '[') + "\n");
    Make("c/dir.ini/");
    EXPECT_EQ(Read("A", "none", "C:\\GARBAGE.INI"), "(default)");
    // The value has 5000 characters; a buffer of 1024 takes 1023 of them and the terminating zero.
    EXPECT_EQ(Read("A", "k", "C:\\LONG.INI", 1024), std::string(1023, 'v'));
    EXPECT_EQ(Read("A", "k", "C:\\DIR.INI"), "(default)");
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", "C:\\DIR.INI"));
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here.
    mkfifo(Host("c/fifo.ini").c_str(), 0600);
    EXPECT_EQ(Read("A", "k", "C:\\FIFO.INI"), "(default)"); // and no wait
    EXPECT_FALSE(WritePrivateProfileString("A", "k", "v", "C:\\FIFO.INI"));
    EXPECT_EQ(Read(nullptr, "k"), "(default)");
    // With a size of 0 there is no room even for a terminating zero, so the null buffer must not
    // be written to.
    EXPECT_EQ(GetPrivateProfileString("A", "k", nullptr, nullptr, 0, nullptr), 0);
}

TEST_F(Profiles, HoldAFileOfAnyShapeInASmallMultipleOfItsSizeAndKeepFewFiles) {
    // The function is declared weak, so its address is null unless a sanitizer runtime provides
    // it.
    if (__sanitizer_get_current_allocated_bytes == nullptr) {
        GTEST_SKIP() << "no heap count in this build";
    }
    constexpr std::size_t kSize = 4 << 20;
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    // Four million empty lines: a record of even a few bytes for each line would break the limit
    // of three times the file size.
    Make("c/breaks.ini", "[A]\nk=v\n" + std::string(kSize, '\n'));
    EXPECT_EQ(Read("A", "k", "C:\\BREAKS.INI"), "v");
    EXPECT_LT(__sanitizer_get_current_allocated_bytes() - before, 3 * kSize);
    Make("c/sections.ini", [] {
        std::string many;
        // The entries are at most 18 bytes long here, so the text holds well over 200,000 sections
        // and number 77777 is among them.
        for (int i = 0; many.size() < kSize; ++i) {
            many += "[" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
        }
        return many;
    }());
    EXPECT_EQ(Read("77777", "k", "C:\\SECTIONS.INI"), "77777");
    EXPECT_TRUE(WritePrivateProfileString("77777", "k", "changed", "C:\\SECTIONS.INI"));
    EXPECT_EQ(Read("77777", "k", "C:\\SECTIONS.INI"), "changed");
    // The limits grow by three times the size per file, because the files read earlier may still
    // be held.
    EXPECT_LT(__sanitizer_get_current_allocated_bytes() - before, 2 * 3 * kSize);
    Make("c/keys.ini", [] {
        std::string many = "[A]\n";
        for (int i = 0; many.size() < kSize; ++i) {
            // Keys without values make the lines as short as possible, which gives the largest
            // number of keys for the size.
            many += std::to_string(i) + "=\n";
        }
        return many + "last=v\n";
    }());
    EXPECT_EQ(Read("A", "last", "C:\\KEYS.INI"), "v");
    EXPECT_LT(__sanitizer_get_current_allocated_bytes() - before, 3 * 3 * kSize);
    // Parsed files kept between calls: a bounded number of bytes, however many files are read.
    for (int i = 0; i < 12; ++i) {
        const std::string name = "c/f" + std::to_string(i) + ".ini";
        // Twelve further files of a little over 4 MiB each. Together with the three above, their
        // text alone would pass the limit below if nothing were dropped.
        Make(name, "[A]\nk=" + std::to_string(i) + "\n" + std::string(kSize, '\n'));
        EXPECT_EQ(Read("A", "k", ("C:\\F" + std::to_string(i) + ".INI").c_str()), std::to_string(i));
    }
    EXPECT_LT(__sanitizer_get_current_allocated_bytes() - before, 12 * kSize);
}

TEST_F(Profiles, RefuseAWriteThatWouldTakeTheFilePastWhatIsRead) {
    const std::string head = "[A]\nk=v\n";
    // The file ends four bytes short of 16 MiB, filled up by one long comment line.
    const std::string full = head + std::string((16 << 20) - head.size() - 4, ';');
    Make("c/big.ini", full);
    // The new line needs more than the four bytes left. The write is refused as a whole, and the
    // file keeps its size and stays readable.
    EXPECT_FALSE(WritePrivateProfileString("A", "new", "a value too long to fit", "C:\\BIG.INI"));
    EXPECT_EQ(Read("A", "k", "C:\\BIG.INI"), "v");
    EXPECT_EQ(std::filesystem::file_size(Host("c/big.ini")), full.size());
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "w", "C:\\BIG.INI")); // as long as it was
    EXPECT_EQ(Read("A", "k", "C:\\BIG.INI"), "w");
}

TEST_F(Profiles, KeepEveryKeyOfTwoProcessesWritingOneFileThroughTwoHardLinks) {
    constexpr int kWrites = 300;
    Make("c/shared.ini", "[Keep]\nold=1\n");
    Make("d/");
    // The two processes reach one inode through different drives and folders, so a lock tied to
    // the path or the folder would not keep them apart.
    std::filesystem::create_hard_link(Host("c/shared.ini"), Host("d/shared.ini"));
    std::string error;
    // The drive is mapped before the fork, so both processes have it. The parent needs it too, for
    // reading the result through D.
    ASSERT_TRUE(MapDrive('D', Host("d"), DriveKind::Hard, &error)) << error;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const char* prefix = child == 0 ? "d" : "c";
    const char* path = child == 0 ? "D:\\SHARED.INI" : "C:\\SHARED.INI";
    for (int i = 0; i < kWrites; ++i) {
        if (!WritePrivateProfileString("Shared", (prefix + std::to_string(i)).c_str(), "x", path) &&
            child == 0) {
            _exit(1);
        }
    }
    if (child == 0) {
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int kept = 0;
    for (int i = 0; i < kWrites; ++i) {
        for (const char* writer : {"c", "d"}) {
            kept += Read("Shared", (writer + std::to_string(i)).c_str(), "D:\\SHARED.INI") == "x" ? 1 : 0;
        }
    }
    // 300 keys from each process make 600, and none may be missing.
    EXPECT_EQ(kept, 2 * kWrites);
    EXPECT_EQ(Read("Keep", "old", "C:\\SHARED.INI"), "1");
    // Two links remain, so the file was rewritten in place. A replacement would have separated the
    // two names.
    EXPECT_EQ(std::filesystem::hard_link_count(Host("c/shared.ini")), 2u);
}

// A folder that cannot take a new file; for root, whom modes do not stop, an immutable one.
bool LockFolder(const std::filesystem::path& folder, bool locked) {
    chmod(folder.c_str(), locked ? 0555 : 0755);
    // For other users the mode alone is enough to keep new files out.
    if (geteuid() != 0) {
        return true;
    }
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    // Reads the flags, changes the immutable bit alone and writes them back. The comma puts the
    // change between the two calls, and a failure to open, read or write leaves the result false,
    // which makes the test skip.
    const bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags = locked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                       ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0);
    if (descriptor >= 0) {
        close(descriptor);
    }
    return done;
}

TEST_F(Profiles, WriteInPlaceWhereTheFolderCannotTakeANewFile) {
    Make("c/fixed/fixed.ini", "; mine\n[A]\nk=old\n");
    if (!LockFolder(Host("c/fixed"), true)) {
        GTEST_SKIP() << "this file system cannot lock a folder";
    }
    // Both results and the contents are collected first and checked after the folder is unlocked.
    // A failed assertion in between would leave behind a folder that cannot be cleaned up.
    const bool written = WritePrivateProfileString("A", "k", "new", "C:\\FIXED\\FIXED.INI");
    // Writing in place needs an existing file, so creating one in the locked folder must fail.
    const bool created = WritePrivateProfileString("A", "k", "new", "C:\\FIXED\\OTHER.INI");
    const std::string contents = Contents(Host("c/fixed/fixed.ini"));
    ASSERT_TRUE(LockFolder(Host("c/fixed"), false));
    EXPECT_TRUE(written);
    // The comment line is still there, so writing in place also keeps the lines it does not
    // change.
    EXPECT_EQ(contents, "; mine\n[A]\nk=new\n");
    EXPECT_FALSE(created);
    EXPECT_FALSE(std::filesystem::exists(Host("c/fixed/OTHER.INI")));
}

} // namespace
