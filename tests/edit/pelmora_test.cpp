// The masked edit, loaded through the host: numeric fields that show their value through the mask
// once the focus has gone, string fields that keep what their pattern covers, and the values.
#include "field_fixture.h"

#include <algorithm>

namespace {

using host::Value;

// These are property lines as a form holds them. The zero mask is one space, not an empty string.
const char* const kMasks = "      PositiveMask = \"###,###,###,##0.00\"\n"
                           "      NegativeMask = \"-###,###,###,##0.00\"\n"
                           "      ZeroMask = \" \"\n";

// Runs the masked edit inside a form. Enter and Leave move the focus between the control named
// Field and the one named Other, because a numeric text changes its form with the focus.
class Pelmora : public FieldTest {
protected:
    // The base has to set up first. A test for another region writes its own settings again before
    // it opens the field.
    void SetUp() override {
        FieldTest::SetUp();
        WriteIntl("sDecimal=.\nsThousand=,\n"); // as in the United States
    }
    // The extra lines follow the masks, so a test can override one: a second NegativeMask line
    // takes the place of the first.
    host::Control* Numeric(const std::string& lines = {}) {
        return Open("PELMORA", "QyMask", std::string("      MaskType = 1\n") + kMasks + lines);
    }
    host::Control* String(const std::string& lines) {
        return Open("PELMORA", "QyMask", "      MaskType = 2\n" + lines);
    }
    // The text is rewritten as a result of the focus change, so Settle comes before any test reads
    // it.
    void Leave() {
        form_->Focus(form_->Find("Other"), nullptr);
        desktop::Settle();
    }
    void Enter() {
        form_->Focus(form_->Find("Field"), nullptr);
        desktop::Settle();
    }
};

TEST_F(Pelmora, ANewControlGetsItsDesignTimeDefaults) {
    host::Control* field = Place("PELMORA", "QyMask");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Get(field, "MaskType").number, 1);
    EXPECT_EQ(Get(field, "MaxLength").number, 255);
    EXPECT_EQ(Get(field, "Border3D"), Value::Boolean(true));
    EXPECT_EQ(Get(field, "SelectText"), Value::Boolean(true));
    EXPECT_EQ(Get(field, "UseSystemColors"), Value::Boolean(true));
    EXPECT_EQ(Get(field, "TabStop"), Value::Boolean(true));
    EXPECT_EQ(Get(field, "BorderStyle").number, 0);
    EXPECT_EQ(Get(field, "PositiveMask").text, "###,###,###,##0.00");
    EXPECT_EQ(Get(field, "NegativeMask").text, "-###,###,###,##0.00");
    EXPECT_EQ(Get(field, "ZeroMask").text, " ");
    EXPECT_EQ(Get(field, "StringMask").text, "[A-Za-z]+");
    EXPECT_EQ(Text(field), "");
}

// A form written by hand may leave the masks out: the field is then the one a designer would place.
TEST_F(Pelmora, AFormThatLeavesOutTheMasksGivesANewControlsField) {
    host::Control* field = Open("PELMORA", "QyMask", "");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Get(field, "MaskType").number, 1);
    EXPECT_EQ(Get(field, "StringMask").text, "[A-Za-z]+");
    Type("1234.5");
    Leave();
    EXPECT_EQ(Text(field), "1,234.50");
    Enter();
    // The length limit binds typing only: a program may set 300 characters, after which a typed
    // one is refused.
    Set(field, "Text", Value::Text(std::string(300, '1')));
    Type("1");
    EXPECT_EQ(Text(field).size(), 300U); // at the new control's limit of 255, nothing more is taken
    field = Open("PELMORA", "QyMask", "", host::Mode::Design);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Get(field, "MaskType").number, 1);
    EXPECT_EQ(Get(field, "ZeroMask").text, " ");
}

TEST_F(Pelmora, ANumericFieldIsPlainWhileFocusedAndMaskedAfterwards) {
    host::Control* field = Numeric();
    ASSERT_NE(field, nullptr);
    Type("1234.5");
    // The formatted result can be read while the field is still focused and its own text is plain.
    EXPECT_EQ(Get(field, "FormattedResult").text, "1,234.50");
    Leave();
    EXPECT_EQ(Text(field), "1,234.50");
    EXPECT_EQ(Get(field, "UnformattedValue").text, "1234.50");
    EXPECT_EQ(Get(field, "iValue").number, 1235);
    Enter();
    // Entering removes the thousands separator but keeps the mask's decimals, so the text is not
    // the "1234.5" that was typed.
    EXPECT_EQ(Text(field), "1234.50");
    // The field is emptied first so that the expression does not join the number already there.
    Set(field, "Text", Value::Text(""));
    Type("2*(3+4)");
    Leave();
    EXPECT_EQ(Text(field), "14.00");
    Enter();
    Set(field, "Text", Value::Text("2-2")); // any text that computes to zero is a zero
    Leave();
    EXPECT_EQ(Text(field), "");
}

TEST_F(Pelmora, TheRegionalDecimalKeyTypesThePoint) {
    // The region is changed before the field is opened.
    WriteIntl("sDecimal=,\nsThousand=.\n");
    host::Control* field = Numeric("      BeepIfError = -1\n");
    ASSERT_NE(field, nullptr);
    Type("12,5 ");
    EXPECT_EQ(Text(field), "12.5 ");
    Set(field, "SetSel", Value::Boolean(true));
    Type("a"); // refused: the selection stays
    EXPECT_EQ(Text(field), "12.5 ");
    // One beep in all: the comma and the space typed earlier were accepted silently, and only the
    // letter was refused.
    EXPECT_EQ(TakeBeeps(), 1);
    Set(field, "Text", Value::Text("1234.5"));
    Leave();
    // The text was set with a point, but the shown form uses the region's separators.
    EXPECT_EQ(Text(field), "1.234,50");
}

TEST_F(Pelmora, AKeyOverASelectionRemovesItFirstAndTheFocusLossFormatsOnce) {
    host::Control* field = Numeric();
    ASSERT_NE(field, nullptr);
    Type("123");
    Set(field, "SetSel", Value::Boolean(true));
    // Drops the events of typing "123", so that the count below covers the 9 alone.
    TakeEvents();
    Type("9");
    EXPECT_EQ(Text(field), "9");
    const std::vector<std::string> typed = TakeEvents();
    EXPECT_EQ(std::count(typed.begin(), typed.end(), "Change"), 2); // the removal, then the digit
    Set(field, "Text", Value::Text("0"));
    TakeEvents();
    Leave();
    EXPECT_EQ(Text(field), "");
    const std::vector<std::string> left = TakeEvents();
    EXPECT_EQ(std::count(left.begin(), left.end(), "LostFocus"), 1);
    // The zero was shown as an empty text when the focus left, and the field is now judged as a
    // blank one.
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(false)); // AllowBlankField is off
}

TEST_F(Pelmora, IncrementOnAStringFieldWritesANumber) {
    // A step is written through the numeric masks even in a string field, which is why they are
    // given here. The text "abc" counts as 0, and the result need not match the string mask.
    host::Control* field = String("      StringMask = \"[a-z]+\"\n" + std::string(kMasks));
    ASSERT_NE(field, nullptr);
    Set(field, "Text", Value::Text("abc"));
    Set(field, "Increment", Value::Boolean(true));
    EXPECT_EQ(Text(field), "1.00");
}

TEST_F(Pelmora, ATextThatCannotBeShownAnswersAsTyped) {
    host::Control* field = Numeric();
    ASSERT_NE(field, nullptr);
    Set(field, "Text", Value::Text("5*x"));
    Leave();
    // Leaving keeps a text that cannot be computed, so the user's input is not lost, although the
    // formatted result answers "0".
    EXPECT_EQ(Text(field), "5*x");
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(false));
    EXPECT_EQ(Get(field, "iValue").number, 0);
    EXPECT_EQ(Get(field, "FormattedResult").text, "0");
    Enter();
    EXPECT_EQ(Text(field), "5*x");
    // Thirteen digits, one more than the mask has places for, so this text too stays as it is.
    Set(field, "Text", Value::Text("1000000000000"));
    Leave();
    EXPECT_EQ(Text(field), "1000000000000");
    EXPECT_EQ(Get(field, "UnformattedValue").text, "");
}

TEST_F(Pelmora, ValuesAreExactAndFormattedOnce) {
    host::Control* field = Numeric("      NegativeMask = \"(###,##0.00)\"\n");
    ASSERT_NE(field, nullptr);
    // The focus goes first, so the values set below appear in their masked form at once.
    Leave();
    Set(field, "lValue", Value::Number(123456789));
    EXPECT_EQ(Text(field), "123,456,789.00");
    // A float cannot hold 123456789 exactly; the long has to be read from the text's digits.
    EXPECT_EQ(Get(field, "lValue").number, 123456789);
    Set(field, "rValue", Value::Real(-5));
    EXPECT_EQ(Text(field), "(5.00)");
    EXPECT_EQ(Get(field, "iValue").number, -5);
    EXPECT_EQ(Get(field, "rValue").real, -5);
    Set(field, "UnformattedValue", Value::Text("42.5"));
    EXPECT_EQ(Text(field), "42.50");
    Enter();
    EXPECT_EQ(Text(field), "42.50");
}

TEST_F(Pelmora, StepsGiveTheFieldTheFocusAndStayWithinMaskAndRange) {
    // IncrementValue is a level, not an amount: 1 makes each step 10, so 5 becomes 15.
    host::Control* field = Numeric("      IncrementValue = 1\n      MinRange = 0\n      MaxRange = 100\n");
    ASSERT_NE(field, nullptr);
    Set(field, "Text", Value::Text("5"));
    Leave();
    Set(field, "Increment", Value::Boolean(true));
    EXPECT_EQ(Text(field), "15.00");
    // Setting Increment moved the focus back to the field, which had lost it just before.
    EXPECT_EQ(GetFocus(), field->Window());
    Set(field, "Text", Value::Text("95"));
    // 95 + 10 would pass the maximum of 100, so the step does nothing. The text is not even
    // reformatted to "95.00".
    Set(field, "Increment", Value::Boolean(true));
    EXPECT_EQ(Text(field), "95");
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true));
    // A text set by the program is not held to the range; IsValid reports that it lies outside.
    Set(field, "Text", Value::Text("150"));
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(false));
}

TEST_F(Pelmora, AStringFieldKeepsWhatItsPatternCovers) {
    host::Control* field = String("      StringMask = \"[A-Za-z]+\"\n      BeepIfError = -1\n");
    ASSERT_NE(field, nullptr);
    Type("1");
    EXPECT_EQ(Text(field), "");
    EXPECT_EQ(TakeBeeps(), 1);
    Type("Hello");
    // Home and one step right put the caret after the H, so the next key lands inside the word.
    Press({VK_HOME});
    Press({VK_RIGHT});
    Type("1"); // would throw away "ello"
    EXPECT_EQ(Text(field), "Hello");
    EXPECT_EQ(TakeBeeps(), 1);
    Press({VK_END});
    // At the end nothing is lost: "Hello1" is cut back to "Hello". The same key was refused in the
    // middle.
    Type("1");
    EXPECT_EQ(Text(field), "Hello");
    Press({VK_BACK});
    EXPECT_EQ(Text(field), "Hell");
    EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true));
}

// A typed text stays while it can still grow into one the pattern covers: literals and points after
// a class, a literal first, literals alone.
TEST_F(Pelmora, AStringFieldTakesWhatCanStillGrowIntoAMatch) {
    host::Control* field = String("      BeepIfError = -1\n");
    ASSERT_NE(field, nullptr);
    struct Case {
        const char* mask;
        const char* keys;
        const char* text;
        int beeps;
    };
    // A key cut off by the pattern is silent as long as text remains. For "123-45" the 3 goes, the
    // dash and the 4 are taken and the 5 goes, leaving "12-4" without a beep. Only the x, which
    // leaves nothing, beeps.
    for (const Case c :
         {Case{"[0-9][0-9]-[0-9]", "12-3", "12-3", 0}, Case{"[0-9][0-9]-[0-9]", "123-45", "12-4", 0},
          Case{"[0-9]+\\.[0-9][0-9]", "123.456", "123.45", 0}, Case{"A[0-9][0-9]", "A12", "A12", 0},
          Case{"abc", "abc", "abc", 0}, Case{"abc", "x", "", 1}}) {
        Set(field, "StringMask", Value::Text(c.mask));
        // Clears what the case before typed, now that the new mask is in place.
        Set(field, "Text", Value::Text(""));
        Type(c.keys);
        EXPECT_EQ(Text(field), c.text) << c.mask << " " << c.keys;
        EXPECT_EQ(TakeBeeps(), c.beeps) << c.mask << " " << c.keys;
    }
}

// lValue writes a long exactly, both ends included, and reads it back.
TEST_F(Pelmora, LongsAtTheirBoundsReadBack) {
    host::Control* field = Numeric();
    ASSERT_NE(field, nullptr);
    // Both ends need ten digits, which the mask's twelve places hold. A float would turn
    // 2147483647 into 2147483648.
    for (const long long value : {-2147483648LL, 2147483647LL}) {
        Set(field, "lValue", Value::Number(value));
        EXPECT_EQ(Get(field, "IsValid"), Value::Boolean(true)) << Text(field);
        EXPECT_EQ(Get(field, "lValue").number, value) << Text(field);
    }
}

// What setting or stepping a value writes, the field calls valid; a value that the mask cannot show is
// refused and the text stays.
TEST_F(Pelmora, WhatTheFieldWritesItCallsValid) {
    host::Control* field = Numeric();
    ASSERT_NE(field, nullptr);
    // One row of the table: the focus and range to set up, the value to write, and the text
    // expected before and after. A refused value must leave the earlier text exactly as it was.
    struct Case {
        bool focused;
        double minRange;
        double maxRange;
        const char* property; // a value property, or Increment from the text before
        host::Value value;
        const char* before;
        const char* written; // nullptr: the value is refused
    };
    // Increment is triggered by setting it to true, so its row needs no amount.
    const host::Value none = Value::Boolean(true);
    for (const Case& c : {
             // Rounding to the mask's decimals keeps a value within the range that holds it.
             Case{false, 0, 0.305, "rValue", Value::Real(0.305), "", "0.30"},
             Case{true, 0, 0.305, "rValue", Value::Real(0.305), "", "0.30"},
             Case{true, -0.305, 0, "rValue", Value::Real(-0.305), "", "-0.30"},
             // A zero that its section shows as nothing is written as it is typed while focused.
             Case{true, 0, 0, "iValue", Value::Number(0), "5", "0"},
             Case{true, 0, 0, "Increment", none, "-1", "0"},
             // A text is read for its decimal digits alone.
             Case{true, 0, 0, "UnformattedValue", Value::Text("0x10"), "12", "0"},
             Case{true, 0, 0, "UnformattedValue", Value::Text("nan"), "12", "0"},
             // Too large for the mask.
             Case{false, 0, 0, "rValue", Value::Real(3.4e38), "12", nullptr},
             Case{true, 0, 0, "UnformattedValue", Value::Text("1E+30"), "12", nullptr},
         }) {
        // The focus moves before the text is set. Leaving afterwards would rewrite "12" as
        // "12.00", and the comparison with the earlier text would fail.
        c.focused ? Enter() : Leave();
        // Both ends are set on each pass, so a row with zeros lifts the range that the row before
        // left behind.
        Set(field, "MinRange", Value::Real(c.minRange));
        Set(field, "MaxRange", Value::Real(c.maxRange));
        Set(field, "Text", Value::Text(c.before));
        host::Failure failure;
        // Set is called on the control itself because its answer is compared: a refusal is the
        // expected outcome for some rows.
        const bool taken = field->Set(c.property, host::NoIndex, c.value, &failure);
        desktop::Settle();
        EXPECT_EQ(taken, c.written != nullptr) << c.property << " " << c.value.Print();
        EXPECT_EQ(Text(field), c.written != nullptr ? c.written : c.before)
            << c.property << " " << c.value.Print();
        // This holds for refused rows too, since the text that stays, "12", is valid.
        EXPECT_TRUE(Get(field, "IsValid") == Value::Boolean(true)) << c.property << " " << c.value.Print();
    }
}

TEST_F(Pelmora, AStringFieldWithCaseAndLimit) {
    host::Control* field = String("      StringMask = \"[A-Z]+\"\n      Case = 1\n      MaxLength = 3\n");
    ASSERT_NE(field, nullptr);
    // Each letter is raised to a capital before the pattern sees it; otherwise [A-Z]+ would refuse
    // all four. The d is stopped by the limit of 3.
    Type("abcd");
    EXPECT_EQ(Text(field), "ABC");
}

TEST_F(Pelmora, ReadOnlyRefusesKeysButTheProgramSetsValues) {
    host::Control* field = Numeric("      ReadOnly = -1\n");
    ASSERT_NE(field, nullptr);
    // ReadOnly does not bind the program: the value is written and formatted. A typed digit,
    // Backspace and Ctrl+X then all leave it alone.
    Set(field, "iValue", Value::Number(7));
    Type("1");
    Press({VK_BACK});
    Press({VK_CONTROL, 'X'});
    EXPECT_EQ(Text(field), "7.00");
}

TEST_F(Pelmora, ASavedAlignmentTakesEffect) {
    host::Control* field = Numeric("      Alignment = 1\n");
    ASSERT_NE(field, nullptr);
    // The comparison with both bits passes only when right alignment and multiline are set
    // together.
    EXPECT_EQ(GetWindowLong(field->Window(), GWL_STYLE) & (ES_MULTILINE | ES_RIGHT), ES_MULTILINE | ES_RIGHT);
}

TEST_F(Pelmora, AStyleChangedAtRunTimeKeepsTextAndMasks) {
    host::Control* field = Numeric();
    ASSERT_NE(field, nullptr);
    Set(field, "Text", Value::Text("1234.5"));
    Leave();
    // The masked text is kept to show that a style change neither empties nor reformats it.
    const std::string shown = Text(field);
    Set(field, "Alignment", Value::Number(2));
    EXPECT_EQ(Text(field), shown);
    EXPECT_EQ(Get(field, "PositiveMask").text, "###,###,###,##0.00");
    Set(field, "PasswordChars", Value::Boolean(true));
    Set(field, "PasswordChars", Value::Boolean(false));
    // Turning the property off again has to clear the style bit. The window is asked for anew, not
    // kept from before the changes.
    EXPECT_EQ(GetWindowLong(field->Window(), GWL_STYLE) & ES_PASSWORD, 0);
    EXPECT_EQ(Get(field, "FormattedResult").text, "1,234.50");
}

} // namespace
