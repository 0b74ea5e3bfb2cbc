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

// What a String field keeps of a typed text: the leftmost part that the pattern covers, or that can
// still grow into a text it covers as typing goes on at its end ("12-" of "[0-9][0-9]-[0-9]"); empty
// when there is none.
std::string StringMaskPrefix(std::string_view pattern, std::string_view typed);

// Whether ch belongs to a class body ("a-z", "!0-9", "a\-z"). NUL is in no class.
bool InMaskClass(char ch, std::string_view body);

} // namespace edit
