/*
 * Checks how a number is written through a mask and how a text is read back as a number. A mask
 * has up to three sections, divided by semicolons, for positive, negative and zero values;
 * formatting picks one, rounds to its decimals and returns the shown text, a plain signed number
 * and whether the value fitted. The remaining tests strip and parse texts under different
 * separators.
 */
#include "edit/engine/number_mask.h"

#include <gtest/gtest.h>

namespace edit {
namespace {

// The decimal separator comes first, then the one for thousands.
const NumberSeparators kUs{".", ","};
const std::string kNewField = JoinNumberMask("###,###,###,##0.00", "-###,###,###,##0.00", " ");

struct FormatCase {
    double value;
    // A null mask stands for kNewField.
    const char* mask;
    const char* text;
};

class NumberMasks : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberMasks, Format) {
    const FormatCase& c = GetParam();
    const std::string mask = c.mask != nullptr ? std::string(c.mask) : kNewField;
    EXPECT_EQ(FormatNumber(c.value, mask, kUs).text, c.text) << c.value << " through " << mask;
}

// The section is chosen before rounding, so -0.004 keeps its minus as "-0.00". Rounding works on
// the stored binary value: 1.005 and 2.675 lie slightly below their halves and go down, 0.005 lies
// slightly above and goes up. 999999999999.995 rounds up to thirteen digits and no longer fits.
INSTANTIATE_TEST_SUITE_P(
    NewField, NumberMasks,
    ::testing::Values(FormatCase{1234.5, nullptr, "1,234.50"}, FormatCase{-1234.5, nullptr, "-1,234.50"},
                      FormatCase{0, nullptr, ""}, FormatCase{0.5, nullptr, "0.50"},
                      FormatCase{-0.004, nullptr, "-0.00"}, FormatCase{0.005, nullptr, "0.01"},
                      FormatCase{1.005, nullptr, "1.00"}, FormatCase{2.675, nullptr, "2.67"},
                      FormatCase{999999999999.99, nullptr, "999,999,999,999.99"},
                      FormatCase{999999999999.995, nullptr, ""}, FormatCase{1e12, nullptr, ""},
                      FormatCase{-1e12, nullptr, ""}, // the sign's place is taken by a digit: it does not fit
                      FormatCase{-999999999999.0, nullptr, "-999,999,999,999.00"}));

// A 0 forces a digit and a # drops it when it is not needed, so 0.5 through "#.00" is ".50" and 1
// through "#.##" loses even its point. The fit is judged by the section in use: -500 fails in
// "-#0", though the positive section has three places.
INSTANTIATE_TEST_SUITE_P(
    Masks, NumberMasks,
    ::testing::Values(FormatCase{5, "+##0", "+5"}, FormatCase{-5, "+##0", "-5"},
                      FormatCase{0, "0.00", "0.00"}, FormatCase{1.04, "#.##", "1.04"},
                      FormatCase{1.5, "#.##", "1.5"}, FormatCase{1, "#.##", "1"},
                      FormatCase{1.05, "#.##", "1.05"}, FormatCase{0.5, "#.00", ".50"},
                      FormatCase{-1234.5, "###,##0.00;(###,##0.00)", "(1,234.50)"},
                      FormatCase{1.006, "###,##0.00;(###,##0.00)", "1.01"},
                      FormatCase{-1.006, "###,##0.00;(###,##0.00)", "(1.01)"},
                      FormatCase{1234567, "#,##0", ""}, FormatCase{42, "$#,##0.00", "$42.00"},
                      FormatCase{-42, "$#,##0.00", "$42.00"}, // one section serves every value
                      FormatCase{-3, "0;", "3"},              // an empty negative section takes the first
                      FormatCase{0, "0;;", "0"}, FormatCase{0, "0;;zero", "zero"},
                      FormatCase{-5, "##0.00;-#0", "-5"}, FormatCase{-50, "##0.00;-#0", "-50"},
                      FormatCase{-500, "##0.00;-#0", ""}, FormatCase{1e300, "0", ""},
                      FormatCase{1.0 / 0.0, "0", ""}));

TEST(NumberMasks, SeparatorsOfTheRegion) {
    EXPECT_EQ(FormatNumber(1234.5, kNewField, {",", " "}).text, "1 234,50");
    EXPECT_EQ(FormatNumber(1234.5, kNewField, kPlainSeparators).text, "1234.50");
    // Without a decimal separator the digits simply run together.
    EXPECT_EQ(FormatNumber(1234.5, kNewField, {"", ""}).text, "123450");
}

TEST(NumberMasks, TheShownNumberKeepsItsSignAndItsRounding) {
    const FormattedNumber brackets = FormatNumber(-5, "#0.00;(#0.00)", kPlainSeparators);
    EXPECT_EQ(brackets.text, "(5.00)");
    // The number is kept apart from the text, so brackets or a currency sign in the mask do not
    // hide the sign or the value.
    EXPECT_DOUBLE_EQ(ParseNumberPlain(brackets.number), -5);
    EXPECT_DOUBLE_EQ(ParseNumberPlain(FormatNumber(42, "$#,##0.00", kPlainSeparators).number), 42);
    EXPECT_DOUBLE_EQ(ParseNumberPlain(FormatNumber(2.345, kNewField, kPlainSeparators).number), 2.35);
    // A value that does not fit and a zero both give an empty text under this mask; only this flag
    // tells them apart.
    EXPECT_FALSE(FormatNumber(1e12, kNewField, kUs).fits);
    EXPECT_TRUE(FormatNumber(0, kNewField, kUs).fits);
}

TEST(NumberMasks, UnformatAndParse) {
    EXPECT_EQ(UnformatNumber("1,234.50", "."), "1234.50");
    EXPECT_EQ(UnformatNumber("(1,234.50)", "."), "-1234.50");
    EXPECT_EQ(UnformatNumber("12a3", "."), "123");
    // The point is not the decimal separator here, so it is dropped and the digits close up.
    // Brackets, above, turn into a minus.
    EXPECT_EQ(UnformatNumber("-0.50", ","), "-050");
    EXPECT_EQ(UnformatNumber("-0.50", "."), "-0.50");
    EXPECT_DOUBLE_EQ(ParseNumberPlain("1 234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(ParseNumberPlain(""), 0);
    EXPECT_DOUBLE_EQ(ParseNumber("1.234,5", ",", "."), 1234.5);
    // Spaces are skipped even when no thousands separator is given.
    EXPECT_DOUBLE_EQ(ParseNumber("1 234,5", ",", ""), 1234.5);
}

} // namespace
} // namespace edit
