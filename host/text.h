// Text crosses the edge of forms, scripts and the program as UTF-8 and lives inside as Windows-1252.
// Every byte has a character (the code page's five holes are the C1 controls of the same number), so
// the way out cannot fail.
#pragma once

#include <string>
#include <string_view>

namespace host {

// False, naming the first character that has no place in Windows-1252, or a broken sequence; out is
// left as it was then.
bool Utf8ToWindows1252(std::string_view utf8, std::string* out, std::string* error);
// What comes from outside and must not be refused (the desktop's clipboard, its keyboard): a
// character without a place becomes `replacement`.
std::string Utf8ToWindows1252Replacing(std::string_view utf8, char replacement);
std::string Windows1252ToUtf8(std::string_view windows1252);
// Whether every sequence is whole UTF-8, what a file's comments must be as well as its texts.
bool IsUtf8(std::string_view text);
// The bytes that stand for no printable character: the controls and the code page's holes.
bool IsUnprintable(char byte);

} // namespace host
