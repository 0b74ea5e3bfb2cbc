/*
 * Checks the evaluator of typed arithmetic by handing it texts and comparing the numbers that come
 * back. A table covers precedence, signs, comparisons, blanks and broken input, with kEvalError
 * expected where a text does not compute. Separate tests cover deep nesting and the call that
 * reports failure through its result instead of a special number.
 */
#include "edit/engine/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace edit {
namespace {

struct EvalCase {
    const char* text;
    double value; // kEvalError for a text that does not compute
};

// The table's tests run as Cases/Expressions; the plain TESTs below share the name but do not use
// this class.
class Expressions : public ::testing::TestWithParam<EvalCase> {};

// A failed text is compared like any other, which works only while kEvalError is not a NaN, since
// a NaN equals nothing.
TEST_P(Expressions, Evaluate) {
    EXPECT_DOUBLE_EQ(EvalExpressionText(GetParam().text), GetParam().value) << GetParam().text;
}

// Comparisons bind tighter than the plus: "2+3=5" is 2+(3=5), so 2+0 gives 2, while "(2+3)=5"
// gives 1. Blanks drop out even within a number, a missing right operand is ignored, and an
// unmatched closing parenthesis ends the text. A minus may stand before a number but not before a
// parenthesis. The last product overflows a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, Expressions,
    ::testing::Values(EvalCase{"1+2*3", 7}, EvalCase{"(1+2)*3", 9}, EvalCase{"2*-3", -6}, EvalCase{"3+-2", 1},
                      EvalCase{"--5", -5}, EvalCase{"10/4", 2.5}, EvalCase{"1<2", 1}, EvalCase{"3>=4", 0},
                      EvalCase{"2<>2", 0}, EvalCase{"2<=2", 1}, EvalCase{"2==2", 1}, EvalCase{"1 2", 12},
                      EvalCase{"\t1 +\t1", 2}, EvalCase{"", 0}, EvalCase{"5-", 5}, EvalCase{"5)+3", 5},
                      EvalCase{"2+3=5", 2}, EvalCase{"(2+3)=5", 1}, EvalCase{"1.2.3", 1.2}, EvalCase{"-", 0},
                      EvalCase{"1,5", kEvalError}, EvalCase{"2x", kEvalError}, EvalCase{"(3", kEvalError},
                      EvalCase{"(3)(4)", kEvalError}, EvalCase{"-(3)", kEvalError},
                      EvalCase{"5*x", kEvalError}, EvalCase{"1/0", kEvalError}, EvalCase{"0/0", kEvalError},
                      EvalCase{"1e308", kEvalError}, // 'e' is no part of a number here
                      EvalCase{
                          "99999999999999999999999999999999999999*99999999999999999999999999999999999999*"
                          "99999999999999999999999999999999999999*99999999999999999999999999999999999999*"
                          "99999999999999999999999999999999999999*99999999999999999999999999999999999999*"
                          "99999999999999999999999999999999999999*99999999999999999999999999999999999999*"
                          "99999999999999999999999999999999999999",
                          kEvalError}));

// The second text is wrong in any case, as nothing is closed; what counts is that the call returns
// at all.
TEST(Expressions, DeepNestingAnswersWithoutExhaustingTheStack) {
    EXPECT_DOUBLE_EQ(EvalExpressionText(std::string(100, '(') + "7" + std::string(100, ')')), 7);
    EXPECT_DOUBLE_EQ(EvalExpressionText(std::string(100000, '(') + "7"), kEvalError);
}

// The result tests as false for the unclosed text, so failure needs no comparison with kEvalError.
TEST(Expressions, NumericTextTellsWhetherItComputed) {
    EXPECT_EQ(EvalNumericText("2*(3+4)"), 14);
    EXPECT_FALSE(EvalNumericText("2*(3+4"));
}

} // namespace
} // namespace edit
