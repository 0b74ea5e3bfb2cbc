/*
 * Prints values and events as script-like text, reads such text back into values, and converts
 * values between kinds. ParseValue runs a Reader, a cursor that picks a reading method by the
 * first characters and then insists that only blanks or a comment follow. Value::Print writes the
 * forms the Reader takes, and Event::PrintTo strings them together as an event's arguments. The
 * ValueAs functions return false where a kind or size does not fit, and differ in whether they
 * round, clamp or refuse.
 */
#include "host/value.h"

#include "host/text.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace host {
namespace {

// How far a real is taken as a whole number: within what a 64-bit integer holds.
constexpr double kWholeLimit = 9.2e18;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The shortest text that reads back the same, in positional notation where that is of ordinary length
// (50, not 5e+01).
std::string PrintReal(double real) {
    char buffer[400];
    const auto shortest = std::to_chars(std::begin(buffer), std::end(buffer), real);
    std::string text(std::begin(buffer), shortest.ptr);
    const double size = std::fabs(real);
    // to_chars picks the shorter notation, so 100000 comes as 1e+05 and is printed again as
    // 100000. Outside these bounds the exponent stays, which spares long runs of zeros. A whole
    // real carries no point and so reads back as a Number.
    if (text.find('e') != std::string::npos && size >= 1e-5 && size < 1e15) {
        const auto fixed =
            std::to_chars(std::begin(buffer), std::end(buffer), real, std::chars_format::fixed);
        text.assign(std::begin(buffer), fixed.ptr);
    }
    return text;
}

// Quoted runs joined by & to Chr(n): the printed form of a text.
std::string PrintText(std::string_view text) {
    std::string out;
    bool inQuote = false;
    // A quoted run stays open across printable bytes and is closed before a Chr. The bytes a, tab,
    // b give "a" & Chr(9) & "b". The separator goes in only when something is already printed.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnprintable(c)) {
            if (inQuote) {
                out += '"';
                inQuote = false;
            }
            if (!out.empty()) {
                out += " & ";
            }
            out += "Chr(" + std::to_string(byte) + ")";
            continue;
        }
        if (!inQuote) {
            if (!out.empty()) {
                out += " & ";
            }
            out += '"';
            inQuote = true;
        }
        if (c == '"') {
            out += "\"\"";
        } else {
            // Each Windows-1252 byte is a whole character, so converting them singly gives sound
            // UTF-8.
            out += Windows1252ToUtf8(std::string_view(&c, 1));
        }
    }
    if (inQuote) {
        out += '"';
    }
    // An empty text still needs a pair of quotes, or the Reader would find no value.
    return out.empty() ? "\"\"" : out;
}

// Reads one value from one line of text. The reading methods share the cursor at_, which starts at
// 0 and moves forward only, so a Reader serves for a single Read. It holds a view, and the text
// must outlive it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The first characters decide the kind, and whatever matches no other form goes to ReadNumber,
    // whose message then covers unknown words. On "5 x" the value is already set to 5 when the
    // rest is refused, so callers must go by the result and not by the value.
    bool Read(Value* value, std::string* error) {
        SkipBlanks();
        if (AtEnd()) {
            return Fail(error, "a value is missing");
        }
        const char first = text_[at_];
        bool ok = false;
        if (first == '"' || StartsWithWord("Chr")) {
            ok = ReadText(value, error);
        } else if (first == '&') {
            ok = ReadHex(value, error);
        } else if (StartsWithWord("True") || StartsWithWord("False")) {
            const bool truth = StartsWithWord("True");
            at_ += truth ? 4 : 5;
            *value = Value::Boolean(truth);
            ok = true;
        } else {
            ok = ReadNumber(value, error);
        }
        if (!ok) {
            return false;
        }
        SkipBlanks();
        // An apostrophe starts a comment, and the rest of the line is left unread.
        if (!AtEnd() && text_[at_] != '\'') {
            return Fail(error, "unexpected \"" + std::string(text_.substr(at_)) + "\" after the value");
        }
        return true;
    }

private:
    bool AtEnd() const { return at_ >= text_.size(); }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank(text_[at_])) {
            ++at_;
        }
    }

    // Case counts, and the word must not run on into a letter or digit: "Chr(" matches Chr,
    // "Trueish" does not match True.
    bool StartsWithWord(std::string_view word) const {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        const std::size_t next = at_ + word.size();
        return next >= text_.size() || !std::isalnum(static_cast<unsigned char>(text_[next]));
    }

    // Returns false so that a caller can set the message and leave in one statement.
    static bool Fail(std::string* error, std::string what) {
        *error = std::move(what);
        return false;
    }

    // Joins the pieces between & signs into one text. The loop goes round only after an &, so a
    // trailing one is an error, and value is set only once all pieces are read.
    bool ReadText(Value* value, std::string* error) {
        std::string bytes;
        for (;;) {
            SkipBlanks();
            if (!AtEnd() && text_[at_] == '"') {
                if (!ReadQuoted(&bytes, error)) {
                    return false;
                }
            } else if (StartsWithWord("Chr")) {
                if (!ReadChr(&bytes, error)) {
                    return false;
                }
            } else {
                return Fail(error, "a text or Chr(n) is missing after &");
            }
            SkipBlanks();
            if (AtEnd() || text_[at_] != '&') {
                break;
            }
            ++at_;
        }
        *value = Value::Text(std::move(bytes));
        return true;
    }

    // Expects the cursor on the opening quote. A doubled quote stands for one quote and a single
    // one ends the text: "a""b" holds a"b. The piece is gathered whole before conversion because a
    // character may take several UTF-8 bytes.
    bool ReadQuoted(std::string* bytes, std::string* error) {
        ++at_;
        std::string utf8;
        for (;;) {
            if (AtEnd()) {
                return Fail(error, "the text has no closing quote");
            }
            const char c = text_[at_++];
            if (c == '"') {
                if (!AtEnd() && text_[at_] == '"') {
                    utf8 += '"';
                    ++at_;
                    continue;
                }
                break;
            }
            utf8 += c;
        }
        std::string converted;
        std::string why;
        if (!Utf8ToWindows1252(utf8, &converted, &why)) {
            return Fail(error, why);
        }
        *bytes += converted;
        return true;
    }

    // Gives one raw Windows-1252 byte, with no conversion: Chr(65) and Chr(&H41) both give A.
    bool ReadChr(std::string* bytes, std::string* error) {
        at_ += 3;
        SkipBlanks();
        if (AtEnd() || text_[at_] != '(') {
            return Fail(error, "Chr needs (n)");
        }
        ++at_;
        SkipBlanks();
        // A code in decimal, as a form is saved, or in hexadecimal, as a script may give it.
        const bool hex = text_.substr(at_, 2) == "&H" || text_.substr(at_, 2) == "&h";
        at_ += hex ? 2 : 0;
        const std::size_t start = at_;
        while (!AtEnd() && (hex ? std::isxdigit(static_cast<unsigned char>(text_[at_]))
                                : std::isdigit(static_cast<unsigned char>(text_[at_])))) {
            ++at_;
        }
        const std::string digits(text_.substr(start, at_ - start));
        SkipBlanks();
        // The limit of three digits counts leading zeros too, and keeps stoi within range. Three
        // digits can still pass 255, hence the check below: &H100 is 256.
        if (digits.empty() || digits.size() > 3 || AtEnd() || text_[at_] != ')') {
            return Fail(error, "Chr needs (n)");
        }
        ++at_;
        const int code = std::stoi(digits, nullptr, hex ? 16 : 10);
        if (code > 255) {
            return Fail(error, "Chr(" + std::string(hex ? "&H" : "") + digits + ") is not a character");
        }
        bytes->push_back(static_cast<char>(code));
        return true;
    }

    // Hexadecimal outside Chr is read as a Colour, not a Number. Eight digits are the most that 32
    // bits hold.
    bool ReadHex(Value* value, std::string* error) {
        if (text_.substr(at_, 2) != "&H" && text_.substr(at_, 2) != "&h") {
            return Fail(error, "\"&\" must start &H and hexadecimal digits");
        }
        at_ += 2;
        const std::size_t start = at_;
        while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(text_[at_]))) {
            ++at_;
        }
        const std::size_t count = at_ - start;
        if (count == 0 || count > 8) {
            return Fail(error, "&H needs one to eight hexadecimal digits");
        }
        if (!AtEnd() && text_[at_] == '&') {
            ++at_; // the Long suffix
        }
        *value = Value::Colour(
            static_cast<std::uint32_t>(std::stoul(std::string(text_.substr(start, count)), nullptr, 16)));
        return true;
    }

    // The scan only finds how far the number reaches; strtod and strtoll then judge it by whether
    // they use all of it. "1e" passes the scan but strtod stops at the e, so it is refused. In
    // "1.2.3" the scan ends after 1.2, and Read rejects the rest.
    bool ReadNumber(Value* value, std::string* error) {
        const std::size_t start = at_;
        if (!AtEnd() && (text_[at_] == '-' || text_[at_] == '+')) {
            ++at_;
        }
        bool digits = false;
        bool real = false;
        while (!AtEnd()) {
            const char c = text_[at_];
            if (std::isdigit(static_cast<unsigned char>(c))) {
                digits = true;
            } else if (c == '.' && !real) {
                real = true;
            } else if ((c == 'e' || c == 'E') && digits) {
                real = true;
                // The sign of an exponent is taken along with its e, since a sign elsewhere ends
                // the number.
                if (at_ + 1 < text_.size() && (text_[at_ + 1] == '-' || text_[at_ + 1] == '+')) {
                    ++at_;
                }
            } else {
                break;
            }
            ++at_;
        }
        const std::string number(text_.substr(start, at_ - start));
        if (!digits) {
            return Fail(error, "\"" + std::string(text_.substr(start)) + "\" is not a value");
        }
        char* end = nullptr;
        if (real) {
            const double r = std::strtod(number.c_str(), &end);
            // Too large an exponent, as in 1e999, gives infinity, which is refused here.
            if (*end != '\0' || !std::isfinite(r)) {
                return Fail(error, "\"" + number + "\" is not a number");
            }
            *value = Value::Real(r);
            return true;
        }
        // strtoll sets errno only on failure, so an old ERANGE would otherwise be taken for this
        // number's.
        errno = 0;
        const long long n = std::strtoll(number.c_str(), &end, 10);
        if (*end != '\0' || errno == ERANGE) {
            return Fail(error, "\"" + number + "\" is out of range");
        }
        *value = Value::Number(n);
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

std::string Value::Print() const {
    switch (kind) {
    case Kind::Number:
        return std::to_string(number);
    case Kind::Real:
        return PrintReal(real);
    case Kind::Boolean:
        return number != 0 ? "True" : "False";
    case Kind::Colour: {
        char buffer[16];
        // Eight digits whatever the value, so 255 prints as &H000000FF and ReadHex takes it back
        // as a Colour.
        std::snprintf(buffer, sizeof buffer, "&H%08X",
                      static_cast<unsigned>(static_cast<std::uint32_t>(number)));
        return buffer;
    }
    case Kind::Text:
        return PrintText(text);
    }
    return {};
}

std::string Event::Print() const {
    std::string line;
    line.reserve(64);
    PrintTo(&line);
    return line;
}

// Appends to what line already holds, giving for example event Name.Click(1, "a"). Without a
// control, the name follows "event " directly; a null line is left alone.
void Event::PrintTo(std::string* line) const {
    if (line == nullptr) {
        return;
    }
    // Built in place: a line is printed for every event, so its pieces are not strings of their own.
    *line += "event ";
    if (control != nullptr) {
        *line += control->Name();
        *line += '.';
    }
    *line += name;
    *line += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i != 0) {
            *line += ", ";
        }
        *line += arguments[i].Print();
    }
    *line += ')';
}

bool ParseValue(std::string_view text, Value* value, std::string* error) {
    return Reader(text).Read(value, error);
}

// Gives the bare text, without the quotes and Chr that Print adds. A Colour comes out in decimal,
// 255 and not &H000000FF, and a Boolean is refused.
bool ValueAsText(const Value& value, std::string* text) {
    switch (value.kind) {
    case Value::Kind::Text:
        *text = value.text;
        return true;
    case Value::Kind::Number:
    case Value::Kind::Colour:
        *text = std::to_string(value.number);
        return true;
    case Value::Kind::Real:
        *text = value.Print();
        return true;
    case Value::Kind::Boolean:
        return false;
    }
    return false;
}

bool ValueAsInteger(const Value& value, std::int64_t* number) {
    switch (value.kind) {
    case Value::Kind::Number:
    case Value::Kind::Colour:
    case Value::Kind::Boolean:
        *number = value.number;
        return true;
    case Value::Kind::Real: {
        // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
        // gives 4. Infinities and huge values are clamped to the limit, because casting a double
        // beyond the 64-bit range is undefined.
        const double r = std::nearbyint(value.real);
        if (std::isnan(r)) {
            return false; // no number at all, not 0
        }
        *number = r >= kWholeLimit    ? static_cast<std::int64_t>(kWholeLimit)
                  : r <= -kWholeLimit ? -static_cast<std::int64_t>(kWholeLimit)
                                      : static_cast<std::int64_t>(r);
        return true;
    }
    case Value::Kind::Text:
        return false;
    }
    return false;
}

bool ValueAsReal(const Value& value, double* real) {
    // Taken before the integer route, which would round the fraction away.
    if (value.kind == Value::Kind::Real) {
        *real = value.real;
        return true;
    }
    std::int64_t number = 0;
    if (value.kind == Value::Kind::Text || !ValueAsInteger(value, &number)) {
        return false;
    }
    *real = static_cast<double>(number);
    return true;
}

// Unlike ValueAsInteger this neither rounds nor clamps: 3.0 gives 3, while 2.5 and anything from
// 9.2e18 up are refused. The comparison is negated so that NaN, for which it is false, is refused
// as well.
bool ValueAsWhole(const Value& value, std::int64_t* number) {
    if (value.kind == Value::Kind::Real) {
        if (!(std::fabs(value.real) < kWholeLimit) || std::nearbyint(value.real) != value.real) {
            return false;
        }
        *number = static_cast<std::int64_t>(value.real);
        return true;
    }
    return value.kind != Value::Kind::Text && ValueAsInteger(value, number);
}

bool ValueAsSingle(const Value& value, float* single) {
    double real = 0;
    if (!ValueAsReal(value, &real)) {
        return false;
    }
    // The largest Single printed shortest (3.4028235e+38) lies above it and still rounds to it; only
    // from halfway to the next power of two does a decimal round to infinity.
    constexpr double kRoundsPast = 0x1.ffffffp127;
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Negated for the same reason: NaN fails along with the infinities.
    if (!(std::fabs(real) < kRoundsPast)) {
        return false;
    }
    *single = real > kLargest ? kLargest : real < -kLargest ? -kLargest : static_cast<float>(real);
    return true;
}

} // namespace host
