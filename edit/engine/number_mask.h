// Number masks: a value shown through one of three sections (positive, negative, zero) of digit
// placeholders, sign and bracket positions, a decimal point, a thousands mark and literals.
#pragma once

#include <string>
#include <string_view>

namespace edit {

// The separators that a mask writes; only their first characters are written.
struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands;
};
inline const NumberSeparators kPlainSeparators{".", ""};

// The mask of a field: its three sections joined with ';'.
std::string JoinNumberMask(std::string_view positive, std::string_view negative, std::string_view zero);

struct FormattedNumber {
    std::string
        text; // what the field shows; empty for the zero section " " and for a value that does not fit
    bool fits = true;   // false when the section cannot hold the value
    std::string number; // the number the text shows, as digits, '.' and a leading '-'
};

FormattedNumber FormatNumber(double value, std::string_view mask, const NumberSeparators& separators);

// The shown text back to a plain number: digits and '.', with '-' in front when the text held '-', '('
// or ')'. "(1,234.50)" gives "-1234.50".
std::string UnformatNumber(std::string_view text, std::string_view decimal);

// The value of a number text, separators and blanks aside; 0 for a text without a number.
double ParseNumber(std::string_view text, std::string_view decimal, std::string_view thousands);
double ParseNumberPlain(std::string_view text);

} // namespace edit
