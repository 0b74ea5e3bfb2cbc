// The validating edit, loaded through the host and typed into with the desktop's keyboard.
#include "field_fixture.h"

#include <gmock/gmock.h>

namespace {

using host::Value;

// The fixture for the QyEdit class of KARVOTE. Tests change properties through the host, type
// through the desktop, and read back the text, the beeps and the events.
class Karvote : public FieldTest {
protected:
    // Each property is a form line with its own indent and newline. The field comes back with the
    // focus and the event list emptied, so typing goes to it at once; null means that the form did
    // not load, hence the ASSERT_NE after each call.
    host::Control* Field(const std::string& lines) { return Open("KARVOTE", "QyEdit", lines); }
};

// The control is placed on a new form and not read from a form file, so the values seen are its
// own defaults.
TEST_F(Karvote, ANewControlGetsItsDesignTimeDefaults) {
    host::Control* field = Place("KARVOTE", "QyEdit");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Get(field, "MaxLength").number, 255);
    EXPECT_EQ(Get(field, "DecimalDigits").number, 2);
    EXPECT_EQ(Get(field, "Border3D"), Value::Boolean(true));
    EXPECT_EQ(Get(field, "UseSystemColors"), Value::Boolean(true));
    EXPECT_EQ(Get(field, "Case").number, 0);
    EXPECT_EQ(Get(field, "TabStop"), Value::Boolean(true));
    EXPECT_EQ(Get(field, "DataType").number, 0);
    EXPECT_EQ(SendMessage(field->Window(), EM_LIMITTEXT, 0, 0), 0); // the limit is the edit's
}

TEST_F(Karvote, ANumericFieldTakesANumberKeyByKey) {
    host::Control* field = Field("      DataType = 3\n      BeepIfError = -1\n      DecimalDigits = 2\n");
    ASSERT_NE(field, nullptr);
    // The field takes "-12", refuses the "a", takes ".5" and refuses the second point: two
    // refusals, two beeps.
    Type("-12a.5.");
    EXPECT_EQ(Text(field), "-12.5");
    EXPECT_EQ(TakeBeeps(), 2);
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true));
    // Rounding is towards the greater number: -12.5 + 0.5 is -12, where rounding away from zero
    // would give -13.
    EXPECT_EQ(Get(field, "iValue").number, -12); // rounded halves go up
    EXPECT_EQ(Get(field, "lValue").number, -12);
    EXPECT_EQ(Get(field, "rValue").real, -12.5);
    Set(field, "Text", Value::Text(""));
    // A point typed into an empty field gets a zero before it. That costs one beep, and "0." as it
    // stands is not valid.
    Type(".");
    EXPECT_EQ(Text(field), "0.");
    EXPECT_EQ(TakeBeeps(), 1);
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(false));
}

TEST_F(Karvote, NoKeyReachesADisabledField) {
    host::Control* field = Field("      Enabled = 0\n");
    ASSERT_NE(field, nullptr);
    Set(field, "Text", Value::Text("12"));
    // Even where the field holds the focus, as a caller may have given it.
    SetFocus(field->Window());
    desktop::Settle();
    // Drops the events of setting the text and the focus, so that the empty list below speaks for
    // the keys alone.
    TakeEvents();
    Type("34");
    Press({VK_BACK});
    EXPECT_EQ(Text(field), "12");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
}

// A range takes every text on the way into it and refuses one that can no longer reach it.
TEST_F(Karvote, ARangeTakesWhatCanStillGrowIntoIt) {
    host::Control* field = Field("      DataType = 3\n      BeepIfError = -1\n");
    ASSERT_NE(field, nullptr);
    // `beeps` counts the refused keys, and `valid` is the state of the text that is left.
    struct Case {
        int type;
        double minRange;
        double maxRange;
        const char* keys;
        const char* text;
        int beeps;
        bool valid;
    };
    // In 10 to 99, "5" is kept because it can still become 50, but it is not valid yet. Of "100",
    // the last zero is refused, which leaves a valid "10". In 0.1 to 0.3, "0." is a way in and
    // "0.5" is not, so the field stays at "0.", which is not valid. Negative ranges work the same
    // way: "-100" stops at "-10".
    for (const Case c : {Case{3, 10, 99, "50", "50", 0, true}, Case{3, 10, 99, "100", "10", 1, true},
                         Case{3, 10, 99, "5", "5", 0, false}, Case{8, 0.1, 0.3, "0.2", "0.2", 0, true},
                         Case{8, 0.1, 0.3, "0.5", "0.", 1, false}, Case{4, -99, -10, "-50", "-50", 0, true},
                         Case{4, -99, -10, "-100", "-10", 1, true}}) {
        // One field serves all the cases, so each one sets the type and both bounds anew and then
        // empties the text before typing.
        Set(field, "DataType", Value::Number(c.type));
        Set(field, "MinRange", Value::Real(c.minRange));
        Set(field, "MaxRange", Value::Real(c.maxRange));
        Set(field, "Text", Value::Text(""));
        Type(c.keys);
        EXPECT_EQ(Text(field), c.text) << c.keys;
        EXPECT_EQ(TakeBeeps(), c.beeps) << c.keys;
        EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(c.valid)) << c.keys;
    }
}

// What the value properties write at the ends of what they hold, the field calls valid and reads back.
TEST_F(Karvote, ValuesWrittenAtTheirBoundsAreValid) {
    host::Control* field = Field("      DataType = 8\n      DecimalDigits = 2\n");
    ASSERT_NE(field, nullptr);
    // The last value is the largest finite 32-bit real. What is read back is compared as 32-bit
    // reals, so digits beyond that precision do not count.
    for (const double value : {3.4e38, -3.4e38, 3.4028234663852886e38}) {
        Set(field, "rValue", Value::Real(value));
        EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true)) << Text(field);
        EXPECT_EQ(static_cast<float>(Get(field, "rValue").real), static_cast<float>(value)) << Text(field);
    }
    Set(field, "DataType", Value::Number(4));
    // The two ends of a signed 16-bit integer; unlike the reals above, these have to come back
    // exactly.
    for (const int value : {-32768, 32767}) {
        Set(field, "iValue", Value::Number(value));
        EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true)) << Text(field);
        EXPECT_EQ(Get(field, "iValue").number, value);
    }
}

// A value that the field holds is written, or stepped to, as a text that it calls valid and reads back;
// a step that would take it past what it holds writes nothing.
TEST_F(Karvote, WhatTheFieldWritesItCallsValid) {
    host::Control* field = Field("");
    ASSERT_NE(field, nullptr);
    // Each case either writes `value` to a value property or steps from `before`; the other member
    // is then only filler or a starting text.
    struct Case {
        int type;
        double minRange;
        double maxRange;
        int level;            // IncrementValue
        const char* property; // a value property, or Increment or Decrement from the text before
        double value;
        const char* before;
        const char* written;
    };
    // Bounds of 0 and 0 set no range, as 5 is valid under them. Rounding gives way to the range:
    // 0.305 would go up to 0.31, past its maximum, so "0.30" is written, and 10.6 becomes 10 and
    // not 11. From an empty text, Increment starts at the bottom of the range (10, so 11) and
    // Decrement at the top (0, so -1). A maximum of 100000 is first cut to the 32767 that type 4
    // can hold, so that step gives 32766.
    for (const Case c : {
             // The whole-number types write no decimals.
             Case{4, 0, 0, 0, "rValue", 5, "", "5"},
             Case{7, 0, 0, 0, "rValue", 5.5, "", "6"},
             // A 32-bit real cannot tell the top of a long from one past it.
             Case{6, 0, 0, 0, "rValue", 2147483647, "", "2147483647"},
             Case{7, 0, 0, 0, "rValue", 4294967295.0, "", "4294967295"},
             // Rounding to the decimals keeps a value within the range that holds it.
             Case{8, 0, 0.305, 0, "rValue", 0.305, "", "0.30"},
             Case{3, -0.305, 0, 0, "rValue", -0.305, "", "-0.30"},
             Case{4, 0, 10.6, 0, "rValue", 10.6, "", "10"},
             // Steps end where the type ends, and a two-digit year holds 1900 to 1999.
             Case{4, 0, 0, 0, "Decrement", 0, "-32767", "-32768"},
             Case{6, 0, 0, 0, "Decrement", 0, "-2147483647", "-2147483648"},
             Case{10, 0, 0, 0, "Increment", 0, "12/31/99", "12/31/99"},
             Case{11, 0, 0, 0, "Decrement", 0, "01/01/00", "01/01/00"},
             Case{10, 0, 0, 2, "Increment", 0, "06/15/99", "06/15/99"},
             // The start of a step is a value that the field holds.
             Case{4, 10, 20, 0, "Increment", 0, "", "11"},
             Case{3, -50, 0, 0, "Decrement", 0, "", "-1"},
             Case{4, 0, 100000, 0, "Decrement", 0, "", "32766"},
         }) {
        // Every property that a case depends on is set each time, so nothing is left over from the
        // case before. The text comes last, under the new type and range.
        Set(field, "DataType", Value::Number(c.type));
        Set(field, "MinRange", Value::Real(c.minRange));
        Set(field, "MaxRange", Value::Real(c.maxRange));
        Set(field, "IncrementValue", Value::Number(c.level));
        Set(field, "DecimalDigits", Value::Number(2));
        Set(field, "Text", Value::Text(c.before));
        const std::string property = c.property;
        // Increment and Decrement act when they are written; the value given does not matter.
        if (property == "Increment" || property == "Decrement") {
            Set(field, c.property, Value::Boolean(true));
        } else {
            Set(field, c.property, Value::Real(c.value));
        }
        EXPECT_EQ(Text(field), c.written) << c.type << " " << c.property << " " << c.value << c.before;
        EXPECT_TRUE(Get(field, "IsValid") == Value::Boolean(true))
            << c.type << " " << c.property << c.written;
    }
}

TEST_F(Karvote, LongValuesAreExact) {
    host::Control* field = Field("      DataType = 6\n");
    ASSERT_NE(field, nullptr);
    // 123456789 needs more bits than a 32-bit real has, which would turn it into 123456792, so
    // lValue cannot pass through one.
    Set(field, "lValue", Value::Number(123456789));
    EXPECT_EQ(Text(field), "123456789");
    EXPECT_EQ(Get(field, "lValue").number, 123456789);
    Set(field, "Text", Value::Text("-2147483648"));
    EXPECT_EQ(Get(field, "lValue").number, -2147483648LL);
    // A value that does not fit in 16 bits reads as 0 and is not cut down to its low bits.
    EXPECT_EQ(Get(field, "iValue").number, 0);
}

TEST_F(Karvote, RegionalSeparatorsAreTypedAndWritten) {
    // Written before the form is loaded, so that the separators are in WIN.INI by the time a field
    // with UseSystemCfg is there to use them.
    WriteIntl("sDecimal=,\nsDate=.\n");
    host::Control* field = Field("      DataType = 8\n      UseSystemCfg = -1\n      DecimalDigits = 2\n");
    ASSERT_NE(field, nullptr);
    // The typed point becomes the decimal comma although sDate names the point as the date
    // separator: the type of the field decides what the key means.
    Type("2.36");
    EXPECT_EQ(Text(field), "2,36");
    EXPECT_EQ(Get(field, "rValue").real, 2.36);
    Set(field, "Text", Value::Text(""));
    Type(".5");
    EXPECT_EQ(Text(field), "0,5");
    Set(field, "rValue", Value::Real(2.5));
    EXPECT_EQ(Text(field), "2,50");
    // With no decimals the text has no separator either, so it is "12" and not "12,".
    Set(field, "DecimalDigits", Value::Number(0));
    Set(field, "rValue", Value::Real(12));
    EXPECT_EQ(Text(field), "12");
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true));
}

// What rValue writes is what it reads: both round halves up.
TEST_F(Karvote, RValueWritesAndReadsOneRounding) {
    host::Control* field = Field("      DataType = 8\n");
    ASSERT_NE(field, nullptr);
    struct Case {
        double value;
        int decimals;
        const char* text;
        double read;
    };
    // These values are exact in binary, so each one is a true half at its number of decimals.
    // Halves go towards the greater number: 2.5 becomes 3 and -2.5 becomes -2.
    for (const Case c : {Case{2.5, 0, "3", 3}, Case{0.125, 2, "0.13", 0.13}, Case{-2.5, 0, "-2", -2},
                         Case{1.25, 1, "1.3", 1.3}}) {
        Set(field, "DecimalDigits", Value::Number(c.decimals));
        Set(field, "rValue", Value::Real(c.value));
        EXPECT_EQ(Text(field), c.text) << c.value;
        EXPECT_FLOAT_EQ(static_cast<float>(Get(field, "rValue").real), static_cast<float>(c.read)) << c.value;
        // Writing the same text by hand shows that rValue is read from the text and agrees with
        // what it wrote.
        Set(field, "Text", Value::Text(c.text));
        EXPECT_FLOAT_EQ(static_cast<float>(Get(field, "rValue").real), static_cast<float>(c.read)) << c.value;
    }
}

TEST_F(Karvote, TheFieldTypesSeparatorsItself) {
    host::Control* field = Field("      DataType = 12\n      AllowAutoChange = -1\n");
    ASSERT_NE(field, nullptr);
    // Six digits are enough: the field puts in both slashes and widens the year 95 to 1995. Type
    // lets the desktop settle after each key, so that characters the field posts to itself land
    // before the next digit.
    Type("010295");
    EXPECT_EQ(Text(field), "01/02/1995");
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true));
}

TEST_F(Karvote, DrivesAndPathsAreJudgedOnTheMappedDrives) {
    host::Control* field = Field("      DataType = 17\n      AllowAutoChange = -1\n");
    ASSERT_NE(field, nullptr);
    // One letter is completed to the root of its drive.
    Type("c");
    EXPECT_EQ(Text(field), "c:\\");
    // The typed slash turns into a backslash. The path is valid because the fixture puts EDIT.COM
    // in the DOS folder of drive C; the case of the letters does not matter.
    Type("dos/edit.com");
    EXPECT_EQ(Text(field), "c:\\dos\\edit.com");
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true));
    Set(field, "Text", Value::Text("C:\\NOSUCH\\A.TXT"));
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(false));
    Set(field, "Text", Value::Text(""));
    // There is no drive Q, so the key is refused and the field stays empty.
    Type("q");
    EXPECT_EQ(Text(field), "");
    Set(field, "DataType", Value::Number(14));
    Set(field, "Text", Value::Text("C:"));
    Set(field, "Increment", Value::Boolean(true));
    EXPECT_EQ(Text(field), "D:");
    // D is the last drive that the fixture maps, so a further step finds nothing and leaves the
    // text alone.
    Set(field, "Increment", Value::Boolean(true));
    EXPECT_EQ(Text(field), "D:");
    EXPECT_EQ(DosGetDrive(), 3); // the probes leave the current drive as they found it
}

TEST_F(Karvote, ReadOnlyRefusesKeysAndClipboardButNotTheProgram) {
    host::Control* field = Field("      ReadOnly = -1\n      BeepIfError = -1\n      Text = \"fixed\"\n");
    ASSERT_NE(field, nullptr);
    Set(field, "SetSel", Value::Boolean(true));
    Type("x");
    Press({VK_BACK});
    Press({VK_DELETE});
    // In an edit control Shift+Delete cuts and Ctrl+Z undoes, two ways to change the text without
    // typing a character.
    Press({VK_SHIFT, VK_DELETE});
    Press({VK_CONTROL, 'Z'});
    EXPECT_EQ(Text(field), "fixed");
    // Only a lower bound: the test does not settle which of the refused keys beep.
    EXPECT_GE(TakeBeeps(), 2);
    Set(field, "Text", Value::Text("set"));
    EXPECT_EQ(Text(field), "set");
    Set(field, "ReadOnly", Value::Boolean(false));
    // Moves the caret behind "set", so that the key is added at the end.
    Press({VK_END});
    Type("s");
    EXPECT_EQ(Text(field), "sets");
}

TEST_F(Karvote, AStyleChangedAtRunTimeKeepsTheWholeText) {
    host::Control* field = Field("      Case = 1\n      MaxLength = 600\n");
    ASSERT_NE(field, nullptr);
    // Longer than the default limit of 255, hence the MaxLength of 600. The letters stay small
    // although Case is 1: that property changes what is typed, not what the program writes.
    const std::string text(520, 'w');
    Set(field, "Text", Value::Text(text));
    const HWND before = field->Window();
    Set(field, "Alignment", Value::Number(1));
    EXPECT_EQ(Text(field), text);
    // Right alignment comes with ES_MULTILINE, and both bits must go again when Alignment returns
    // to 0, as the last check shows.
    EXPECT_EQ(GetWindowLong(field->Window(), GWL_STYLE) & (ES_RIGHT | ES_MULTILINE), ES_RIGHT | ES_MULTILINE);
    (void)before;
    Set(field, "Text", Value::Text(""));
    Type("ab");
    EXPECT_EQ(Text(field), "AB");
    Set(field, "Case", Value::Number(0)); // a style turned off takes its bit with it
    Press({VK_END});
    Type("cd");
    EXPECT_EQ(Text(field), "ABcd");
    Set(field, "Alignment", Value::Number(0));
    EXPECT_EQ(GetWindowLong(field->Window(), GWL_STYLE) & (ES_RIGHT | ES_MULTILINE), 0);
}

TEST_F(Karvote, StepsWriteThroughTheEditAndRaiseChange) {
    host::Control* field = Field("      DataType = 10\n");
    ASSERT_NE(field, nullptr);
    Set(field, "Text", Value::Text("12/31/95"));
    TakeEvents();
    Set(field, "Increment", Value::Boolean(false)); // any value steps
    EXPECT_EQ(Text(field), "01/01/96");
    // The step goes through the edit's own notifications, which come in this order, and raises
    // each event once.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Update", "Change"}));
    // The low word is the start of the selection and the high word its end: all eight characters
    // are selected after a step.
    EXPECT_EQ(SendMessage(field->Window(), EM_GETSEL, 0, 0), MAKELONG(0, 8));
    Set(field, "Text", Value::Text("junk"));
    Set(field, "Decrement", Value::Boolean(true));
    // A text that is no date cannot be stepped from, so the field begins at a date of its own: the
    // result is the day before 01/01/95.
    EXPECT_EQ(Text(field), "12/31/94");
    // An empty field that may stay empty is valid: a date or a drive steps from nothing.
    Set(field, "AllowBlankField", Value::Boolean(true));
    Set(field, "Text", Value::Text(""));
    TakeEvents();
    Set(field, "Increment", Value::Boolean(true));
    Set(field, "DataType", Value::Number(14));
    Set(field, "Decrement", Value::Boolean(true));
    EXPECT_EQ(Text(field), "");
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    Set(field, "DataType", Value::Number(3));
    Set(field, "Text", Value::Text("12.5"));
    // The level is a power of ten for numbers: level 1 steps by 10, from 12.5 to 22.5, and level 0
    // by 1.
    Set(field, "IncrementValue", Value::Number(1));
    Set(field, "Increment", Value::Boolean(true));
    EXPECT_EQ(Text(field), "22.5");
}

TEST_F(Karvote, TheTextLimitRaisesMaxText) {
    host::Control* field = Field("      MaxLength = 3\n");
    ASSERT_NE(field, nullptr);
    Type("abcd");
    EXPECT_EQ(Text(field), "abc");
    const std::vector<std::string> events = TakeEvents();
    ASSERT_FALSE(events.empty());
    // The letters that fitted raise their own events first, so only the last event belongs to the
    // refused "d".
    EXPECT_EQ(events.back(), "MaxText");
}

} // namespace

namespace {

// The colour of a pixel of the form, counted from the field's top-left corner.
std::uint32_t PixelOf(host::Control* field, int x, int y) {
    // The framebuffer is the form's, row by row, so the point has to be turned into form
    // coordinates before it is used as an index. Nothing checks the range: x and y must fall
    // inside the form.
    POINT point{x, y};
    MapWindowPoints(field->Window(), field->Parent()->Window(), &point, 1);
    const desktop::Framebuffer frame = desktop::GetFramebuffer(field->Parent()->Window());
    return frame.pixels[static_cast<std::size_t>(point.y * frame.width + point.x)];
}

// Typing repaints only where the text changed: what shows after each key is what a whole repaint shows.
TEST_F(Karvote, WhatTheKeysChangeShowsAsAWholeRepaintWould) {
    const char* const looks[] = {
        "",
        "      FontSize = 24\n      FontBold = -1\n",
        "      PasswordChars = -1\n",
        "      Alignment = 1\n",
    };
    // Each look loads a form of its own; the trace names the look and the step when a comparison
    // fails.
    for (const char* look : looks) {
        SCOPED_TRACE(look);
        host::Control* field = Field(look);
        ASSERT_NE(field, nullptr);
        const HWND form = field->Parent()->Window();
        // Copies the pixels, so that the picture taken before the repaint is not changed by it. It
        // covers the whole form, so stray paint outside the field shows up too.
        const auto shown = [&] {
            const desktop::Framebuffer screen = desktop::GetFramebuffer(form);
            return std::vector<std::uint32_t>(screen.pixels.begin(), screen.pixels.end());
        };
        // Takes the picture that the keys left, forces a full repaint with the background erased,
        // and compares the two. Each step thus starts from a fully painted field, and a difference
        // belongs to the step just named.
        const auto expectAsRepainted = [&](const char* step) {
            SCOPED_TRACE(step);
            const std::vector<std::uint32_t> typed = shown();
            InvalidateRect(field->Window(), nullptr, true);
            desktop::Settle();
            EXPECT_TRUE(typed == shown());
        };
        // The text goes through "Wjf1", "Wj", "AWWj", "AWW" and "m" before the long text. Wide and
        // narrow letters are mixed, so in a proportional font the rest of the line moves by
        // different amounts.
        Type("Wjf1");
        expectAsRepainted("typed at the end");
        Press({VK_BACK});
        Press({VK_BACK});
        expectAsRepainted("erased at the end");
        Press({VK_HOME});
        Type("AW");
        expectAsRepainted("typed at the start");
        Press({VK_RIGHT});
        Press({VK_DELETE});
        expectAsRepainted("deleted within");
        Press({VK_HOME});
        Press({VK_SHIFT, VK_END});
        Type("m");
        expectAsRepainted("typed over a selection");
        Type("Wide enough to scroll the field along");
        expectAsRepainted("scrolled");
        Press({VK_BACK});
        expectAsRepainted("erased while scrolled");
    }
}

TEST_F(Karvote, WithoutSystemColoursTheFieldPaintsInItsOwn) {
    host::Control* field = Field("      UseSystemColors = 0\n      BackColor = &H0000FFFF&\n"
                                 "      ForeColor = &H00800000&\n");
    ASSERT_NE(field, nullptr);
    // Colour properties keep red in the low byte, while the framebuffer has it in the high one, so
    // &H0000FFFF is read as FFFF00. The field is empty, so this point lies on its background.
    EXPECT_EQ(PixelOf(field, 100, 12), 0xFFFF00u); // BackColor &H0000FFFF is yellow
    Set(field, "BackColor", Value::Colour(RGB(0, 0x80, 0)));
    // The new colour is on the screen only after the pending paint has run.
    desktop::Settle();
    EXPECT_EQ(PixelOf(field, 100, 12), 0x008000u);
}

} // namespace

namespace {

TEST_F(Karvote, LoadingAFormRaisesNoEvent) {
    host::Control* field = Field("      Text = \"12\"\n      DataType = 3\n");
    ASSERT_NE(field, nullptr);
    // The saved text changes nothing that the program hears; the program starts with the focus given.
    EXPECT_EQ(LoadEvents(), std::vector<std::string>{"GotFocus"});
    // The same kind of change made by the running program does raise Change, so the silence above
    // belongs to loading and not to a field that never reports.
    Set(field, "Text", Value::Text("13"));
    EXPECT_THAT(TakeEvents(), ::testing::Contains("Change"));
}

} // namespace
