#include "edit/engine/typed.h"
#include "edit/platform_tables.h"

#include "fake_files.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <deque>

namespace edit {
namespace {

using testing::FakeFiles;

const FakeFiles kFiles;

TypedSettings Field(DataType type) {
    TypedSettings settings;
    settings.dataType = type;
    settings.files = &kFiles;
    settings.tables = &field::PlatformTables();
    return settings;
}

// Types keys at the end of the text as the edit would take them, posted characters included.
struct Typed {
    std::string text;
    int rejected = 0;
};

Typed Type(const TypedSettings& settings, std::string_view keys, std::string text = "") {
    Typed typed{std::move(text)};
    std::deque<std::pair<char, bool>> queue;
    for (char key : keys) {
        queue.emplace_back(key, true);
        while (!queue.empty()) {
            const auto [ch, byUser] = queue.front();
            queue.pop_front();
            const int end = static_cast<int>(typed.text.size());
            const Keystroke keystroke = TypedEditKeystroke(settings, typed.text, {end, end}, ch, byUser);
            if (keystroke.action == KeyAction::PassOn) {
                typed.text += ch;
            } else if (keystroke.action == KeyAction::Reject) {
                ++typed.rejected;
            }
            for (char posted : keystroke.posted) {
                queue.emplace_back(posted, keystroke.postedForUser && byUser);
            }
        }
    }
    return typed;
}

// ---- Keystrokes ----------------------------------------------------------------------------------

struct KeyCase {
    DataType type;
    const char* keys;
    const char* text;
    int rejected;
    bool autoChange = false;
};

class TypedKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedKeys, TypeLeftToRight) {
    const KeyCase& c = GetParam();
    TypedSettings settings = Field(c.type);
    settings.allowAutoChange = c.autoChange;
    const Typed typed = Type(settings, c.keys);
    EXPECT_EQ(typed.text, c.text) << c.keys;
    EXPECT_EQ(typed.rejected, c.rejected) << c.keys;
}

using enum DataType;
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedKeys,
    ::testing::Values(
        // Numbers: one sign first, one point; a point typed first becomes "0.".
        KeyCase{Numeric, "-12.5", "-12.5", 0}, KeyCase{Numeric, "1-", "1", 1},
        KeyCase{Numeric, "1.2.", "1.2", 1}, KeyCase{Numeric, "1+", "1", 1}, KeyCase{Numeric, ".5", "0.5", 1},
        KeyCase{Numeric, "-.", "-", 1}, KeyCase{SignedInt, "-", "-", 0}, KeyCase{UnsignedInt, "-+5", "5", 2},
        KeyCase{UnsignedLong, "4a", "4", 1},
        KeyCase{Numeric, "1 2", "12", 0}, // an accepted space is dropped silently
        // Character classes.
        KeyCase{AlphaNumeric, "a1_-+ \xE9!", "a1_-+\xE9", 1}, KeyCase{Alpha, "ab1_ ", "ab", 2},
        KeyCase{None, "a !", "a !", 0},
        // Time, with and without the separator typed by the field.
        KeyCase{Time, "0930", "09:30", 0, true}, KeyCase{Time, "25", "2", 1, true},
        KeyCase{Time, "09:", "09:", 1, true}, KeyCase{Time, "12:45", "12:45", 0},
        KeyCase{Time, "12:6", "12:", 1}, KeyCase{Time, "3", "", 1},
        // Dates in the four layouts.
        KeyCase{DateMDY, "123195", "12/31/95", 0, true}, KeyCase{DateMDY, "2", "", 1, true},
        KeyCase{DateMDY, "13", "1", 1, true}, KeyCase{DateMDYYYY, "0102", "01/02/19", 0, true},
        KeyCase{DateMDYYYY, "010295", "01/02/1995", 0, true}, KeyCase{DateMDYYYY, "01/02/3", "01/02/", 1},
        KeyCase{DateMDYYYY, "01/02/1995", "01/02/1995", 0}, KeyCase{DateDMY, "32", "3", 1},
        KeyCase{DateDMY, "31/1", "31/1", 0}, KeyCase{DateDMY, "31/13", "31/1", 1},
        KeyCase{DateDMYYYY, "31/12/19999", "31/12/1999", 1},
        // Drives, names and paths.
        KeyCase{Drive, "c", "c:", 0, true}, KeyCase{Drive, "q", "", 1, true}, KeyCase{Drive, "c:x", "c:", 1},
        KeyCase{FileName, "NAME.TXT", "NAME.TXT", 0}, KeyCase{FileName, "ABCDEFGHI", "ABCDEFGH", 1},
        KeyCase{FileName, "A.TXTX", "A.TXT", 1}, KeyCase{FileName, ".A", "A", 1},
        KeyCase{FileName, "A.B.", "A.B", 1}, KeyCase{FileNameWithDirs, "c", "c:\\", 0, true},
        KeyCase{FileNameWithDirs, "q", "", 1, true},
        KeyCase{FileNameWithDirs, "c:/dos/a.txt", "c:\\dos\\a.txt", 0},
        KeyCase{FileNameWithDirs, "c:\\.", "c:\\", 1}, KeyCase{FileNameWithDirs, "c:\\a.\\", "c:\\a.", 1},
        KeyCase{ExistingDir, "c:\\a b", "c:\\ab", 1}));

TEST(TypedKeys, ALeadingPointPostsItsZeroOnceEvenWhenTheZeroIsRefused) {
    TypedSettings settings = Field(Numeric);
    settings.minRange = -99;
    settings.maxRange = -10;
    const Typed typed = Type(settings, ".");
    EXPECT_EQ(typed.text, "");
    EXPECT_EQ(typed.rejected, 3); // the point, the posted 0 (never negative) and the posted point
}

// A range refuses a typed text only once no text typed on from it can lie within the range.
struct RangeKeyCase {
    DataType type;
    float minRange;
    float maxRange;
    const char* keys;
    const char* text;
    int rejected;
};

class TypedRangeKeys : public ::testing::TestWithParam<RangeKeyCase> {};

TEST_P(TypedRangeKeys, TypeLeftToRight) {
    const RangeKeyCase& c = GetParam();
    TypedSettings settings = Field(c.type);
    settings.minRange = c.minRange;
    settings.maxRange = c.maxRange;
    const Typed typed = Type(settings, c.keys);
    EXPECT_EQ(typed.text, c.text) << c.keys << " in " << c.minRange << " to " << c.maxRange;
    EXPECT_EQ(typed.rejected, c.rejected) << c.keys << " in " << c.minRange << " to " << c.maxRange;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedRangeKeys,
    ::testing::Values(
        // Whole numbers: a first digit below the range grows into it, a digit past it cannot.
        RangeKeyCase{Numeric, 10, 99, "50", "50", 0}, RangeKeyCase{Numeric, 10, 99, "100", "10", 1},
        RangeKeyCase{SignedInt, -99, 99, "123", "12", 1}, RangeKeyCase{SignedInt, -99, -10, "-50", "-50", 0},
        RangeKeyCase{SignedInt, -99, -10, "-100", "-10", 1}, RangeKeyCase{SignedInt, -99, -10, "5", "", 1},
        RangeKeyCase{UnsignedInt, 100, 200, "3", "", 1}, RangeKeyCase{UnsignedInt, 100, 200, "250", "20", 1},
        RangeKeyCase{SignedLong, 1000, 1000000, "007", "007", 0}, // leading zeros: 0070 and on
        RangeKeyCase{UnsignedLong, 5, 4, "1", "", 1},             // a range that holds nothing
        // Fractions: the decimals typed so far bound what can follow.
        RangeKeyCase{Float, 0.1f, 0.3f, "0.2", "0.2", 0}, RangeKeyCase{Float, 0.1f, 0.3f, "0.3", "0.3", 0},
        RangeKeyCase{Float, 0.1f, 0.3f, "0.35", "0.3", 1}, RangeKeyCase{Float, 0.1f, 0.3f, "0.4", "0.", 1},
        RangeKeyCase{Numeric, 0.5f, 1.5f, "0.35", "0.5", 1},
        RangeKeyCase{Numeric, 0.5f, 1.5f, "1.51", "1.5", 1},
        RangeKeyCase{Numeric, -0.3f, -0.1f, "-0.2", "-0.2", 0},
        RangeKeyCase{Numeric, -0.3f, -0.1f, "-0.05", "-0.0", 1},
        RangeKeyCase{Numeric, 10, 99, "5.", "5", 1}, // 5 and decimals cannot grow, 50 could
        RangeKeyCase{Numeric, 10, 99, "1 5", "15", 0}));

TEST(TypedKeys, SystemSeparatorsAreTypedForTheUsualOnes) {
    TypedSettings settings = Field(Numeric);
    settings.useSystemCfg = true;
    settings.separators = SeparatorsFromProfile(" ", ",", ".", ".");
    EXPECT_EQ(Type(settings, "1.5").text, "1,5");
    EXPECT_EQ(Type(settings, ".5").text, "0,5"); // the translated point is still the user's
    settings.dataType = DateMDY;
    EXPECT_EQ(Type(settings, "12/31.95").text, "12.31.95");
    settings.dataType = Time;
    EXPECT_EQ(Type(settings, "12-30").text, "12.30");
    settings.dataType = AlphaNumeric; // its own check decides
    EXPECT_EQ(Type(settings, "a.").text, "a");
    settings.useSystemCfg = false;
    settings.separators = {};
    settings.dataType = Numeric;
    EXPECT_EQ(Type(settings, "1.5").text, "1.5");
}

TEST(TypedKeys, ACheckJudgesTheTextAroundTheSelection) {
    const TypedSettings settings = Field(SignedInt);
    EXPECT_EQ(TypedEditKeystroke(settings, "123", {0, 3}, '-', true).action, KeyAction::PassOn);
    EXPECT_EQ(TypedEditKeystroke(settings, "123", {1, 1}, '-', true).action, KeyAction::Reject);
}

// ---- The whole text ------------------------------------------------------------------------------

struct ValidCase {
    DataType type;
    const char* text;
    bool valid;
    float minRange = 0;
    float maxRange = 0;
};

class TypedValidity : public ::testing::TestWithParam<ValidCase> {};

TEST_P(TypedValidity, Text) {
    const ValidCase& c = GetParam();
    TypedSettings settings = Field(c.type);
    settings.minRange = c.minRange;
    settings.maxRange = c.maxRange;
    EXPECT_EQ(IsTypedTextValid(settings, c.text), c.valid) << DataTypeName(c.type) << ": " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedValidity,
    ::testing::Values(
        ValidCase{None, "x", true}, ValidCase{AlphaNumeric, "ab_1-", true},
        ValidCase{AlphaNumeric, "a b", false}, ValidCase{Alpha, "ab_", true}, ValidCase{Alpha, "a1", false},
        // Numbers: signs and points in their places only.
        ValidCase{SignedInt, "-32768", true}, ValidCase{SignedInt, "-32769", false},
        ValidCase{SignedInt, "32768", false}, ValidCase{SignedInt, "+5", true},
        ValidCase{SignedInt, "11", false, 1, 10}, ValidCase{SignedInt, "10", true, 1, 10},
        ValidCase{SignedInt, "1-2", false}, ValidCase{SignedInt, "--1", false},
        ValidCase{SignedInt, "-", false}, ValidCase{UnsignedInt, "65535", true},
        ValidCase{UnsignedInt, "65536", false}, ValidCase{UnsignedLong, "4294967295", true},
        ValidCase{UnsignedLong, "4294967296", false}, ValidCase{UnsignedLong, "1-", false},
        ValidCase{SignedLong, "-2147483648", true}, ValidCase{SignedLong, "2147483648", false},
        ValidCase{SignedLong, "99999999999999999999999", false}, ValidCase{Numeric, ".5", false},
        ValidCase{Numeric, "5.", false}, ValidCase{Numeric, "0.5", true}, ValidCase{Numeric, "-0.5", true},
        ValidCase{Numeric, "-5", false, 10, 99}, ValidCase{Numeric, "99.99", true, 0, 99.99f},
        ValidCase{Numeric, "5-3", false}, ValidCase{Numeric, "1.2.3", false},
        ValidCase{Numeric, "1.-2", false}, ValidCase{Float, "-+1", false}, ValidCase{Float, "1e5", false},
        ValidCase{Float, "340282346638528859811704183484516925440", true},
        ValidCase{Float, "340282357000000000000000000000000000000", false},
        // Time and dates.
        ValidCase{Time, "23:59", true}, ValidCase{Time, "24:00", false}, ValidCase{Time, "9:30", false},
        ValidCase{Time, "12:60", false}, ValidCase{DateMDY, "02/29/96", true},
        ValidCase{DateMDY, "02/29/95", false}, ValidCase{DateMDY, "02/29/00", false},
        ValidCase{DateMDY, "04/31/95", false}, ValidCase{DateDMYYYY, "29/02/2000", true},
        ValidCase{DateDMYYYY, "29/02/1900", false}, ValidCase{DateDMYYYY, "01/01/0995", false},
        ValidCase{DateMDYYYY, "12/31/2999", true}, ValidCase{DateDMY, "31/12/95", true},
        // Drives, names and paths on a machine with A, C and D.
        ValidCase{Drive, "c:", true}, ValidCase{Drive, "C", false}, ValidCase{Drive, "C:\\", false},
        ValidCase{Drive, "1:", false}, ValidCase{Drive, "Q:", false}, ValidCase{FileName, "README", true},
        ValidCase{FileName, "README.TXT", true}, ValidCase{FileName, "A.B", true},
        ValidCase{FileName, ".TXT", false}, ValidCase{FileName, "README.", false},
        ValidCase{FileName, "LONGFILENAME", false}, ValidCase{FileName, "A.TEXT", false},
        ValidCase{FileName, "A B", false}, ValidCase{FileNameWithDirs, "C:\\DOS\\EDIT.COM", true},
        ValidCase{FileNameWithDirs, "Q:\\DOS\\EDIT.COM", false},
        ValidCase{FileNameWithDirs, "C:DOS\\EDIT.COM", false},
        ValidCase{FileNameWithDirs, "C:\\DOS\\", false},
        ValidCase{FileNameWithDirs, "C:\\MY DIR\\A.TXT", false},
        ValidCase{FileNameWithDirs, "C:\\DOS.\\A.TXT", false},
        ValidCase{FileNameWithDirs, "C:\\DOS\\A.", true},
        ValidCase{FileNameWithDirs, "C:\\LONGDIRNAME\\A", false},
        ValidCase{FileNameExistingDirs, "C:\\NOSUCH\\A.TXT", false},
        ValidCase{FileNameExistingDirs, "C:\\DOS\\SUB\\A.TXT", true},
        ValidCase{ExistingFile, "C:\\DOS\\EDIT.COM", true}, ValidCase{ExistingFile, "C:\\DOS\\VI.COM", false},
        ValidCase{DirWithSlash, "C:\\", true}, ValidCase{DirWithSlash, "C:\\DOS\\", true},
        ValidCase{DirWithSlash, "C:\\DOS", false}, ValidCase{ExistingDirWithSlash, "C:\\DOS\\", true},
        ValidCase{ExistingDirWithSlash, "C:\\TMP\\", false}, ValidCase{ExistingDirWithSlash, "C:\\", true},
        ValidCase{DirNoSlash, "C:\\DOS", true}, ValidCase{ExistingDirNoSlash, "C:\\DOS\\SUB", true},
        ValidCase{ExistingDirNoSlash, "C:\\DOS\\NO", false}, ValidCase{Dir, "C:\\", true},
        ValidCase{Dir, "C:\\DOS", true}, ValidCase{Dir, "C:\\DOS\\", true},
        ValidCase{ExistingDir, "C:\\TMP", false}, ValidCase{ExistingDir, "c:\\dos\\", true}));

TEST(TypedValidity, AnEmptyTextIsWhatAllowBlankFieldSays) {
    for (int type = 0; type < kDataTypeCount; ++type) {
        TypedSettings settings = Field(static_cast<DataType>(type));
        EXPECT_FALSE(IsTypedTextValid(settings, ""));
        settings.allowBlankField = true;
        EXPECT_TRUE(IsTypedTextValid(settings, ""));
    }
}

TEST(TypedValidity, RegionalDateSeparator) {
    TypedSettings settings = Field(DateMDY);
    settings.separators = SeparatorsFromProfile(" ", ".", ".", ":");
    EXPECT_TRUE(IsTypedTextValid(settings, "12.31.95"));
    EXPECT_FALSE(IsTypedTextValid(settings, "12/31/95"));
}

// ---- Values --------------------------------------------------------------------------------------

TEST(TypedValues, WholeNumbersAreExactAndRealsRound) {
    EXPECT_EQ(TypedIntValue(Field(Numeric), "3.6"), 4);
    EXPECT_EQ(TypedIntValue(Field(Numeric), "-3.5"), -3);
    EXPECT_EQ(TypedIntValue(Field(Numeric), "40000"), 0);
    EXPECT_EQ(TypedIntValue(Field(SignedInt), "-32767"), -32767);
    EXPECT_EQ(TypedIntValue(Field(Alpha), "12"), 0);
    EXPECT_EQ(TypedLongValue(Field(SignedLong), "123456789"), 123456789);
    EXPECT_EQ(TypedLongValue(Field(SignedLong), "-2147483648"), -2147483647 - 1);
    EXPECT_EQ(TypedLongValue(Field(UnsignedLong), "4294967295"), 0); // beyond a signed long
    EXPECT_EQ(TypedLongValue(Field(SignedLong), "x"), 0);
    TypedSettings decimalComma = Field(Numeric);
    decimalComma.separators = SeparatorsFromProfile(" ", ",", "/", ":");
    EXPECT_FLOAT_EQ(TypedRealValue(decimalComma, "2,36", 1), 2.4f);
    EXPECT_FLOAT_EQ(TypedRealValue(Field(UnsignedInt), "7", 2), 7.0f);
}

TEST(TypedValues, SettingWritesTextsTheFieldReadsBack) {
    TypedSettings settings = Field(Numeric);
    EXPECT_EQ(TypedTextOfReal(settings, 2.5f, 2), "2.50");
    EXPECT_EQ(TypedTextOfReal(settings, 12.0f, 0), "12");
    EXPECT_TRUE(IsTypedTextValid(settings, TypedTextOfReal(settings, 12.0f, 0)));
    settings.separators = SeparatorsFromProfile(" ", ",", "/", ":");
    EXPECT_EQ(TypedTextOfReal(settings, 2.5f, 2), "2,50");
    EXPECT_EQ(TypedTextOfInteger(settings, -32768), "-32768");
    // A whole number is written as rValue reads it: no decimals, rounded as far as DecimalDigits asks.
    settings = Field(SignedInt);
    for (const auto& [decimals, written] :
         {std::pair{2, "1235"}, std::pair{0, "1235"}, std::pair{-2, "1200"}}) {
        const std::string text = TypedTextOfReal(settings, 1234.5f, decimals);
        EXPECT_EQ(text, written);
        EXPECT_EQ(TypedRealValue(settings, text, decimals), std::stof(written)) << text;
    }
    // Nor past the ends of the type.
    EXPECT_EQ(TypedTextOfReal(settings, 32767, -1), "32760");
    EXPECT_EQ(TypedTextOfReal(Field(UnsignedInt), 65535, -1), "65530");
    EXPECT_EQ(TypedTextOfReal(Field(SignedLong), -2147483648.0f, -1), "-2147483640");
    EXPECT_EQ(TypedTextOfReal(Field(SignedLong), 2147483647.0f, 0), "2147483647");
}

// What iValue, lValue and rValue write at the ends of what they hold, the field calls valid and reads
// back as written.
struct WrittenCase {
    DataType type;
    char writer; // 'i', 'l' or 'r'
    double value;
};

class TypedWritten : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(TypedWritten, ReadsBackAsValid) {
    const WrittenCase& c = GetParam();
    const TypedSettings settings = Field(c.type);
    const std::string text = c.writer == 'r' ? TypedTextOfReal(settings, static_cast<float>(c.value), 2)
                                             : TypedTextOfInteger(settings, static_cast<long long>(c.value));
    EXPECT_TRUE(IsTypedTextValid(settings, text)) << DataTypeName(c.type) << ": " << text;
    switch (c.writer) {
    case 'i':
        EXPECT_EQ(TypedIntValue(settings, text), c.value) << text;
        break;
    case 'l':
        EXPECT_EQ(TypedLongValue(settings, text), c.value) << text;
        break;
    default:
        EXPECT_EQ(TypedRealValue(settings, text, 2), static_cast<float>(c.value)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedWritten,
    ::testing::Values(WrittenCase{SignedInt, 'i', -32768}, WrittenCase{SignedInt, 'i', 32767},
                      WrittenCase{UnsignedInt, 'l', 65535}, WrittenCase{SignedLong, 'l', -2147483648.0},
                      WrittenCase{SignedLong, 'l', 2147483647}, WrittenCase{UnsignedLong, 'l', 2147483647},
                      WrittenCase{Numeric, 'i', -32768}, WrittenCase{Numeric, 'l', -2147483648.0},
                      WrittenCase{Float, 'r', 3.4e38}, WrittenCase{Float, 'r', -3.4e38},
                      WrittenCase{Float, 'r', FLT_MAX}, WrittenCase{Numeric, 'r', -FLT_MAX}));

// ---- Steps ---------------------------------------------------------------------------------------

struct StepCase {
    DataType type;
    const char* text;
    bool up;
    int level;
    const char* stepped; // "" when the step writes nothing more
    const char* start = nullptr;
    float minRange = 0;
    float maxRange = 0;
    bool allowBlankField = false;
};

class TypedSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(TypedSteps, Step) {
    const StepCase& c = GetParam();
    TypedSettings settings = Field(c.type);
    settings.incrementLevel = c.level;
    settings.minRange = c.minRange;
    settings.maxRange = c.maxRange;
    settings.allowBlankField = c.allowBlankField;
    const Step step = StepTypedText(settings, c.text, c.up);
    EXPECT_EQ(step.stepped.value_or(""), c.stepped) << c.text;
    EXPECT_EQ(step.start.has_value(), c.start != nullptr) << c.text;
    if (c.start != nullptr && step.start) {
        EXPECT_EQ(*step.start, c.start);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedSteps,
    ::testing::Values(
        StepCase{SignedInt, "5", true, 1, "15"}, StepCase{SignedInt, "5", true, 1, "", nullptr, 0, 10},
        StepCase{SignedInt, "32767", true, 0, ""}, StepCase{UnsignedInt, "0", false, 0, ""},
        StepCase{Numeric, "", true, 0, "1", "0"}, StepCase{Numeric, "", false, 0, "99", "100"},
        StepCase{Numeric, "x", false, 0, "49", "50", 0, 50.7f}, StepCase{Numeric, "12.5", true, 0, "13.5"},
        StepCase{Numeric, "-0.25", true, 1, "9.75"},
        StepCase{UnsignedLong, "4294967294", true, 0, "4294967295"},
        StepCase{SignedLong, "-2147483647", false, 0, "-2147483648"},
        StepCase{SignedLong, "-2147483648", false, 0, ""}, StepCase{SignedInt, "-32768", false, 0, ""},
        StepCase{SignedInt, "5", true, 7, "5"}, StepCase{Time, "23:59", true, 0, "00:00"},
        StepCase{Time, "00:00", false, 1, "23:00"}, StepCase{Time, "", true, 0, "00:01", "00:00"},
        StepCase{Time, "", false, 0, "23:58", "23:59"}, StepCase{DateMDY, "12/31/95", true, 0, "01/01/96"},
        StepCase{DateMDY, "03/01/96", false, 0, "02/29/96"},
        StepCase{DateMDY, "01/31/95", true, 1, "02/28/95"},
        StepCase{DateMDY, "02/28/95", true, 1, "03/31/95"},
        StepCase{DateMDY, "12/15/95", true, 1, "01/15/96"},
        StepCase{DateMDY, "01/30/95", true, 1, "02/28/95"},
        StepCase{DateMDY, "03/30/95", false, 1, "02/28/95"},
        StepCase{DateMDY, "01/15/95", false, 1, "12/15/94"},
        StepCase{DateMDYYYY, "02/29/1996", true, 2, "02/28/1997"},
        StepCase{DateMDYYYY, "02/28/1995", true, 2, "02/29/1996"},
        StepCase{DateMDY, "xx", true, 0, "01/02/95", "01/01/95"},
        StepCase{DateMDY, "xx", false, 0, "12/31/94", "01/01/95"}, StepCase{DateMDY, "12/31/99", true, 0, ""},
        StepCase{DateDMYYYY, "31/12/2999", true, 0, ""}, StepCase{DateDMYYYY, "15/01/1000", false, 2, ""},
        StepCase{DateDMY, "31/01/95", true, 1, "28/02/95"}, StepCase{Drive, "C:", true, 0, "D:"},
        StepCase{Drive, "C:", false, 0, "A:"}, StepCase{Drive, "D:", true, 0, ""},
        StepCase{Drive, "", true, 0, "C:", "A:"}, StepCase{Drive, "", false, 0, "C:", "D:"},
        StepCase{Alpha, "abc", true, 0, ""},
        // An empty field that AllowBlankField makes valid: numbers and times start, dates and drives stay.
        StepCase{Numeric, "", true, 0, "1", "0", 0, 0, true},
        StepCase{Time, "", true, 0, "00:01", "00:00", 0, 0, true},
        StepCase{DateMDY, "", true, 0, "", nullptr, 0, 0, true},
        StepCase{DateMDYYYY, "", false, 1, "", nullptr, 0, 0, true},
        StepCase{Drive, "", true, 0, "", nullptr, 0, 0, true}));

TEST(TypedSteps, ANumberKeepsAllItsDecimals) {
    const Step step = StepTypedText(Field(Numeric), "1." + std::string(500, '5'), true);
    ASSERT_TRUE(step.stepped);
    EXPECT_EQ(step.stepped->size(), 502u);
    EXPECT_TRUE(step.stepped->starts_with("2.5555555555555"));
}

} // namespace
} // namespace edit
