// Text crosses the program's edge as UTF-8 and lives inside as Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace app {

// False, naming the first character that has no place in Windows-1252, or a broken sequence.
bool ToWindows1252(std::string_view utf8, std::string* out, std::string* error);
// What comes from outside and must not be refused (the desktop's clipboard, its keyboard): a
// character without a place becomes `replacement`.
std::string ToWindows1252Replacing(std::string_view utf8, char replacement);
// Every byte has a character, so this cannot fail.
std::string ToUtf8(std::string_view windows1252);

} // namespace app
