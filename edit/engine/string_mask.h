// String masks: a pattern of literals, '.' (any character), classes "[a-z]" ("[!0-9]" negated),
// escapes "\c", the closures '*' and '+', a leading '!' that anchors at the start and a trailing '$'
// that anchors at the end.
#pragma once

#include <string>
#include <string_view>

namespace edit {

// The leftmost part of text that the pattern covers; empty when nothing, or only nothing, matches.
// Linear in the pattern and the text: no pattern makes it search.
std::string MatchStringMask(std::string_view text, std::string_view pattern);

// The pattern cut to what a typed text of this length can already match: with fewer characters than
// classes, the first classes only (with the literals that follow each).
std::string StringMaskPrefix(std::string_view pattern, std::string_view typed);

// The first n fields of s split at c, joined again with c; empty when s holds no c or n is too large.
std::string LeadingFields(std::string_view s, int n, char c);

// Whether ch belongs to a class body ("a-z", "!0-9", "a\-z"). NUL is in no class.
bool InMaskClass(char ch, std::string_view body);

} // namespace edit
