// Shortening a caption to a budget of characters: cut with an ellipsis, or, for a path, its beginning and
// its last element around "\...\". Functions of text alone; searches compare bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The text in place, cut at its end where the result would not fit: TruncateWithEllipsis, or
// CompactPath in path mode. A null text is left alone.
void FitText(std::span<char> text, int budget, bool pathMode);

// Unchanged when it has no more than budget - 3 characters, or the budget is below 3; else its first
// budget - 3 characters and "...".
void TruncateWithEllipsis(std::string& text, int budget);

// Unchanged when it fits; a text that is no path is cut to the budget. Otherwise the head that leaves
// room for the last element ends at a backslash, then "\...\", then that last element (with its
// trailing backslash, if it has one). A path written with "/" alone is turned to backslashes first.
void CompactPath(std::string& path, int budget);

// How many times the substring can be taken out of the text from the left; an empty one counts 0.
int CountSubstring(std::string_view substring, std::string_view text);

// Replaces the leftmost occurrence, again and again, until none is left. A replacement that holds
// what it replaces is made once at each place instead, left to right, so that it ends.
void ReplaceSubstring(std::string& text, std::string_view from, std::string_view to);

// The text becomes its n-th field, from 1. Each field ends at the separator's first character, the last
// at the end of the text (a separator there opens no further field); a leading separator gives an empty
// first field. Empty past the last field; unchanged for n below 1 or an empty separator.
void FieldOfString(std::string& text, std::string_view separator, int n);
