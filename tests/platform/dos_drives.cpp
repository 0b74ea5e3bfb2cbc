/*
 * Checks DOS drives that are backed by folders of the host. The tests create files on the host
 * side, reach them through the DOS calls by DOS path, and compare the result with what the host's
 * own calls report. Drive C: is used without being mapped, while other letters need MapDrive
 * first. Drive numbers come in two countings: the Dos calls take 1 for A: and 0 for the current
 * drive, whereas GetDriveType and CdRomDriveCheck take 0 for A:.
 */
#include "dos_fixture.h"

#include "platform/kernel.h"

#include <array>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Keeps the order of the listing. The tests with several files compare without regard to order,
// since a host folder promises none.
std::vector<std::string> Names(const char* pattern, BYTE attributes) {
    std::vector<std::string> names;
    for (const DosFoundFile& file : DosListDirectory(pattern, attributes)) {
        names.emplace_back(file.name);
    }
    return names;
}

// True for directories as well as files; the status itself is thrown away.
bool Exists(const char* path) {
    DosFileStatus status;
    return DosGetFileStatus(path, &status);
}

// A failed call gives "(none)", which no path equals, so a failure shows up in the comparison as
// such.
std::string CurrentDirectory(int drive = 0) {
    char buffer[260] = "";
    return DosGetCurrentDirectory(drive, buffer, sizeof buffer) ? buffer : "(none)";
}

// Asks the host directly, so a stamp can be checked without the calls under test. A file that is
// missing gives 0, as the structure starts zeroed.
std::time_t WriteTime(const std::filesystem::path& file) {
    struct stat status {};
    stat(file.c_str(), &status);
    return status.st_mtime;
}

using Drives = DriveTest;

TEST_F(Drives, KeepACurrentDirectoryEachAndNeverMoveTheProcess) {
    Make("c/dos/util/");
    Make("d/games/");
    std::string error;
    ASSERT_TRUE(MapDrive('d', Host("d"), DriveKind::Floppy, &error));
    // The process has one current directory while the drives have one each, so it is noted here
    // and must be the same at the end.
    const std::filesystem::path before = std::filesystem::current_path();

    EXPECT_EQ(DosGetDrive(), 3);
    EXPECT_EQ(CurrentDirectory(), "C:\\");
    EXPECT_TRUE(DosChangeDirectory("\\dos"));
    EXPECT_TRUE(DosChangeDirectory("util"));
    EXPECT_TRUE(DosChangeDirectory("D:\\GAMES")); // another drive's, which stays where it is
    EXPECT_EQ(CurrentDirectory(), "C:\\DOS\\UTIL");
    EXPECT_EQ(CurrentDirectory(4), "D:\\GAMES");
    EXPECT_TRUE(DosSetDrive(4));
    // Relative paths start from the directory of their drive: here D:\GAMES, one up and down
    // again; in the next line C:\DOS\UTIL, which leads to C:\DOS.
    EXPECT_TRUE(Exists("..\\GAMES"));
    EXPECT_TRUE(Exists("C:.."));
    EXPECT_FALSE(DosSetDrive(5));
    EXPECT_FALSE(DosChangeDirectory("C:\\NOSUCH"));
    // Two steps up from UTIL reach the root, and the third is refused instead of staying there.
    EXPECT_FALSE(DosChangeDirectory("C:\\DOS\\UTIL\\..\\..\\..")); // above the root
    char small[6];
    // The path takes 11 characters and a terminator, 12 bytes against the 6 given.
    EXPECT_FALSE(DosGetCurrentDirectory(3, small, sizeof small));  // "C:\DOS\UTIL" does not fit
    EXPECT_FALSE(DosGetCurrentDirectory(26, small, sizeof small)); // no drive Z:
    // The refused calls have left D: as the current drive.
    EXPECT_EQ(DosGetDrive(), 4);
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_FALSE(MapDrive('E', Host("none"), DriveKind::Hard, &error));
    EXPECT_THAT(error, ::testing::HasSubstr("not a directory"));
}

TEST_F(Drives, GiveLongNamesStableAliasesAndOpenEitherName) {
    Make("c/Long Name.txt", "one");
    Make("c/Long Names.txt", "two");
    Make("c/readme.txt");
    Make("c/README.TXT");
    Make("c/caf\xC3\xA9.doc"); // UTF-8 on the host
    Make("c/C++ [draft].txt");
    // An alias drops spaces, turns characters that DOS does not allow into underscores, and keeps
    // six characters before the tilde: "C++ [draft]" becomes C___DR~1. The accented letter takes
    // two bytes on the host but gives one underscore. Of the two readme files, one gets the plain
    // name and the other a number.
    EXPECT_THAT(Names("C:\\*.*", 0), UnorderedElementsAre("LONGNA~1.TXT", "LONGNA~2.TXT", "README.TXT",
                                                          "README~1.TXT", "CAF_~1.DOC", "C___DR~1.TXT"));

    DosFileStatus status;
    ASSERT_TRUE(DosGetFileStatus("c:\\longna~2.txt", &status));
    EXPECT_EQ(status.size, 3);
    EXPECT_TRUE(Exists("C:\\long names.TXT"));
    EXPECT_TRUE(Exists("C:\\caf\xE9.doc")); // the long name, in Windows-1252
    EXPECT_TRUE(Exists("C:\\c++ [DRAFT].txt"));

    // A vanished file keeps its alias to itself; a newcomer gets another.
    std::filesystem::remove(Host("c/Long Name.txt"));
    Make("c/Long Nameless.txt");
    // The alias must lead nowhere now. If the newcomer took it over, a program that had remembered
    // the name would open the wrong file.
    EXPECT_FALSE(Exists("C:\\LONGNA~1.TXT"));
    EXPECT_THAT(Names("C:\\LONG*.*", 0), UnorderedElementsAre("LONGNA~2.TXT", "LONGNA~3.TXT"));
    Make("c/Long Name.txt");
    // A file that comes back under its old long name gets its old alias again.
    EXPECT_THAT(Names("C:\\LONGNA~1.*", 0), ElementsAre("LONGNA~1.TXT"));
}

TEST_F(Drives, GiveANameEndingInItsOnlyPointAnAlias) {
    Make("c/trail");
    Make("c/trail.", "dotted");
    Make("c/sub./");
    // "sub." gets a number although there is no "sub" beside it: the point at the end is reason
    // enough, not a clash of names.
    EXPECT_THAT(Names("C:\\*.*", DOS_ATTRIBUTE_DIRECTORY), UnorderedElementsAre("TRAIL", "TRAIL~1", "SUB~1"));
    EXPECT_THAT(Names("C:\\TRAIL", 0), ElementsAre("TRAIL"));
    DosFileStatus status;
    ASSERT_TRUE(DosGetFileStatus("C:\\TRAIL~1", &status));
    // Six is the length of "dotted", which tells this file from the empty "trail".
    EXPECT_EQ(status.size, 6);
    ASSERT_TRUE(DosGetFileStatus("C:\\trail.", &status)); // its own name
    EXPECT_EQ(status.size, 6);
    // A new name ending in a point is the name without it, as on DOS.
    EXPECT_TRUE(WritePrivateProfileString("A", "k", "v", "C:\\NEW."));
    EXPECT_TRUE(std::filesystem::exists(Host("c/NEW")));
    EXPECT_FALSE(std::filesystem::exists(Host("c/NEW.")));
}

TEST_F(Drives, RefuseEveryWayOutOfTheFolder) {
    Make("secret.txt", "outside");
    Make("c/inner/file.txt");
    Make("c/dir/");
    std::filesystem::create_symlink(Host("secret.txt"), Host("c/out.txt"));
    std::filesystem::create_symlink(Host(""), Host("c/up"));
    std::filesystem::create_symlink(Host("c/inner"), Host("c/in"));
    // The two links point at each other, so following them has to come to an end by itself.
    std::filesystem::create_symlink(Host("c/loop1"), Host("c/loop2"));
    std::filesystem::create_symlink(Host("c/loop2"), Host("c/loop1"));
    std::filesystem::create_symlink(Host("elsewhere.txt"), Host("c/dangling.txt"));

    // The list mixes steps above the root, links that lead out, in a circle or to nothing, and
    // names that are no file names, such as a pattern or one with a control character. Looking up
    // and opening must both refuse them.
    for (const char* path :
         {"C:\\..\\secret.txt", "C:\\DIR\\..\\..\\secret.txt", "C:..\\secret.txt", "/../secret.txt",
          "C:\\out.txt", "C:\\UP\\secret.txt", "C:\\LOOP1", "C:\\dangling.txt", "C:\\inner\\..\\..",
          "C:\\*.*", "C:\\a\x01.txt", "C:\\...\\x"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Exists(path));
        EXPECT_FALSE(DosOpen(path, DOS_OPEN_READ));
    }
    EXPECT_FALSE(Exists(("C:" + Host("secret.txt").string()).c_str())); // a host path names the drive's own
    EXPECT_TRUE(Exists("C:\\IN\\FILE.TXT"));                            // a link that stays inside is fine
    EXPECT_TRUE(Exists("C:/inner/./file.txt"));
    // The links that lead out, dangle or loop are missing from the listing too, while the one that
    // stays inside appears as a directory.
    EXPECT_THAT(Names("C:\\*.*", DOS_ATTRIBUTE_DIRECTORY), UnorderedElementsAre("INNER", "DIR", "IN"));
}

TEST_F(Drives, FindEntriesByPatternAndAttribute) {
    Make("c/sub/a.txt");
    Make("c/sub/b.doc");
    Make("c/sub/noext");
    Make("c/sub/.hidden");
    Make("c/sub/deeper/");
    const BYTE all = DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM | DOS_ATTRIBUTE_DIRECTORY;
    struct Case {
        const char* pattern;
        BYTE attributes;
        std::vector<std::string> names;
    };
    // The attributes add to the plain files and do not replace them, so 0 still finds files. "*"
    // without a point finds names without an extension, and ".hidden" counts as hidden, under the
    // alias HIDDEN~1.
    for (const Case& c : std::vector<Case>{
             {"C:\\SUB\\*.*", 0, {"A.TXT", "B.DOC", "NOEXT"}},
             {"C:\\SUB\\*.*", all, {".", "..", "A.TXT", "B.DOC", "NOEXT", "HIDDEN~1", "DEEPER"}},
             {"C:\\SUB\\*.*", DOS_ATTRIBUTE_DIRECTORY, {".", "..", "A.TXT", "B.DOC", "NOEXT", "DEEPER"}},
             {"C:\\SUB\\*.TXT", 0, {"A.TXT"}},
             {"C:\\SUB\\*", 0, {"NOEXT"}},
             {"C:\\SUB\\?.*", 0, {"A.TXT", "B.DOC"}},
             {"c:\\sub\\b.doc", 0, {"B.DOC"}},
             {"C:\\*.*", DOS_ATTRIBUTE_DIRECTORY, {"SUB"}}, // no dots at the root
             {"C:\\NOSUCH\\*.*", all, {}},
         }) {
        SCOPED_TRACE(c.pattern);
        EXPECT_THAT(Names(c.pattern, c.attributes), ::testing::UnorderedElementsAreArray(c.names));
    }

    DosFindData found;
    std::vector<std::string> oneByOne;
    for (bool more = DosFindFirst("C:\\SUB\\*.*", 0, &found); more; more = DosFindNext(&found)) {
        oneByOne.emplace_back(found.name);
    }
    // Both ways of searching must give the same files in the same order.
    EXPECT_EQ(oneByOne, Names("C:\\SUB\\*.*", 0));
    EXPECT_FALSE(DosFindFirst("C:\\SUB\\*.XYZ", 0, &found));
}

TEST_F(Drives, KeepAttributesTheFileSystemHasNoPlaceFor) {
    Make("c/plain.txt", "x");
    Make("c/.profile");
    Make("c/dir/");
    BYTE attributes = 0;
    ASSERT_TRUE(DosGetFileAttributes("C:\\PLAIN.TXT", &attributes));
    EXPECT_EQ(attributes, DOS_ATTRIBUTE_ARCHIVE);
    ASSERT_TRUE(DosGetFileAttributes("C:\\.profile", &attributes));
    EXPECT_EQ(attributes, DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_ARCHIVE);
    ASSERT_TRUE(DosGetFileAttributes("C:\\DIR", &attributes));
    EXPECT_EQ(attributes, DOS_ATTRIBUTE_DIRECTORY);

    ASSERT_TRUE(DosSetFileAttributes("C:\\PLAIN.TXT",
                                     DOS_ATTRIBUTE_READONLY | DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(DosGetFileAttributes("C:\\PLAIN.TXT", &attributes));
    // Setting replaces the whole set, so the archive bit that was there before is gone.
    EXPECT_EQ(attributes, DOS_ATTRIBUTE_READONLY | DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM);
    // Read-only is also kept as a host permission: the owner may no longer write.
    EXPECT_EQ(std::filesystem::status(Host("c/plain.txt")).permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    EXPECT_THAT(Names("C:\\*.TXT", 0), ::testing::IsEmpty()); // hidden now

    ASSERT_TRUE(DosSetFileAttributes("C:\\PLAIN.TXT", 0));
    ASSERT_TRUE(DosGetFileAttributes("C:\\PLAIN.TXT", &attributes));
    EXPECT_EQ(attributes, 0); // writable, archive cleared
    // Writing the file brings the archive bit back.
    std::ofstream(Host("c/plain.txt"), std::ios::app) << "more";
    // The first entry leaves the access time alone, the second moves the write time ten seconds
    // ahead. It then differs from the earlier one even if the whole test runs within a second.
    struct timespec later[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 10, 0}};
    utimensat(AT_FDCWD, Host("c/plain.txt").c_str(), later, 0);
    ASSERT_TRUE(DosGetFileAttributes("C:\\PLAIN.TXT", &attributes));
    EXPECT_EQ(attributes, DOS_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(DosSetFileAttributes("C:\\NOSUCH.TXT", 0));
}

TEST_F(Drives, StampFilesInLocalTimeAndTwoSecondSteps) {
    Make("c/dated.txt", "12345");
    // The date packs the years since 1980, the month and the day, the time packs hours, minutes
    // and steps of two seconds. 31 / 2 is 15 steps, so second 31 is read back as 30.
    const DosStamp march{static_cast<WORD>((1995 - 1980) << 9 | 3 << 5 | 15),
                         static_cast<WORD>(13 << 11 | 45 << 5 | 31 / 2)};
    const HFILE file = DosOpen("C:\\DATED.TXT", DOS_OPEN_READ);
    ASSERT_TRUE(file);
    // An open file counts as a live object until DosClose.
    EXPECT_THAT(LiveObjects(), ::testing::Contains("DOS file: 1 alive"));
    ASSERT_TRUE(DosSetFileTime(file, march));
    DosStamp read;
    ASSERT_TRUE(DosGetFileTime(file, &read));
    EXPECT_EQ(read, march);
    std::tm local{};
    const std::time_t written = WriteTime(Host("c/dated.txt"));
    localtime_r(&written, &local);
    EXPECT_EQ(local.tm_year + 1900, 1995);
    EXPECT_EQ(local.tm_hour, 13);
    EXPECT_EQ(local.tm_sec, 30);

    // The 31st of February is kept beside the real time, which stays as it was.
    const DosStamp noDay{static_cast<WORD>((1995 - 1980) << 9 | 2 << 5 | 31), march.time};
    ASSERT_TRUE(DosSetFileTime(file, noDay));
    DosClose(file);
    DosFileStatus status;
    ASSERT_TRUE(DosGetFileStatus("C:\\DATED.TXT", &status));
    // The impossible date comes back from the status, and below from the listing, after the handle
    // has been closed.
    EXPECT_EQ(status.written, noDay);
    EXPECT_EQ(status.size, 5);
    EXPECT_FALSE(status.directory);
    // The host still has the time of the March stamp.
    EXPECT_EQ(WriteTime(Host("c/dated.txt")), written);
    EXPECT_EQ(DosListDirectory("C:\\DATED.TXT", 0).at(0).written, noDay);
}

TEST_F(Drives, HandlesOutliveTheirNamesAndNeverOpenDirectories) {
    Make("c/gone.txt");
    Make("c/dir/");
    const HFILE file = DosOpen("C:\\GONE.TXT", DOS_OPEN_READ_WRITE);
    ASSERT_TRUE(file);
    std::filesystem::remove(Host("c/gone.txt"));
    EXPECT_FALSE(Exists("C:\\GONE.TXT"));
    DosStamp stamp;
    // The open handle still answers although its name is gone from the folder.
    EXPECT_TRUE(DosGetFileTime(file, &stamp));
    DosClose(file);
    DosClose(file);
    // The second close does no more than leave this one report.
    EXPECT_THAT(TakeMisuses(), ElementsAre("DOS file: released twice"));
    EXPECT_FALSE(DosOpen("C:\\DIR", DOS_OPEN_READ));
    EXPECT_FALSE(DosOpen("C:\\NEW.TXT", DOS_OPEN_WRITE)); // opening creates nothing
}

TEST_F(Drives, ReportTheirKindsAsTheProbesWouldFindThem) {
    for (const char* folder : {"a/", "d/", "e/", "n/"}) {
        Make(folder);
    }
    std::string error;
    ASSERT_TRUE(MapDrive('A', Host("a"), DriveKind::Floppy, &error));
    ASSERT_TRUE(MapDrive('D', Host("d"), DriveKind::Ram, &error));
    WORD signature = 0;
    // Drive 4 is E: in this counting, which is not mapped yet.
    EXPECT_EQ(CdRomDriveCheck(4, &signature), 0);
    EXPECT_EQ(signature, 0); // no CD-ROM extension without a CD-ROM drive
    ASSERT_TRUE(MapDrive('E', Host("e"), DriveKind::CdRom, &error));
    ASSERT_TRUE(MapDrive('N', Host("n"), DriveKind::Network, &error));

    // From 0 on: A: floppy, C: hard disk, D: RAM disk, which passes for fixed, then E: the CD-ROM
    // and N: the network, which both pass for remote. B: and -1 give 0.
    EXPECT_EQ(GetDriveType(0), DRIVE_REMOVABLE);
    EXPECT_EQ(GetDriveType(2), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType(3), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType(4), DRIVE_REMOTE);
    EXPECT_EQ(GetDriveType(13), DRIVE_REMOTE);
    EXPECT_EQ(GetDriveType(1), 0u);
    EXPECT_EQ(GetDriveType(-1), 0u);

    std::array<BYTE, 40> block{};
    // The filler shows which bytes a call has written: byte 32, the first past the span, must
    // still hold it.
    block.fill(0xEE);
    ASSERT_TRUE(DosGetDeviceParameters(1, std::span(block).first(32))); // never beyond the buffer
    EXPECT_EQ(block[1], DOS_DEVICE_FLOPPY_1440);
    EXPECT_EQ(block[32], 0xEE);
    ASSERT_TRUE(DosGetDeviceParameters(3, block));
    EXPECT_EQ(block[1], DOS_DEVICE_FIXED_DISK);
    block[1] = 0;
    // In the counting from 1 these are the RAM disk, the CD-ROM, the network drive and B:, which
    // is not mapped. The refusals must leave the block as it was, hence the zero set before and
    // read after.
    for (int drive : {4, 5, 14, 2}) {
        EXPECT_FALSE(DosGetDeviceParameters(drive, block)) << drive;
    }
    EXPECT_EQ(block[1], 0);

    EXPECT_NE(CdRomDriveCheck(4, &signature), 0);
    EXPECT_EQ(signature, CDROM_EXTENSION_SIGNATURE);
    // The network drive is no CD-ROM, so this check tells apart the two that GetDriveType reports
    // alike.
    EXPECT_EQ(CdRomDriveCheck(13, &signature), 0);
    EXPECT_EQ(CdRomDriveCheck(2, &signature), 0);
}

TEST_F(Drives, NameHostFilesInDos) {
    Make("c/My Documents/Long Name.txt");
    Make("outside.txt");
    std::string dos;
    ASSERT_TRUE(DosPathFromHost(Host("c/My Documents/Long Name.txt"), &dos));
    // Each part of the path gets its own alias, the folder as well as the file.
    EXPECT_EQ(dos, "C:\\MYDOCU~1\\LONGNA~1.TXT");
    EXPECT_TRUE(Exists(dos.c_str()));
    ASSERT_TRUE(DosPathFromHost(Host("c"), &dos));
    // The mapped folder itself is the root, written with its backslash.
    EXPECT_EQ(dos, "C:\\");
    EXPECT_FALSE(DosPathFromHost(Host("outside.txt"), &dos));
    // A file inside the folder must exist to be named; a path that merely would fit is refused.
    EXPECT_FALSE(DosPathFromHost(Host("c/missing.txt"), &dos));
}

} // namespace
