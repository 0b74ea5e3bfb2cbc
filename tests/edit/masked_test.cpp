/*
 * Calls the masked field's engine directly, with no window, in two halves. The key tests hand a
 * text, a selection and one character to the keystroke function and check its verdict: pass the
 * key on, swallow it with a posted character or a new text, or reject it. The value tests read a
 * text as a formatted string, an unformatted string or a number, and turn values and steps back
 * into text. Focused and shown fields are both covered, since one number is spelled differently in
 * each.
 */
#include "edit/engine/masked.h"
#include "edit/platform_tables.h"

#include <gtest/gtest.h>

namespace edit {
namespace {

// The sections stand in the order positive, negative, zero. Twelve places before the point make
// 999,999,999,999.99 the largest number that fits. The zero section is one space, yet a zero shown
// through it comes out as the empty text.
const std::string kNewField = JoinNumberMask("###,###,###,##0.00", "-###,###,###,##0.00", " ");

// A focused field uses the plain form, without thousands separators: "1234.5" against "1,234.50".
// The mask arrives as a view, and the callers below pass strings that outlive the settings.
MaskValueSettings Numeric(bool focused, std::string_view mask = kNewField) {
    MaskValueSettings settings;
    settings.mask = mask;
    settings.locale = {".", ","};
    settings.plain = focused;
    return settings;
}

// ---- Keystrokes ----------------------------------------------------------------------------------

TEST(MaskedKeys, NumericFieldsTakeArithmeticAndTheRegionalPoint) {
    MaskKeySettings settings{MaskType::Numeric};
    settings.decimalChar = ',';
    // The regional comma is not inserted itself: the key is swallowed and a point is posted
    // instead, so the text being edited uses the point in any region. The selection covers "12"
    // and has to go first, as it would for an ordinary key.
    const MaskKeystroke comma = MaskedEditKeystroke(settings, "12", {0, 2}, ',');
    EXPECT_EQ(comma.action, MaskKeystroke::Action::Swallow);
    EXPECT_EQ(comma.posted, ".");
    EXPECT_TRUE(comma.deleteSelection);
    // The point passes although the decimal character is still the comma here, so either key
    // enters a fraction.
    for (char ch : std::string("0123456789+ -./*()")) {
        EXPECT_EQ(MaskedEditKeystroke(settings, "", {0, 0}, ch).action, MaskKeystroke::Action::PassOn) << ch;
    }
    // A refused key leaves the selection in place.
    for (char ch : std::string("a=<>,x")) {
        // These settings are new and name no decimal character, which is why the comma taken above
        // is refused here.
        const MaskKeystroke refused = MaskedEditKeystroke({MaskType::Numeric}, "12", {0, 2}, ch);
        EXPECT_EQ(refused.action, MaskKeystroke::Action::Reject) << ch;
        EXPECT_FALSE(refused.deleteSelection);
    }
    EXPECT_TRUE(MaskedEditKeystroke({MaskType::None}, "ab", {0, 1}, 'x').deleteSelection);
}

// Text and selection are the state before the key, result and caret the state after it. The zeros
// left as defaults mean no length limit and no change of case; the caret is not compared for a
// rejected key.
struct StringKeyCase {
    const char* mask;
    const char* text;
    Selection selection;
    char ch;
    const char* result; // nullptr: rejected
    int caret = 0;
    int maxLength = 0;
    int caseMode = 0;
};

class MaskedStringKeys : public ::testing::TestWithParam<StringKeyCase> {};

TEST_P(MaskedStringKeys, Keystroke) {
    const StringKeyCase& c = GetParam();
    MaskKeySettings settings{MaskType::String};
    settings.stringMask = c.mask;
    settings.maxLength = c.maxLength;
    settings.caseMode = c.caseMode;
    settings.tables = &field::PlatformTables();
    const MaskKeystroke keystroke = MaskedEditKeystroke(settings, c.text, c.selection, c.ch);
    // A string field gets its whole new text, in which the character has already replaced the
    // selection: "abc" with the b selected and x typed gives "axc". Asking for the selection to be
    // deleted as well would edit the text twice.
    EXPECT_FALSE(keystroke.deleteSelection);
    if (c.result == nullptr) {
        EXPECT_EQ(keystroke.action, MaskKeystroke::Action::Reject);
        EXPECT_FALSE(keystroke.newText);
        EXPECT_FALSE(keystroke.caret);
        return;
    }
    EXPECT_EQ(keystroke.action, MaskKeystroke::Action::Swallow);
    EXPECT_EQ(keystroke.newText.value_or("(none)"), c.result);
    EXPECT_EQ(keystroke.caret.value_or(-1), c.caret);
}

// The caret expected is the length of the text with the character put in, before the pattern cuts
// it. Typing 1 in front of "abc" makes "1abc", which is cut to "abc" with the caret at 4, one past
// its end. A key is rejected when the cut would lose characters that were there before or leave
// nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedStringKeys,
    ::testing::Values(StringKeyCase{"[A-Za-z]+", "ab", {2, 2}, 'c', "abc", 3},
                      StringKeyCase{"[A-Za-z]+", "", {0, 0}, '1', nullptr},
                      StringKeyCase{"[A-Za-z]+", "abc", {3, 3}, '1', "abc", 4},
                      StringKeyCase{"[A-Za-z]+", "abc", {0, 0}, '1', "abc", 4},
                      StringKeyCase{"[A-Za-z]+", "Hello", {1, 1}, '1', nullptr}, // would throw away "ello"
                      StringKeyCase{"[A-Za-z]+", "abc", {1, 2}, '1', nullptr},   // would lose the c
                      StringKeyCase{"[A-Za-z]+", "abc", {1, 2}, 'x', "axc", 3},
                      StringKeyCase{"[A-Za-z]+", "abc", {0, 3}, 'x', "x", 1},
                      StringKeyCase{"[0-9][0-9][0-9]", "123", {3, 3}, '4', "123", 4},
                      StringKeyCase{"[0-9][0-9]-[0-9]", "1", {1, 1}, '2', "12", 2},
                      StringKeyCase{"[0-9][0-9]-[0-9]", "12", {2, 2}, '-', "12-", 3},
                      StringKeyCase{"[0-9][0-9]-[0-9]", "12", {2, 2}, '3', "12", 3}, // the '-' comes first
                      StringKeyCase{"[A-Za-z]+", "abc", {3, 3}, 'd', nullptr, 0, 3},
                      StringKeyCase{"[A-Z]+", "AB", {2, 2}, 'c', "ABC", 3, 0, 1}));

// ---- Values --------------------------------------------------------------------------------------

TEST(MaskedValues, FocusedAndShownTextsAnswerAlike) {
    for (const auto& [text, focused] : {std::pair{"1234.5", true}, std::pair{"1,234.50", false}}) {
        const MaskValueSettings settings = Numeric(focused);
        EXPECT_EQ(GetFormattedResult(settings, text), "1,234.50");
        EXPECT_EQ(GetUnformattedValue(settings, text), "1234.50");
        EXPECT_FLOAT_EQ(MaskRealValue(settings, text), 1234.5f);
        EXPECT_EQ(MaskIntValue(settings, text), 1235);
        EXPECT_EQ(MaskLongValue(settings, text), 1235);
        EXPECT_TRUE(IsNumericTextValid(settings, text));
    }
}

TEST(MaskedValues, ValuesFollowTheMask) {
    const MaskValueSettings settings = Numeric(true);
    // The number is rounded to the mask's two decimals before it is read, so the real value is
    // 2.35 and not the 2.345 typed.
    EXPECT_EQ(GetUnformattedValue(settings, "2.345"), "2.35");
    EXPECT_FLOAT_EQ(MaskRealValue(settings, "2.345"), 2.35f);
    // Halves go upward, not away from zero: -3.5 becomes -3, just as 1234.5 became 1235.
    EXPECT_EQ(MaskIntValue(settings, "-3.5"), -3);
    // 40000 is more than a signed 16-bit integer holds, so the integer reads as 0 rather than as a
    // wrapped number, while the long still has it.
    EXPECT_EQ(MaskIntValue(settings, "40000"), 0);
    EXPECT_EQ(MaskLongValue(settings, "40000"), 40000);
    // Nine digits are more than a float keeps exactly, so the long and the unformatted text must
    // not pass through the real value.
    EXPECT_EQ(MaskLongValue(settings, "123456789"), 123456789);
    EXPECT_EQ(GetUnformattedValue(settings, "123456789"), "123456789.00");
    // Brackets and literals show the number; the values read it with its sign.
    const std::string brackets = JoinNumberMask("$#,##0.00", "($#,##0.00)", "");
    EXPECT_EQ(MaskIntValue(Numeric(true, brackets), "-5"), -5);
    EXPECT_EQ(MaskLongValue(Numeric(false, brackets), "($1,234.00)"), -1234);
    EXPECT_EQ(MaskIntValue(Numeric(true, brackets), "42"), 42);
}

TEST(MaskedValues, ZeroEmptyAndUncomputableTexts) {
    const MaskValueSettings focused = Numeric(true);
    // A zero goes through the zero section and gives the empty text, whereas an empty text,
    // further down, answers "0". The two are easily swapped by mistake.
    EXPECT_EQ(GetFormattedResult(focused, "0"), "");
    EXPECT_EQ(GetUnformattedValue(focused, "0"), "");
    EXPECT_TRUE(IsNumericTextValid(focused, "0"));
    // Any text that computes to zero is a zero.
    EXPECT_TRUE(IsNumericTextValid(focused, "0.0"));
    EXPECT_EQ(GetFormattedResult(focused, "2-2"), "");
    EXPECT_EQ(FormatForDisplay(focused, "2-2"), "");
    EXPECT_EQ(FormatForDisplay(focused, "0"), "");
    // No value means there is nothing to display, which differs from the empty text that a zero
    // displays.
    EXPECT_EQ(FormatForDisplay(focused, ""), std::nullopt);

    EXPECT_FALSE(IsNumericTextValid(focused, ""));
    MaskValueSettings blank = focused;
    blank.allowBlankField = true;
    EXPECT_TRUE(IsNumericTextValid(blank, ""));
    EXPECT_EQ(GetFormattedResult(focused, ""), "0");
    EXPECT_EQ(GetUnformattedValue(focused, ""), "0");
    EXPECT_EQ(MaskIntValue(focused, ""), 0);

    // Thirteen digits overflow the mask's twelve places. The readers then answer differently: "0"
    // formatted, empty unformatted, and no display text.
    EXPECT_EQ(GetFormattedResult(focused, "1000000000000"), "0");
    EXPECT_EQ(GetUnformattedValue(focused, "1000000000000"), "");
    EXPECT_EQ(MaskIntValue(focused, "1000000000000"), 0);
    EXPECT_EQ(FormatForDisplay(focused, "1000000000000"), std::nullopt);
    EXPECT_FALSE(IsNumericTextValid(focused, "1000000000000"));

    // An operator left at the end is ignored, but an unknown operand makes the whole text
    // uncomputable.
    EXPECT_EQ(GetFormattedResult(focused, "1+"), "1.00");
    EXPECT_EQ(GetFormattedResult(focused, "5*x"), "0");
    EXPECT_FALSE(IsNumericTextValid(focused, "5*x"));
    EXPECT_EQ(FormatForDisplay(focused, "5*x"), std::nullopt);
    EXPECT_EQ(FormatForDisplay(focused, "2*(3+4)"), "14.00");
}

TEST(MaskedValues, RangeAndSteps) {
    MaskValueSettings settings = Numeric(true);
    settings.minRange = 0;
    settings.maxRange = 100;
    EXPECT_FALSE(IsNumericTextValid(settings, "150"));
    EXPECT_TRUE(IsNumericTextValid(settings, "100"));
    // A step past the range is refused, not clamped: 99.5 + 1 is 100.5, and the answer is no text
    // rather than "100.00".
    EXPECT_EQ(StepValueText(settings, "100", true), std::nullopt);
    EXPECT_EQ(StepValueText(settings, "99.5", true), std::nullopt);
    EXPECT_EQ(StepValueText(settings, "50", true), "51.00");
    // With both ends at 0 the range no longer limits anything, so the steps below may pass 100.
    settings.maxRange = 0;
    // Level 1 steps by 10 and level 0 by 1.
    settings.incrementLevel = 1;
    EXPECT_EQ(StepValueText(settings, "5", true), "15.00");
    // A text that cannot be computed counts as 0, so one step gives 10.
    EXPECT_EQ(StepValueText(settings, "abc", true), "10.00");
    EXPECT_EQ(StepValueText(settings, "999999999995", true), std::nullopt); // past what the mask holds
    settings.incrementLevel = 0;
    EXPECT_EQ(StepValueText(settings, "1", false), "0"); // while focused, as a zero is typed
    MaskValueSettings shown = Numeric(false);
    EXPECT_EQ(StepValueText(shown, "1,234.00", true), "1,235.00");
    EXPECT_EQ(StepValueText(shown, "1.00", false), ""); // zero shows as its section says
}

TEST(MaskedValues, ASetValueIsFormattedOnce) {
    const std::string brackets = JoinNumberMask("###,##0.00", "(###,##0.00)", "");
    EXPECT_EQ(SetNumericValueText(Numeric(false, brackets), -5), "(5.00)");
    // While focused the sign is a minus even though the mask uses brackets.
    EXPECT_EQ(SetNumericValueText(Numeric(true, brackets), -5), "-5.00");
    EXPECT_EQ(SetNumericValueText(Numeric(false), 123456789), "123,456,789.00");
    EXPECT_EQ(SetNumericValueText(Numeric(true), 123456789), "123456789.00");
}

} // namespace
} // namespace edit
