// Strings and packed lists: NUL-terminated Windows-1252 text. Every destination comes with its size
// (a char array converts by itself); nothing is written past it, and a text that does not fit is cut,
// always ending in a NUL.
#pragma once

#include "platform/types.h"

#include <span>

// 1 when the texts hold the same bytes.
BOOL StrEqual(const char* a, const char* b);

// The n-th item, from 1, of a list whose items are separated by ";". One separator at the very start
// is ignored, one at the very end ends the last item, two in a row hold an empty item.
// Answers 0 and leaves out as it was for a null list, an empty out or n below 1; answers 0 with out
// empty when the list is shorter.
BOOL GetListItem(std::span<char> out, const char* list, int n);
// The same with the first character of separator ("\\", "." or "\xA4"); a null separator is ";".
BOOL GetListItemSep(std::span<char> out, const char* list, const char* separator, int n);

// Removes spaces, tabs, line and form feeds and carriage returns, in place; answers text.
char* StripBlanks(char* text);

// The first byte of source into the first byte of destination, without a terminator.
void CopyChar(const char* source, std::span<char> destination);
// The one-character text c in destination; answers destination.
char* CharToStr(char c, std::span<char> destination);
// The count characters from the 0-based start when they lie inside source, else all of source.
void MidStr(std::span<char> destination, const char* source, int start, int count);
// How many characters of text are c; a NUL counts nothing.
WORD CountChar(const char* text, char c);
