// The keyboard and the code page that the engines judge characters by. The platform answers them; the
// field layer reads them once (edit/platform_tables.h) and every setting points to those tables.
#pragma once

#include <array>
#include <cstdint>

namespace edit {

struct CharTables {
    // The low byte of the virtual-key code of the key that types each character; 0xFF for none.
    std::array<std::uint8_t, 256> virtualKey{};
    // Each character of code page 437 written as Windows-1252.
    std::array<char, 256> oemToAnsi{};
    // Windows-1252 upper and lower case.
    std::array<char, 256> upper{};
    std::array<char, 256> lower{};
};

inline char UpperOf(const CharTables& tables, char ch) {
    return tables.upper[static_cast<unsigned char>(ch)];
}

inline char LowerOf(const CharTables& tables, char ch) {
    return tables.lower[static_cast<unsigned char>(ch)];
}

} // namespace edit
