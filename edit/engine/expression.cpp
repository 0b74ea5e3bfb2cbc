/*
 * Computes typed arithmetic straight from its characters, by recursive descent and without
 * building a tree. EvalExpressionText drops the blanks, then control passes from Expression to
 * Term to Operand, which returns to Expression for a bracket. They share one position, which moves
 * past what each has read. Failure travels up as kEvalError, an ordinary double, so it must be
 * compared for before a value enters further arithmetic. EvalNumericText turns it into an empty
 * optional.
 */
#include "edit/engine/expression.h"

#include "edit/engine/number_mask.h"
#include "edit/engine/text.h"

#include <cmath>
#include <string>

namespace edit {
namespace {

// Deeper nesting than any typed text needs answers the error value instead of exhausting the stack.
constexpr int kMaxNesting = 200;

class Evaluator {
public:
    explicit Evaluator(std::string_view text) : text_(text) {}

    double Top() {
        const double value = Expression();
        return std::isfinite(value) ? value : kEvalError;
    }

private:
    // Past the end this gives a null character, which matches no operator or digit, so the reading
    // loops stop without a bounds test of their own.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool AtEnd() const { return at_ >= text_.size(); }

    // term { ('+' | '-') term }, ended by the end of the text or a ')' that it leaves.
    double Expression() {
        double value = Term();
        if (value == kEvalError) {
            return kEvalError;
        }
        while (Peek() == '+' || Peek() == '-') {
            const bool add = Peek() == '+';
            ++at_;
            if (AtEnd()) {
                break; // "5-" is 5
            }
            const double term = Term();
            if (term == kEvalError) {
                return kEvalError;
            }
            value = Checked(add ? value + term : value - term);
            if (value == kEvalError) {
                return kEvalError;
            }
        }
        return value;
    }

    // Comparisons rank with * and /, above + and -: "1+2<2" is 1 + (2<2), which is 1.
    enum class Op { Multiply, Divide, Less, Greater, Equal, LessEqual, GreaterEqual, NotEqual };

    static bool IsOperator(char ch) { return ch == '*' || ch == '/' || ch == '<' || ch == '>' || ch == '='; }

    // Call this only when IsOperator holds for the next character, since whatever is not one of
    // the first four is taken as Equal.
    Op ReadOperator() {
        const char ch = text_[at_++];
        Op op = ch == '*'   ? Op::Multiply
                : ch == '/' ? Op::Divide
                : ch == '<' ? Op::Less
                : ch == '>' ? Op::Greater
                            : Op::Equal;
        if (Peek() == '=') {
            if (op == Op::Less || op == Op::Greater || op == Op::Equal) {
                op = op == Op::Less ? Op::LessEqual : op == Op::Greater ? Op::GreaterEqual : Op::Equal;
                ++at_;
            }
        }
        // The operator is still Less only if no '=' was taken above, so "<=>" reads as "<=" and
        // leaves the '>'.
        if (op == Op::Less && Peek() == '>') {
            op = Op::NotEqual;
            ++at_;
        }
        return op;
    }

    // A comparison gives 1 or 0 as a number, so its result can be used in further arithmetic.
    static double Apply(Op op, double left, double right) {
        switch (op) {
        case Op::Multiply:
            return left * right;
        case Op::Divide:
            return right == 0 ? kEvalError : left / right;
        case Op::Less:
            return left < right;
        case Op::Greater:
            return left > right;
        case Op::Equal:
            return left == right;
        case Op::LessEqual:
            return left <= right;
        case Op::GreaterEqual:
            return left >= right;
        case Op::NotEqual:
            return left != right;
        }
        return kEvalError;
    }

    // operand { operator operand }, left to right.
    double Term() {
        double value = Operand();
        while (value != kEvalError && IsOperator(Peek())) {
            const Op op = ReadOperator();
            const double right = Operand();
            if (right == kEvalError) {
                return kEvalError;
            }
            value = Checked(Apply(op, value, right));
        }
        return value;
    }

    // '(' expression ')', or an optional '-' and a run of digits and points; then the end, ')' or an
    // operator.
    double Operand() {
        double value = 0;
        if (Peek() == '(') {
            // Counts the brackets open at once, not all in the text: "(1)+(2)" reaches 1. The
            // 201st level fails.
            if (++depth_ > kMaxNesting) {
                return kEvalError;
            }
            ++at_;
            value = Expression();
            --depth_;
            if (value == kEvalError || Peek() != ')') {
                return kEvalError;
            }
            ++at_;
        } else {
            const std::size_t start = at_;
            // The minus belongs to a number, so "3*-2" is -6, while "-(3)" fails below at the '('.
            if (Peek() == '-') {
                ++at_;
            }
            while (IsAsciiDigit(Peek()) || Peek() == '.') {
                ++at_;
            }
            value = Checked(ParseNumberPlain(text_.substr(start, at_ - start)));
        }
        // Nothing is multiplied by mere closeness: "2(3)" and "12a" both fail here.
        if (!AtEnd() && std::string_view(")*+-/<=>").find(Peek()) == std::string_view::npos) {
            return kEvalError;
        }
        return value;
    }

    // Stops an overflow at the step where it happens; left alone, an infinity could vanish again,
    // as in 1 divided by it.
    static double Checked(double value) { return std::isfinite(value) ? value : kEvalError; }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

} // namespace

double EvalExpressionText(std::string_view text) {
    std::string compact;
    for (char ch : text) {
        // Blanks go from inside numbers too, so "1 000" is 1000. A line break stays and makes the
        // text fail.
        if (ch != ' ' && ch != '\t') {
            compact += ch;
        }
    }
    // The evaluator only views this string, so compact must outlive it.
    return Evaluator(compact).Top();
}

std::optional<double> EvalNumericText(std::string_view text) {
    const double value = EvalExpressionText(text);
    if (value == kEvalError) {
        return std::nullopt;
    }
    return value;
}

} // namespace edit
