#include "edit/platform_tables.h"

#include "platform/kernel.h"
#include "platform/user.h"

namespace field {

const edit::CharTables& PlatformTables() {
    static const edit::CharTables tables = [] {
        edit::CharTables read;
        constexpr int kCount = 256;
        // OemToAnsi converts a text up to its NUL: every other character in one pass.
        char oem[kCount] = {};
        char ansi[kCount] = {};
        for (int c = 1; c < kCount; ++c) {
            oem[c - 1] = static_cast<char>(c);
        }
        OemToAnsi(oem, ansi);
        for (int c = 0; c < kCount; ++c) {
            const auto at = static_cast<std::size_t>(c);
            const char ch = static_cast<char>(c);
            read.virtualKey[at] = static_cast<std::uint8_t>(VkKeyScan(ch) & 0xFF);
            read.oemToAnsi[at] = c == 0 ? '\0' : ansi[c - 1];
            read.upper[at] = AnsiUpperChar(ch);
            read.lower[at] = AnsiLowerChar(ch);
        }
        return read;
    }();
    return tables;
}

} // namespace field
