/*
 * Reads, cuts and counts NUL-terminated text in buffers that the caller owns. The list readers and
 * MidStr find their piece as a view into the source and leave it to CopyCut to decide how much of
 * it fits. GetListItem is GetListItemSep with a null separator, which stands for the default one.
 * No state is kept between calls, so asking for item n walks the list again from its start.
 */
#include "framework/strings.h"

#include "platform/kernel.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

constexpr char kListSeparator = ';';

// Copies as much of text as fits, with its NUL.
void CopyCut(std::span<char> destination, std::string_view text) {
    // Without this the size() - 1 below would wrap round to a huge length.
    if (destination.empty()) {
        return;
    }
    const std::size_t length = std::min(text.size(), destination.size() - 1);
    std::copy_n(text.data(), length, destination.data());
    destination[length] = '\0';
}

// Unlike isspace, this depends on no locale and takes bytes from 0x80 up, which are negative where
// char is signed.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

BOOL StrEqual(const char* a, const char* b) {
    return lstrcmp(a, b) == 0 ? 1 : 0;
}

BOOL GetListItem(std::span<char> out, const char* list, int n) {
    return GetListItemSep(out, list, nullptr, n);
}

BOOL GetListItemSep(std::span<char> out, const char* list, const char* separator, int n) {
    if (out.empty() || list == nullptr || n <= 0) {
        return 0;
    }
    const char sep = separator != nullptr ? separator[0] : kListSeparator;
    const std::string_view whole = list;
    std::string_view rest = whole;
    if (!rest.empty() && rest.front() == sep) {
        rest.remove_prefix(1);
    }
    // The list reads as if it ended in a separator; this one stands for it while it is not yet passed.
    bool closingSeparator = whole.empty() || whole.back() != sep;
    // With "a;b", pass 1 leaves "b", and pass 2 finds no separator but counts the closing one and
    // answers "b". Asked for item 3, pass 2 uses up the closing separator and pass 3 finds
    // nothing.
    for (int i = 1; i <= n; ++i) {
        std::size_t at = rest.find(sep);
        const bool found = at != std::string_view::npos || closingSeparator;
        at = std::min(at, rest.size());
        // The list ";" has lost its one separator above, yet still answers an empty item 1.
        if (i == n && (found || n == 1)) {
            CopyCut(out, rest.substr(0, at));
            return 1;
        }
        if (found && at < rest.size()) {
            rest.remove_prefix(at + 1);
        } else {
            rest = {};
            closingSeparator = false;
        }
    }
    CopyCut(out, {});
    return 0;
}

char* StripBlanks(char* text) {
    if (text != nullptr) {
        // The kept bytes move forward, so the new end lies at or before the old one and the NUL
        // fits.
        char* end = std::remove_if(text, text + std::strlen(text), IsBlank);
        *end = '\0';
    }
    return text;
}

void CopyChar(const char* source, std::span<char> destination) {
    if (source != nullptr && !destination.empty()) {
        destination[0] = source[0];
    }
}

char* CharToStr(char c, std::span<char> destination) {
    if (destination.size() >= 2) {
        destination[0] = c;
        destination[1] = '\0';
    }
    return destination.data();
}

void MidStr(std::span<char> destination, const char* source, int start, int count) {
    const std::string_view text = source != nullptr ? source : "";
    // The signs are tested first, since a negative number would turn huge as size_t; the sum is
    // made in size_t because two large ints could overflow. This also keeps substr from throwing
    // on a start past the end.
    const bool inside = start >= 0 && count >= 0 && std::size_t(start) + std::size_t(count) <= text.size();
    CopyCut(destination, inside ? text.substr(start, count) : text);
}

WORD CountChar(const char* text, char c) {
    if (text == nullptr || c == '\0') {
        return 0;
    }
    const auto count = std::count(text, text + std::strlen(text), c);
    // A count beyond WORD's range stops at its maximum instead of wrapping round to a small
    // number.
    return static_cast<WORD>(std::min<std::ptrdiff_t>(count, std::numeric_limits<WORD>::max()));
}
