// The list reader and MidStr on any bytes, into destinations of every small size: nothing may be read
// or written outside them, and an answered item is always a text.
#include "framework/strings.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const char separator[2] = {static_cast<char>(data[0]), '\0'};
    const int n = data[1] - 128; // negative counts too
    const std::size_t room = data[2] % 16;
    const std::string list(reinterpret_cast<const char*>(data + 3), size - 3);

    std::vector<char> out(room, 'x');
    if (GetListItemSep(out, list.c_str(), separator, n) != 0 &&
        std::memchr(out.data(), '\0', out.size()) == nullptr) {
        __builtin_trap();
    }
    MidStr(out, list.c_str(), n, static_cast<int>(room));
    CountChar(list.c_str(), separator[0]);
    return 0;
}
