// The version library's four functions over the blocks that resource.cpp finds.
#include "platform/ver.h"

#include "platform/dos/drives.h"
#include "platform/kernel.h"
#include "platform/ver/resource.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

// Resolves the DOS name to a host path and reads the version block from that file. A name that
// does not resolve, or a file that is not there, gives an empty vector, which the two callers turn
// into a size of 0 and a result of false.
std::vector<BYTE> BlockOf(const char* fileName) {
    dos::HostPath resolved;
    if (!dos::ResolveDosPath(fileName, &resolved) || !resolved.exists) {
        return {};
    }
    return ver::ReadVersionBlock(resolved.host);
}

// Put together byte by byte, low byte first, so it works at an odd address: 0x34 0x12 reads as
// 0x1234.
WORD Word(const BYTE* bytes) {
    return static_cast<WORD>(bytes[0] | bytes[1] << 8);
}

// Rounds up to a multiple of 4: 19 becomes 20, and 20 stays 20. Offsets count from the start of
// the block, so the padding does not depend on where the caller's buffer lies.
std::size_t Align(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// A node of a 16-bit block, as offsets within it.
struct Node {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t value = 0;
    std::size_t valueSize = 0;
    // Points into the block itself, so a Node must not outlive the buffer it was read from.
    std::string_view key;
};

// The node at an offset, when it lies whole within limit.
bool NodeAt(const BYTE* block, std::size_t at, std::size_t limit, Node* node) {
    // Five bytes are the least a node can take, two words and the NUL of an empty key, so both
    // lengths can be read after this check.
    if (at + 5 > limit) {
        return false;
    }
    const std::size_t end = at + Word(block + at);
    const std::size_t valueSize = Word(block + at + 2);
    // Refusing a length under 5 also keeps the walk in VerQueryValue moving: with a length of 0
    // the next sibling would be the same node again.
    if (end > limit || end < at + 5) {
        return false;
    }
    const auto* key = reinterpret_cast<const char*>(block + at + 4);
    // The search stops at the node's own end, so a key without a NUL fails here instead of running
    // into the next node.
    const void* nul = std::memchr(key, '\0', end - at - 4);
    if (nul == nullptr) {
        return false;
    }
    const std::size_t keyLength = static_cast<std::size_t>(static_cast<const char*>(nul) - key);
    // For the root key "VS_VERSION_INFO" at offset 0 this is 4 + 15 + 1 = 20, already on a
    // multiple of 4.
    const std::size_t value = Align(at + 4 + keyLength + 1);
    if (value + valueSize > end) {
        return false;
    }
    *node = {at, end, value, valueSize, std::string_view(key, keyLength)};
    return true;
}

bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AnsiUpperChar(x) == AnsiUpperChar(y);
           });
}

// A language and its name, as the version library of the time names them.
struct Language {
    WORD id;
    const char* name;
};
constexpr std::array<Language, 46> kLanguages{{
    {0x0000, "Language Neutral"},
    {0x0401, "Arabic"},
    {0x0402, "Bulgarian"},
    {0x0403, "Catalan"},
    {0x0404, "Traditional Chinese"},
    {0x0405, "Czech"},
    {0x0406, "Danish"},
    {0x0407, "German"},
    {0x0408, "Greek"},
    {0x0409, "U.S. English"},
    {0x040A, "Castilian Spanish"},
    {0x040B, "Finnish"},
    {0x040C, "French"},
    {0x040D, "Hebrew"},
    {0x040E, "Hungarian"},
    {0x040F, "Icelandic"},
    {0x0410, "Italian"},
    {0x0411, "Japanese"},
    {0x0412, "Korean"},
    {0x0413, "Dutch"},
    {0x0414, "Norwegian - Bokm\xE5l"},
    {0x0415, "Polish"},
    {0x0416, "Brazilian Portuguese"},
    {0x0417, "Rhaeto-Romanic"},
    {0x0418, "Romanian"},
    {0x0419, "Russian"},
    {0x041A, "Croato-Serbian (Latin)"},
    {0x041B, "Slovak"},
    {0x041C, "Albanian"},
    {0x041D, "Swedish"},
    {0x041E, "Thai"},
    {0x041F, "Turkish"},
    {0x0420, "Urdu"},
    {0x0421, "Bahasa"},
    {0x0804, "Simplified Chinese"},
    {0x0807, "Swiss German"},
    {0x0809, "U.K. English"},
    {0x080A, "Mexican Spanish"},
    {0x080C, "Belgian French"},
    {0x0810, "Swiss Italian"},
    {0x0813, "Belgian Dutch"},
    {0x0814, "Norwegian - Nynorsk"},
    {0x0816, "Portuguese"},
    {0x081A, "Serbo-Croatian (Cyrillic)"},
    {0x0C0C, "Canadian French"},
    {0x100C, "Swiss French"},
}};

} // namespace

// Gives 0 when there is no block. The handle is set to 0 for form's sake, since GetFileVersionInfo
// ignores it and finds the block again by name.
DWORD GetFileVersionInfoSize(const char* fileName, DWORD* handle) {
    if (handle != nullptr) {
        *handle = 0;
    }
    return static_cast<DWORD>(BlockOf(fileName).size());
}

bool GetFileVersionInfo(const char* fileName, DWORD /*handle*/, DWORD size, void* data) {
    const std::vector<BYTE> block = BlockOf(fileName);
    // The buffer must hold at least the two length words at the head of the root node.
    if (block.empty() || data == nullptr || size < 4) {
        return false;
    }
    const std::size_t copied = std::min<std::size_t>(size, block.size());
    std::memcpy(data, block.data(), copied);
    // A block cut short says so, so that no query reads past what was copied.
    auto* bytes = static_cast<BYTE*>(data);
    // With 100 bytes copied of a longer block, the root's length becomes 100. VerQueryValue takes
    // that as its limit, so children reaching past byte 100 are not found, while a value that ends
    // before it still is.
    if (copied < block.size()) {
        bytes[0] = static_cast<BYTE>(copied);
        bytes[1] = static_cast<BYTE>(copied >> 8);
    }
    return true;
}

// Walks the path one key at a time, from the root into the children, and hands back a pointer into
// the caller's block, not a copy. The root's own length word serves as the limit for everything
// below it.
bool VerQueryValue(const void* block, const char* subBlock, void** value, UINT* size) {
    if (block == nullptr || subBlock == nullptr || value == nullptr || size == nullptr) {
        return false;
    }
    const auto* bytes = static_cast<const BYTE*>(block);
    Node node;
    if (!NodeAt(bytes, 0, Word(bytes), &node)) {
        return false;
    }
    for (std::string_view path(subBlock); !path.empty();) {
        const std::size_t separator = path.find('\\');
        const std::string_view key = path.substr(0, separator);
        path = separator == std::string_view::npos ? std::string_view() : path.substr(separator + 1);
        // Leading, doubled and trailing backslashes give empty keys, which are skipped. The path
        // "\" therefore stays at the root and yields the root's value.
        if (key.empty()) {
            continue;
        }
        bool found = false;
        Node child;
        // Children start on the first 32-bit boundary after the value. Once one matches, the test
        // of found comes before NodeAt, so child still holds the match when the loop ends.
        for (std::size_t at = Align(node.value + node.valueSize);
             !found && NodeAt(bytes, at, node.end, &child); at = Align(child.end)) {
            found = SameKey(child.key, key);
        }
        if (!found) {
            return false;
        }
        node = child;
    }
    if (node.valueSize == 0) {
        return false;
    }
    *value = const_cast<BYTE*>(bytes + node.value);
    *size = static_cast<UINT>(node.valueSize);
    return true;
}

UINT VerLanguageName(UINT language, char* buffer, UINT size) {
    // An identifier missing from the table keeps this first name, "Language Neutral".
    const char* name = kLanguages[0].name;
    for (const Language& known : kLanguages) {
        if (known.id == language) {
            name = known.name;
        }
    }
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    // Copies at most size - 1 characters and a NUL, so the length returned is that of the name as
    // cut to fit.
    lstrcpyn(buffer, name, size);
    return static_cast<UINT>(lstrlen(buffer));
}
