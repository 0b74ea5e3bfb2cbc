// The profile accessor, loaded through the host: reads and writes of one key, the symbolic and bare
// file names, and what it refuses.
#include "accessor_fixture.h"

#include "platform/kernel.h"

namespace {

using host::Value;

// The three names are written into the form's text, so the control has them from the moment it is
// loaded. They are pasted between quotes as they are, so an argument must not hold a quote itself.
class ProfileAccessor : public UtilityTest {
protected:
    host::Control* OpenAt(const std::string& file, const std::string& section, const std::string& key,
                          host::Mode mode = host::Mode::Run) {
        return Open(mode, "QyIni",
                    "      FileName = \"" + file + "\"\n      Section = \"" + section + "\"\n      Key = \"" +
                        key + "\"\n");
    }
};

// The control is opened with APP.INI, main and count, while the file has app.ini, [Main] and
// Count: all three names are matched without regard to case.
TEST_F(ProfileAccessor, ReadsEveryValueFromTheFileAtEachRead) {
    Write("app.ini",
          "[Main]\nCount=42 apples\nRatio= 2.5e1\nName=\"Quillory\"\nNone=\nLiteral=DONOTUSETHISCODE\n");
    host::Control* ini = OpenAt("C:\\APP.INI", "main", "count");
    EXPECT_EQ(Get(ini, "sValue"), Value::Text("42 apples"));
    // The numbers take the digits at the front and stop at the first character that does not fit:
    // "42 apples" gives 42, while sValue keeps the whole text.
    EXPECT_EQ(Get(ini, "iValue"), Value::Number(42));
    EXPECT_EQ(Get(ini, "lValue"), Value::Number(42));
    EXPECT_EQ(Get(ini, "bValue"), Value::Boolean(true));
    EXPECT_EQ(Get(ini, "KeyExist"), Value::Boolean(true));
    EXPECT_EQ(Get(ini, "FileExist"), Value::Boolean(true));

    struct Case {
        const char* key;
        Value text, number, real, boolean, exists;
    };
    // Ratio loses the blank after its equals sign. As a whole number it stops at the point and
    // gives 2, as a real it takes the exponent too and gives 2.5 times 10, or 25. Name loses its
    // quotes and, having no digits, counts as 0 and false. None and Missing read alike in all four
    // values; KeyExist alone tells an empty key from one that is not there.
    for (const Case& c : {
             Case{"Ratio", Value::Text("2.5e1"), Value::Number(2), Value::Real(25), Value::Boolean(true),
                  Value::Boolean(true)},
             Case{"Name", Value::Text("Quillory"), Value::Number(0), Value::Real(0), Value::Boolean(false),
                  Value::Boolean(true)},
             Case{"None", Value::Text(""), Value::Number(0), Value::Real(0), Value::Boolean(false),
                  Value::Boolean(true)},
             Case{"Literal", Value::Text("DONOTUSETHISCODE"), Value::Number(0), Value::Real(0),
                  Value::Boolean(false), Value::Boolean(true)},
             Case{"Missing", Value::Text(""), Value::Number(0), Value::Real(0), Value::Boolean(false),
                  Value::Boolean(false)},
         }) {
        SCOPED_TRACE(c.key);
        Set(ini, "Key", Value::Text(c.key));
        EXPECT_EQ(Get(ini, "sValue"), c.text);
        EXPECT_EQ(Get(ini, "lValue"), c.number);
        EXPECT_EQ(Get(ini, "rValue"), c.real);
        EXPECT_EQ(Get(ini, "bValue"), c.boolean);
        EXPECT_EQ(Get(ini, "KeyExist"), c.exists);
    }

    // The file is the state: a change from outside shows at the next read.
    Write("app.ini", "[Main]\nCount=-7\n");
    // The loop left Key at "Missing", so it must be set back before the new value can be seen.
    Set(ini, "Key", Value::Text("Count"));
    EXPECT_EQ(Get(ini, "iValue"), Value::Number(-7));
    // Any number but zero is true, a negative one as well.
    EXPECT_EQ(Get(ini, "bValue"), Value::Boolean(true));
    // With the file gone, the reads must fall back to empty and false and not answer from an
    // earlier read.
    std::filesystem::remove(Host("app.ini"));
    EXPECT_EQ(Get(ini, "sValue"), Value::Text(""));
    EXPECT_EQ(Get(ini, "FileExist"), Value::Boolean(false));
    EXPECT_EQ(Get(ini, "KeyExist"), Value::Boolean(false));
}

// The file does not exist at first: the first write creates it with its section, and each later
// one replaces the value of the same key. That is why the whole file can be compared after every
// case.
TEST_F(ProfileAccessor, WritesEachTypeAsItsText) {
    host::Control* ini = OpenAt("C:\\DATA\\NEW.INI", "Values", "v");
    std::filesystem::create_directories(Host("DATA"));
    struct Case {
        const char* property;
        Value value;
        const char* written;
    };
    // Reals are written with six decimals, or with none when those six would all be zero:
    // 0.9999999 rounds to 1.000000 and is written as 1. The digits for 3e38 are those of the
    // nearest single-precision number, so they differ from a 3 and zeros after the eighth place.
    // True is written as -1, and the two whole numbers are the lowest 16-bit and the highest
    // 32-bit one.
    for (const Case& c : {
             Case{"sValue", Value::Text("some text"), "some text"},
             Case{"iValue", Value::Number(-32768), "-32768"},
             Case{"lValue", Value::Number(2147483647), "2147483647"},
             Case{"rValue", Value::Real(1.05), "1.050000"},
             Case{"rValue", Value::Real(-0.5), "-0.500000"},
             Case{"rValue", Value::Real(2.0), "2"},
             Case{"rValue", Value::Real(0.9999999), "1"},
             Case{"rValue", Value::Real(3e38), "300000000549775575777803994281145270272"},
             Case{"bValue", Value::Boolean(true), "-1"},
             Case{"bValue", Value::Number(0), "0"},
         }) {
        SCOPED_TRACE(c.property);
        Set(ini, c.property, c.value);
        EXPECT_EQ(Read("DATA/NEW.INI"), std::string("[Values]\r\nv=") + c.written + "\r\n");
    }
}

TEST_F(ProfileAccessor, FindsBareAndSymbolicNamesWhereTheProfileFunctionsLook) {
    host::Control* ini = OpenAt("winini$", "Colors", "Window");
    // The fixture makes the Windows directory but no WIN.INI, so the file appears with the write
    // below.
    EXPECT_EQ(Get(ini, "FileExist"), Value::Boolean(false));
    Set(ini, "sValue", Value::Text("255 255 255"));
    EXPECT_EQ(Read("WINDOWS/WIN.INI"), "[Colors]\r\nWindow=255 255 255\r\n");
    EXPECT_EQ(Get(ini, "FileExist"), Value::Boolean(true));
    char buffer[32];
    // Reads the value back through the system's own function, with both names in lower case, to
    // show that the two agree on the file.
    GetProfileString("colors", "window", "", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "255 255 255");

    // A name without a directory is where it is written, so it reads back.
    Set(ini, "FileName", Value::Text("MYAPP.INI"));
    Set(ini, "iValue", Value::Number(12));
    EXPECT_EQ(Read("WINDOWS/MYAPP.INI"), "[Colors]\r\nWindow=12\r\n");
    EXPECT_EQ(Get(ini, "FileExist"), Value::Boolean(true));
    EXPECT_EQ(Get(ini, "iValue"), Value::Number(12));
}

TEST_F(ProfileAccessor, WritesNothingThatWouldPlantOtherKeys) {
    const std::string before = "[Main]\r\nk=1\r\n";
    Write("app.ini", before);
    host::Control* ini = OpenAt("C:\\APP.INI", "Main", "k");
    // Written as it stands, this value would end the line of k and go on with a section and a key
    // of its own.
    Set(ini, "sValue", Value::Text("1\r\n[Evil]\r\nx=1"));
    // A closing bracket would end the section's header early, and a line break would let the rest
    // of the name start a line.
    for (const char* section : {"Ma]in", "Main\r\n[x"}) {
        Set(ini, "Section", Value::Text(section));
        Set(ini, "sValue", Value::Text("2"));
    }
    Set(ini, "Section", Value::Text("Main"));
    // Each of these names would read back as something else: "k=x" as the key k, ";k" as a
    // comment, " [k" as the start of a section, and "k\n" as a line broken before its equals sign.
    for (const char* key : {"k=x", ";k", " [k", "k\n"}) {
        Set(ini, "Key", Value::Text(key));
        Set(ini, "sValue", Value::Text("2"));
    }
    // One comparison covers all seven refused writes, because the file must still hold the same
    // bytes.
    EXPECT_EQ(Read("app.ini"), before);

    // Unset or empty names read as empty and write nothing.
    Set(ini, "Key", Value::Text(""));
    EXPECT_EQ(Get(ini, "sValue"), Value::Text(""));
    Set(ini, "sValue", Value::Text("2"));
    EXPECT_EQ(Read("app.ini"), before);

    // A read-only file stays as it is.
    Set(ini, "Key", Value::Text("k"));
    // Only the owner's right to read is left, so the write must fail quietly while the read after
    // it still finds the old value.
    std::filesystem::permissions(Host("app.ini"), std::filesystem::perms::owner_read);
    Set(ini, "sValue", Value::Text("2"));
    EXPECT_EQ(Get(ini, "sValue"), Value::Text("1"));
}

// Reading works at design time and writing does not. The file has bare line feeds, so even a
// rewrite with unchanged values would show in the comparison if it normalised them.
TEST_F(ProfileAccessor, ChangesNothingAtDesignTime) {
    Write("app.ini", "[Main]\nk=1\n");
    host::Control* ini = OpenAt("C:\\APP.INI", "Main", "k", host::Mode::Design);
    EXPECT_EQ(Get(ini, "sValue"), Value::Text("1"));
    Set(ini, "sValue", Value::Text("2"));
    Set(ini, "bValue", Value::Boolean(true));
    EXPECT_EQ(Read("app.ini"), "[Main]\nk=1\n");
    EXPECT_EQ(Get(ini, "Width"), Value::Number(32));
    EXPECT_EQ(Get(ini, "Height"), Value::Number(32));
}

TEST_F(ProfileAccessor, ShrinksToNothingInARunningProgramAndAsksForAFileOnQuestionMark) {
    Write("app.ini", "[Main]\nk=" + std::string(2000, 'x') + "\n");
    host::Control* ini = OpenAt("C:\\APP.INI", "Main", "k");
    EXPECT_EQ(Get(ini, "Left"), Value::Number(0));
    EXPECT_EQ(Get(ini, "Width"), Value::Number(0));
    // The value is cut at 1023 characters without a failure; the other 977 are dropped.
    EXPECT_EQ(Get(ini, "sValue"), Value::Text(std::string(1023, 'x')));
    // No file is picked in this test, so the name stays a question mark and the value reads as
    // empty.
    Set(ini, "FileName", Value::Text("?"));
    EXPECT_EQ(Get(ini, "FileName"), Value::Text("?"));
    EXPECT_EQ(Get(ini, "sValue"), Value::Text(""));
}

} // namespace
