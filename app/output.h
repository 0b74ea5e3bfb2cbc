// Standard output is written in blocks, and whatever waits in the block goes out before the program
// waits (for a person, a timer or the window's events) and before anything goes to standard error: a
// reader sees every line before the program waits, in order with the errors.
#pragma once

#include <cstdio>
#include <string_view>

namespace app {

inline void FlushOutput() {
    std::fflush(stdout);
}

// A line on standard error, after every line printed before it.
inline void PrintError(std::string_view message) {
    FlushOutput();
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
}

} // namespace app
