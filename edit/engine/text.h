// What the two edit controls share: the text after a keystroke, the editing keys, the regional
// separators, and the writing, rounding and reading of numbers.
//
// Every routine works on 8-bit Windows-1252 text and never follows the process's locale.
#pragma once

#include <string>
#include <string_view>

namespace edit {

// An edit's selection; start may lie after end (a selection made backwards).
struct Selection {
    int start = 0;
    int end = 0;
};

// The text as it would be after ch is typed: the selection replaced by ch.
std::string BuildTypedText(std::string_view text, Selection selection, char ch);

// The validating edit's separators: one character each and the same as a text of at most one character.
struct RegionalSeparators {
    char decimalChar = '.';
    char thousandChar = ' ';
    char dateChar = '/';
    char timeChar = ':';
    std::string decimalSep = ".";
    std::string thousandSep = ",";
    std::string dateSep = "/";
    std::string timeSep = ":";
};

// The separators from the "intl" values sThousand, sDecimal, sDate and sTime, each cut to one character.
RegionalSeparators SeparatorsFromProfile(std::string_view thousand, std::string_view decimal,
                                         std::string_view date, std::string_view time);

// value written with n decimals after a point that is always there: 12 with n 0 gives "12.".
std::string FormatReal(double value, int n);
// x rounded to n decimals, halves up: -2.5 with n 0 gives -2.
double RoundReal(double x, int n);
// x rounded to n decimals, but a value within low..high stays within: 0.305 with 2 decimals and a top of
// 0.305 gives 0.30, not 0.31. Equal bounds are no range.
double RoundRealWithin(double x, int n, float low, float high);

// Every occurrence of old replaced by replacement, left to right; an empty old changes nothing.
void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement);
// Occurrences of piece, overlapping ones counted.
int CountOccurrences(std::string_view text, std::string_view piece);
int CountChar(std::string_view text, char ch);

// The C library's atof and atoi, without the locale and without overflow: leading blanks, a sign, then
// as much of a number as there is; 0 when there is none. ReadInteger saturates at the 32-bit bounds.
double ReadReal(std::string_view text);
int ReadInteger(std::string_view text);

// A number against a range of 32-bit reals: whole numbers exactly, fractions as 32-bit reals, so that
// the text 99.99 lies within a MaxRange of 99.99.
bool InRange(double value, float low, float high);

bool IsAsciiDigit(char ch);
bool IsAsciiLetter(char ch);

} // namespace edit
