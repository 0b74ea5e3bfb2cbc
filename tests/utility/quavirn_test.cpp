// The file-information accessor, loaded through the host: file facts, the stamp's fields, attributes,
// version resources and drive kinds.
#include "../platform/version_files.h"
#include "accessor_fixture.h"

namespace {

using host::Value;

// Packs a date as DOS does: seven bits for the years since 1980, four for the month, five for the
// day. 15 March 1995 is 15 * 512 + 3 * 32 + 15 = 7791. Nothing is checked here, so the caller must
// keep to the years 1980 to 2107 and to fields that fit their bits.
WORD Date(int year, int month, int day) {
    return static_cast<WORD>((year - 1980) << 9 | month << 5 | day);
}

// Packs a time as DOS does, with the seconds halved to fit five bits. 13:45:31 is 13 * 2048 + 45 *
// 32 + 15 = 28079, and the odd second is lost.
WORD Time(int hour, int minute, int second) {
    return static_cast<WORD>(hour << 11 | minute << 5 | second / 2);
}

class FileInformation : public UtilityTest {
protected:
    host::Control* OpenOn(const std::string& file, host::Mode mode = host::Mode::Run) {
        return Open(mode, "QyFInfo", "      FileName = \"" + file + "\"\n");
    }

    // The fields as one line, for one comparison.
    static std::string Stamp(host::Control* info) {
        std::string text;
        // Reads the six fields one by one through the control, so a stamp prints like "1995 3 15
        // 13 45 30", without leading zeros.
        for (const char* field : {"DateYear", "DateMonth", "DateDay", "TimeHour", "TimeMin", "TimeSec"}) {
            text += (text.empty() ? "" : " ") + Get(info, field).Print();
        }
        return text;
    }
};

TEST_F(FileInformation, ReportsTheFactsOfAFileAndNoneOfAMissingOne) {
    Write("docs/report.txt", "twelve bytes");
    host::Control* info = OpenOn("C:\\DOCS\\REPORT.TXT");
    EXPECT_EQ(Get(info, "Size"), Value::Number(12));
    EXPECT_EQ(Get(info, "Exist"), Value::Boolean(true));
    // Exist and DriveValid exclude each other: a file sets the first, a directory the second, as
    // C:\DOCS shows below, and a missing name sets neither.
    EXPECT_EQ(Get(info, "DriveValid"), Value::Boolean(false));
    EXPECT_EQ(Get(info, "Archive"), Value::Boolean(true));
    // The archive attribute of the newly written file is enough to make Normal false.
    EXPECT_EQ(Get(info, "Normal"), Value::Boolean(false));
    EXPECT_EQ(Get(info, "DriveType"), Value::Number(2));

    Set(info, "FileName", Value::Text("C:\\DOCS"));
    EXPECT_EQ(Get(info, "Exist"), Value::Boolean(false));
    EXPECT_EQ(Get(info, "DriveValid"), Value::Boolean(true));
    EXPECT_EQ(Get(info, "Size"), Value::Number(0)); // a directory's entry, whatever the host counts
    Set(info, "FileName", Value::Text("C:\\"));
    EXPECT_EQ(Get(info, "Size"), Value::Number(0));

    // A missing file is no failure: numbers read as 0, flags as false and texts as empty, and the
    // version properties follow the same rule.
    Set(info, "FileName", Value::Text("C:\\DOCS\\MISSING.TXT"));
    for (const char* property : {"Size", "Date", "Time", "DateDay", "DateYear", "TimeSec",
                                 "VersionModuleType", "VersionLanguageCode"}) {
        EXPECT_EQ(Get(info, property), Value::Number(0)) << property;
    }
    for (const char* property :
         {"Exist", "DriveValid", "ReadOnly", "Hidden", "System", "Archive", "VersionDebug"}) {
        EXPECT_EQ(Get(info, property), Value::Boolean(false)) << property;
    }
    for (const char* property : {"szVersion", "VersionCompany", "VersionLanguageName"}) {
        EXPECT_EQ(Get(info, property), Value::Text("")) << property;
    }
    EXPECT_EQ(Get(info, "Version"), Value::Real(0));
    Set(info, "ReadOnly", Value::Boolean(true)); // changes nothing, creates nothing
    EXPECT_FALSE(std::filesystem::exists(Host("docs/MISSING.TXT")));
}

TEST_F(FileInformation, StopsTheSizeAtTheLargestLong) {
    Write("huge.bin", "");
    // Three thousand million bytes do not fit a signed 32-bit number, whose highest value is
    // 2147483647; wrapped round, they would read as -1294967296.
    std::filesystem::resize_file(Host("huge.bin"), 3'000'000'000ull); // sparse
    EXPECT_EQ(Get(OpenOn("C:\\HUGE.BIN"), "Size"), Value::Number(2147483647));
}

TEST_F(FileInformation, SetsTheStampByItsFieldsAndRefusesFieldsOutOfRange) {
    Write("dated.txt", "x");
    host::Control* info = OpenOn("C:\\DATED.TXT");
    Set(info, "Date", Value::Number(Date(1995, 3, 15)));
    // The 31 seconds are stored as 15 units of two seconds and so read back as 30.
    Set(info, "Time", Value::Number(Time(13, 45, 31)));
    EXPECT_EQ(Stamp(info), "1995 3 15 13 45 30");
    EXPECT_EQ(Get(info, "Date"), Value::Number(Date(1995, 3, 15)));

    // Setting one field must keep the other five, so each change is checked against the whole
    // stamp.
    Set(info, "DateYear", Value::Number(2000));
    Set(info, "TimeSec", Value::Number(31));
    EXPECT_EQ(Stamp(info), "2000 3 15 13 45 30");

    struct Case {
        const char* field;
        int value;
    };
    // The cases lie just outside the limits of their fields: years 1980 to 2107, months 1 to 12,
    // days 1 to 31, hours to 23, minutes and seconds to 59. The last takes -2 because -1 halved is
    // 0 in C++ and could pass for a valid field. A refused value must leave the old stamp whole.
    for (const Case& c :
         {Case{"DateYear", 1979}, Case{"DateYear", 2108}, Case{"DateMonth", 0}, Case{"DateMonth", 13},
          Case{"DateDay", 0}, Case{"DateDay", 32}, Case{"TimeHour", 24}, Case{"TimeMin", 60},
          Case{"TimeSec", 60}, Case{"TimeSec", -2}}) {
        Set(info, c.field, Value::Number(c.value));
        EXPECT_EQ(Stamp(info), "2000 3 15 13 45 30") << c.field << " " << c.value;
    }

    // Through a day that the month lacks, in any order.
    Set(info, "DateDay", Value::Number(31));
    // The day is held to 1 to 31 and not to the length of the month. If 31 February were refused,
    // a program could get from 31 March to 29 February only by setting the day first.
    Set(info, "DateMonth", Value::Number(2));
    EXPECT_EQ(Stamp(info), "2000 2 31 13 45 30");
    Set(info, "DateDay", Value::Number(29));
    EXPECT_EQ(Stamp(info), "2000 2 29 13 45 30");
    // 2107 is the last year that seven bits can hold. It is not a leap year, so its 29 February is
    // again a day that does not exist and is accepted.
    Set(info, "DateYear", Value::Number(2107));
    Set(info, "TimeHour", Value::Number(0));
    EXPECT_EQ(Stamp(info), "2107 2 29 0 45 30");
}

TEST_F(FileInformation, ChangesAttributesAndMakesAFileWritableWithNormal) {
    Write("file.txt", "x");
    host::Control* info = OpenOn("C:\\FILE.TXT");
    Set(info, "ReadOnly", Value::Boolean(true));
    Set(info, "Hidden", Value::Boolean(true));
    Set(info, "System", Value::Boolean(true));
    // The file got this attribute when it was written, so clearing it is a change that can be
    // seen.
    Set(info, "Archive", Value::Boolean(false));
    for (const auto& [property, on] : {std::pair{"ReadOnly", true}, std::pair{"Hidden", true},
                                       std::pair{"System", true}, std::pair{"Archive", false}}) {
        EXPECT_EQ(Get(info, property), Value::Boolean(on)) << property;
    }
    // ReadOnly must reach the host's file itself: the owner's right to write is gone.
    EXPECT_EQ(std::filesystem::status(Host("file.txt")).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);

    Set(info, "Normal", Value::Boolean(false)); // changes nothing
    EXPECT_EQ(Get(info, "ReadOnly"), Value::Boolean(true));
    // Setting Normal takes away ReadOnly and leaves Hidden and System alone, which is why Normal
    // still reads as false at the end.
    Set(info, "Normal", Value::Boolean(true));
    EXPECT_EQ(Get(info, "ReadOnly"), Value::Boolean(false));
    EXPECT_EQ(Get(info, "Hidden"), Value::Boolean(true));
    EXPECT_EQ(Get(info, "System"), Value::Boolean(true));
    EXPECT_EQ(Get(info, "Archive"), Value::Boolean(false));
    EXPECT_EQ(Get(info, "Normal"), Value::Boolean(false));
}

TEST_F(FileInformation, ChangesNothingAtDesignTime) {
    Write("file.txt", "x");
    host::Control* info = OpenOn("C:\\FILE.TXT", host::Mode::Design);
    // The date is that of the file's writing just now, so it is remembered for the comparison and
    // not written out.
    const host::Value date = Get(info, "Date");
    Set(info, "ReadOnly", Value::Boolean(true));
    Set(info, "DateYear", Value::Number(1999));
    EXPECT_EQ(Get(info, "ReadOnly"), Value::Boolean(false));
    EXPECT_EQ(Get(info, "Date"), date);
    EXPECT_EQ(Get(info, "Width"), Value::Number(32));
}

TEST_F(FileInformation, ReadsTheVersionOfTheSuitesOwnLibraries) {
    std::string error;
    // The directory with the built controls becomes drive V:, so that the control can read the
    // version of its own library.
    ASSERT_TRUE(MapDrive('V', QUILLORY_CONTROL_DIRECTORY, DriveKind::Hard, &error)) << error;
    host::Control* info = OpenOn("V:\\QUAVIRN.VBX");
    EXPECT_EQ(Get(info, "szVersion"), Value::Text("2.0.0.1"));
    EXPECT_EQ(Get(info, "Version"), Value::Real(2001));
    EXPECT_EQ(Get(info, "VersionCompany"), Value::Text("BROVANE"));
    EXPECT_EQ(Get(info, "VersionFileName"), Value::Text("QUAVIRN.VBX"));
    EXPECT_EQ(Get(info, "VersionInternalName"), Value::Text("Quavirn"));
    // 1033 is hexadecimal 0409, the Windows code for U.S. English.
    EXPECT_EQ(Get(info, "VersionLanguageCode"), Value::Number(1033));
    EXPECT_EQ(Get(info, "VersionLanguageName"), Value::Text("U.S. English"));
    EXPECT_EQ(Get(info, "VersionModuleType"), Value::Number(1));
    EXPECT_EQ(Get(info, "VersionDebug"), Value::Boolean(false));
}

TEST_F(FileInformation, FindsStringsThroughTheTranslationListAndPrintsLargeWordsUnsigned) {
    const std::vector<BYTE> pe = version_files::SmallPe(); // 1.2.32768.3, strings in 040904B0 only
    // Building the string from two iterators keeps the zero bytes of the image; from a character
    // pointer it would end at the first.
    Write("tool.dll", std::string(pe.begin(), pe.end()));
    host::Control* info = OpenOn("C:\\TOOL.DLL");
    // The third part has its highest bit set and would print as -32768 if it were taken for a
    // signed word.
    EXPECT_EQ(Get(info, "szVersion"), Value::Text("1.2.32768.3"));
    // The parts 1, 2, 32768 and 3 joined are 12327683.
    EXPECT_EQ(Get(info, "Version"), Value::Real(12327683));
    EXPECT_EQ(Get(info, "VersionCompany"), Value::Text("Brovane"));
    // The strings lie in a Unicode table, as 04B0 in its name says, but are answered with one byte
    // a character, E9 for the accented e.
    EXPECT_EQ(Get(info, "VersionComment"), Value::Text("caf\xE9\x80"));
    EXPECT_EQ(Get(info, "VersionTrademarks"), Value::Text(""));
    EXPECT_EQ(Get(info, "VersionLanguageCode"), Value::Number(1033));
    EXPECT_EQ(Get(info, "VersionDebug"), Value::Boolean(true));
    EXPECT_EQ(Get(info, "VersionBeta"), Value::Boolean(false));
    EXPECT_EQ(Get(info, "VersionPatched"), Value::Boolean(true));
    Write("plain.txt", "no resource");
    // The same control moves to a file without a version resource, so nothing of the library's
    // version may linger.
    Set(info, "FileName", Value::Text("C:\\PLAIN.TXT"));
    EXPECT_EQ(Get(info, "szVersion"), Value::Text(""));
    EXPECT_EQ(Get(info, "Version"), Value::Real(0));
}

TEST_F(FileInformation, PrefersUsEnglishTablesAndNeedsATranslationListForOthers) {
    struct Case {
        const char* table;
        bool listed;
        const char* company;
        int language;
    };
    // A table is named by four hexadecimal digits of language and four of code page. None of these
    // files has a translation list, so a table is found just when its name is one that the control
    // tries by itself: the first two are, the German 040704E4 and the Unicode 040904B0 are not.
    // The test before this one finds strings in 040904B0, but there the list names it.
    for (const Case& c : {Case{"04090000", false, "Brovane", 1033}, Case{"040904E4", false, "Brovane", 1033},
                          Case{"040704E4", false, "", 0}, Case{"040904B0", false, "", 0}}) {
        SCOPED_TRACE(c.table);
        const std::vector<BYTE> ne = version_files::SmallNe(version_files::Sample(false, c.table, c.listed));
        Write("app.exe", std::string(ne.begin(), ne.end()));
        host::Control* info = OpenOn("C:\\APP.EXE");
        // The version number does not depend on the string tables, so it is found in all four
        // files.
        EXPECT_EQ(Get(info, "szVersion"), Value::Text("1.2.32768.3"));
        EXPECT_EQ(Get(info, "VersionCompany"), Value::Text(c.company));
        EXPECT_EQ(Get(info, "VersionLanguageCode"), Value::Number(c.language));
    }
}

TEST_F(FileInformation, TellsTheKindOfDrive) {
    std::string error;
    for (const auto& [letter, kind] :
         {std::pair{'A', DriveKind::Floppy}, std::pair{'D', DriveKind::Ram}, std::pair{'E', DriveKind::CdRom},
          std::pair{'N', DriveKind::Network}}) {
        // C: is not mapped here, because the fixture has already done it.
        ASSERT_TRUE(MapDrive(letter, folder_, kind, &error)) << error;
    }
    host::Control* info = OpenOn("a:\\setup.exe");
    struct Case {
        const char* file;
        int code;
    };
    // Only the drive counts, not whether the file exists. The letter may be small, and it may
    // stand alone, with a colon or without: "D" is the RAM drive. "report.txt" is no drive R: but
    // a name without a drive, which takes the current one, C:, as the empty name does. An unmapped
    // letter gives 0.
    for (const Case& c : {Case{"a:\\setup.exe", 1}, Case{"C:\\", 2}, Case{"N:\\X", 3}, Case{"E:", 4},
                          Case{"D", 5}, Case{"Q:\\NONE", 0}, Case{"report.txt", 2}, Case{"", 2}}) {
        Set(info, "FileName", Value::Text(c.file));
        EXPECT_EQ(Get(info, "DriveType"), Value::Number(c.code)) << c.file;
    }
    // Here 1 is A:, the one floppy drive mapped, so the expected code changes from 2 to 1 with the
    // current drive.
    ASSERT_TRUE(DosSetDrive(1));
    Set(info, "FileName", Value::Text("\\setup.exe"));
    EXPECT_EQ(Get(info, "DriveType"), Value::Number(1)); // the current drive's
}

} // namespace
