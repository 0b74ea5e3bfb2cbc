// The string-mask matcher and prefix: any pattern against any text.
#include "edit/engine/string_mask.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::string_view all(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t split = data[0] < all.size() ? data[0] : all.size();
    const std::string_view pattern = all.substr(0, split);
    const std::string_view text = all.substr(split);
    // What a field keeps is part of what was typed, and kept whenever a whole match is.
    const std::string whole = edit::MatchStringMask(text, pattern);
    const std::string kept = edit::StringMaskPrefix(pattern, text);
    if (text.find(kept) == std::string_view::npos || text.find(whole) == std::string_view::npos ||
        (!whole.empty() && kept.empty())) {
        __builtin_trap();
    }
    return 0;
}
