// Values as form files and scripts write them.
#pragma once

#include "host/host.h"

#include <string>
#include <string_view>

namespace host {

// Reads one value: 12, -3.5, &H00C0C0C0, True, False, "text ""quoted""" & Chr(9) & "more". Leading
// and trailing blanks and a trailing ' comment are skipped. False with the reason in error.
bool ParseValue(std::string_view text, Value* value, std::string* error);

// The text of a value as a property of that kind would take it: a number becomes its decimal text.
bool ValueAsText(const Value& value, std::string* text);
// A number of any kind as a whole number; a real is rounded, saturating (not a number is refused).
bool ValueAsInteger(const Value& value, std::int64_t* number);
bool ValueAsReal(const Value& value, double* real);
// A number of any kind that is whole: a real with a fraction, or past a 64-bit integer, is not.
bool ValueAsWhole(const Value& value, std::int64_t* number);
// A number of any kind as the Single it rounds to; false where it rounds past the largest Single.
bool ValueAsSingle(const Value& value, float* single);

} // namespace host
