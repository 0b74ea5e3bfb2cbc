// The arithmetic that a numeric field accepts while it has the focus: numbers, parentheses, + - * /
// and the comparisons < > = <= >= <> (1 when they hold, else 0; as tight as * and /).
#pragma once

#include <cfloat>
#include <optional>
#include <string_view>

namespace edit {

// What every failing step answers: a malformed text, a division by zero, a result that is not finite.
constexpr double kEvalError = DBL_MAX;

// The value of the text, blanks and tabs aside, or kEvalError.
double EvalExpressionText(std::string_view text);
// The value, or nothing when the text does not compute.
std::optional<double> EvalNumericText(std::string_view text);

} // namespace edit
