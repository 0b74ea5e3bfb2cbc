/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. Decode takes a sequence
 * off the front and ByteOf looks for its byte; the strict conversion stops at the first failure of
 * either, while the replacing one puts in a substitute and goes on. The way back needs only the
 * code page's table and Encode. No state is kept between calls.
 */
#include "host/text.h"

#include "platform/kernel.h"

#include <cstdint>
#include <cstdio>

namespace host {
namespace {

// Below 0x80 and from 0xA0 to 0xFF the byte equals the code point. The 32 bytes between are
// searched through the code page's own table, so both directions agree on them.
bool ByteOf(char32_t c, unsigned char* byte) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        *byte = static_cast<unsigned char>(c);
        return true;
    }
    for (unsigned high = 0x80; high < 0xA0; ++high) {
        if (UnicodeOfAnsi(static_cast<BYTE>(high)) == c) {
            *byte = static_cast<unsigned char>(high);
            return true;
        }
    }
    return false;
}

// One UTF-8 sequence from the front of text; false when it is broken or overlong.
bool Decode(std::string_view text, std::size_t* at, char32_t* out) {
    // The caller must see to it that *at lies inside text. *at moves only on success, and the
    // replacing conversion relies on that to step over a bad byte itself.
    const auto lead = static_cast<unsigned char>(text[*at]);
    int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || *at + length > text.size()) {
        return false;
    }
    // The mask keeps the lead byte's payload. For E2 82 AC the length is 3 and the mask 0x0F, so c
    // goes 0x2, 0x82, 0x20AC.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[*at + i]);
        if (next >> 6 != 0x2) {
            return false;
        }
        c = c << 6 | (next & 0x3F);
    }
    // Indexed by length: a smaller value would have fitted a shorter sequence, as C0 80 would for
    // 0. Surrogates and values past 0x10FFFF are refused too.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return false;
    }
    *at += length;
    *out = c;
    return true;
}

void Encode(char32_t c, std::string* out) {
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out->push_back(static_cast<char>(0xC0 | c >> 6));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out->push_back(static_cast<char>(0xE0 | c >> 12));
        out->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | c >> 18));
        out->push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

bool Utf8ToWindows1252(std::string_view utf8, std::string* out, std::string* error) {
    std::string result;
    // Enough for the whole result, since each sequence of one to four bytes gives one byte.
    result.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        if (!Decode(utf8, &at, &c)) {
            *error = "broken UTF-8";
            return false;
        }
        unsigned char byte = 0;
        if (!ByteOf(c, &byte)) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
            std::string character;
            Encode(c, &character);
            *error = "\"" + character + "\" (" + name + ") has no place in Windows-1252";
            return false;
        }
        result.push_back(static_cast<char>(byte));
    }
    *out = std::move(result);
    return true;
}

std::string Utf8ToWindows1252Replacing(std::string_view utf8, char replacement) {
    std::string result;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        unsigned char byte = 0;
        if (!Decode(utf8, &at, &c)) {
            // Just one byte is skipped, so decoding picks up again at the next good lead byte. A
            // cut-off E2 82 gives two replacements.
            ++at;
            result.push_back(replacement);
        } else {
            result.push_back(ByteOf(c, &byte) ? static_cast<char>(byte) : replacement);
        }
    }
    return result;
}

std::string Windows1252ToUtf8(std::string_view windows1252) {
    std::string result;
    result.reserve(windows1252.size());
    for (char byte : windows1252) {
        Encode(UnicodeOfAnsi(static_cast<BYTE>(byte)), &result);
    }
    return result;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        if (!Decode(text, &at, &c)) {
            return false;
        }
    }
    return true;
}

bool IsUnprintable(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 ||
           code == 0x9D;
}

} // namespace host
