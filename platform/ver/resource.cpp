// Executables are read through bounds-checked reads of a few bytes at a time: a truncated or hostile
// file ends the search with nothing, and nothing larger than a version block is ever allocated.
#include "platform/ver/resource.h"

#include "platform/module.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ver {
namespace {

// A version block's lengths are 16-bit.
constexpr std::size_t kLargestBlock = 0xFFFF;
// Deeper than any real block: root, StringFileInfo, a table, its strings.
constexpr int kDeepest = 6;

// The high bit marks an integer id in an NE type table, so this is type 16, the same number the PE
// tree stores plainly.
constexpr WORD kNeVersionType = 0x8010; // RT_VERSION, as an integer type
constexpr DWORD kPeVersionType = 16;
// Set in a directory entry's target when it leads to another directory; the other 31 bits are then
// the offset from the start of the resource tree.
constexpr DWORD kPeSubdirectory = 0x80000000;

// Owns one read-only descriptor for the length of a search. When the file can't be opened the
// object still exists, and its reads answer false, nullopt or an empty vector, so callers need no
// separate check.
class File {
public:
    // O_NONBLOCK keeps the open from waiting when the path names a pipe without a writer; the type
    // is only known after fstat, which then turns away anything but a regular file.
    explicit File(const std::filesystem::path& host)
        : descriptor_(open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        struct stat status {};
        if (descriptor_ >= 0 && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
            // The exchange leaves -1 behind, so the destructor doesn't close the same descriptor
            // again.
            close(std::exchange(descriptor_, -1));
        }
        size_ = descriptor_ >= 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    }
    ~File() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    // A copy would close the shared descriptor twice.
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // All or nothing: a short read counts as a failure. Comparing size with what is left after
    // offset, instead of adding the two, keeps huge offsets taken from the file from wrapping
    // round and passing the check.
    bool Read(std::uint64_t offset, void* out, std::size_t size) const {
        if (descriptor_ < 0 || offset > size_ || size > size_ - offset) {
            return false;
        }
        return pread(descriptor_, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }

    // Little-endian words, as every format here stores them.
    template <class T>
    std::optional<T> Get(std::uint64_t offset) const {
        std::array<BYTE, sizeof(T)> bytes;
        if (!Read(offset, bytes.data(), bytes.size())) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        // Goes from the last byte to the first, so the result doesn't depend on the host's byte
        // order: 4D 5A gives 0x5A, then 0x5A4D.
        for (std::size_t i = sizeof(T); i-- > 0;) {
            value = value << 8 | bytes[i];
        }
        return static_cast<T>(value);
    }

    // Up to size bytes: a resource's last unit may be cut by the end of the file.
    std::vector<BYTE> Bytes(std::uint64_t offset, std::uint64_t size) const {
        if (offset >= size_) {
            return {};
        }
        // The cap bounds the allocation whatever size the file claims. It costs nothing real,
        // since a block can't state a length above 65535.
        size = std::min({size, size_ - offset, std::uint64_t{kLargestBlock}});
        std::vector<BYTE> bytes(static_cast<std::size_t>(size));
        return Read(offset, bytes.data(), bytes.size()) ? bytes : std::vector<BYTE>{};
    }

private:
    int descriptor_;
    // The size at opening, and the limit for every read; it stays 0 when nothing was opened.
    std::uint64_t size_ = 0;
};

// ---- The tree of a block -------------------------------------------------------------------------

struct Node {
    // In Windows-1252 or the bytes of the 16-bit block, without the ending zero, which Serialize
    // adds.
    std::string key;
    std::vector<BYTE> value;
    std::vector<Node> children;
};

// Rounds up to a multiple of four: 13 becomes 16, and 16 stays. Offsets count from the start of
// the block, so a block has to begin at index 0 of its span or vector.
std::size_t Align(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// Does no bounds check; callers make sure that at + 1 lies inside the span.
WORD Word(std::span<const BYTE> bytes, std::size_t at) {
    return static_cast<WORD>(bytes[at] | bytes[at + 1] << 8);
}

// One node of the 16-bit layout at an offset; its children follow its value.
std::optional<Node> Parse16(std::span<const BYTE> bytes, std::size_t at, int depth) {
    if (depth > kDeepest || at + 4 > bytes.size()) {
        return std::nullopt;
    }
    const std::size_t end = at + Word(bytes, at);
    const std::size_t valueSize = Word(bytes, at + 2);
    // The smallest node is four bytes of lengths and the zero of an empty key. This minimum also
    // guarantees that the child loop below moves forward.
    if (end > bytes.size() || end < at + 5) {
        return std::nullopt;
    }
    Node node;
    std::size_t cursor = at + 4;
    while (cursor < end && bytes[cursor] != 0) {
        node.key += static_cast<char>(bytes[cursor++]);
    }
    // For a root with the 15-letter key VS_VERSION_INFO the zero is at 19, the value starts at 20,
    // and with 52 bytes of value the first child is at 72.
    const std::size_t value = Align(cursor + 1);
    if (cursor >= end || value + valueSize > end) {
        return std::nullopt;
    }
    node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(value),
                      bytes.begin() + static_cast<std::ptrdiff_t>(value + valueSize));
    // Fewer than four bytes left over can't hold a node and are passed over as padding. One
    // damaged child discards the whole tree, so callers never see half a block.
    for (std::size_t child = Align(value + valueSize); child + 4 <= end;) {
        std::optional<Node> parsed = Parse16(bytes, child, depth + 1);
        if (!parsed) {
            return std::nullopt;
        }
        node.children.push_back(std::move(*parsed));
        child = Align(child + Word(bytes, child));
    }
    return node;
}

// Windows-1252 for one UTF-16 unit; '?' for what it has no place for.
char AnsiOf(WORD unit) {
    // Built once, on the first call, by turning each byte from 0x80 up into UTF-16 and storing the
    // pair reversed: 0x80 gives 0x20AC, so unit 0x20AC finds 0x80. Bytes the converter refuses get
    // no entry. If iconv can't be opened the table stays empty, and every unit from 0x80 up
    // becomes '?'.
    static const std::map<WORD, BYTE> upperHalf = [] {
        std::map<WORD, BYTE> table;
        // Naming the byte order keeps iconv from putting a byte order mark before the character,
        // which would otherwise be read as the unit.
        iconv_t converter = iconv_open("UTF-16LE", "CP1252");
        for (int c = 0x80; c < 0x100 && converter != reinterpret_cast<iconv_t>(-1); ++c) {
            char in = static_cast<char>(c);
            std::array<char, 4> out{};
            char* inPointer = &in;
            char* outPointer = out.data();
            std::size_t inLeft = 1;
            std::size_t outLeft = out.size();
            if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) !=
                static_cast<std::size_t>(-1)) {
                table[static_cast<WORD>(static_cast<BYTE>(out[0]) | static_cast<BYTE>(out[1]) << 8)] =
                    static_cast<BYTE>(c);
            }
            // Returns the converter to its initial state, so a refused byte can't affect the next
            // one.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
        if (converter != reinterpret_cast<iconv_t>(-1)) {
            iconv_close(converter);
        }
        return table;
    }();
    if (unit < 0x80) {
        return static_cast<char>(unit);
    }
    const auto found = upperHalf.find(unit);
    return found == upperHalf.end() ? '?' : static_cast<char>(found->second);
}

// One node of the 32-bit layout: lengths, a type (1 for text), a UTF-16 key, a value, the children.
std::optional<Node> Parse32(std::span<const BYTE> bytes, std::size_t at, int depth) {
    if (depth > kDeepest || at + 6 > bytes.size()) {
        return std::nullopt;
    }
    const std::size_t end = at + Word(bytes, at);
    const std::size_t valueLength = Word(bytes, at + 2);
    const bool text = Word(bytes, at + 4) == 1;
    if (end > bytes.size() || end < at + 8) {
        return std::nullopt;
    }
    Node node;
    std::size_t cursor = at + 6;
    for (; cursor + 2 <= end && Word(bytes, cursor) != 0; cursor += 2) {
        node.key += AnsiOf(Word(bytes, cursor));
    }
    if (cursor + 2 > end) {
        return std::nullopt;
    }
    const std::size_t value = Align(cursor + 2);
    // Text lengths count characters, though some tools count bytes: never past the node.
    const std::size_t valueSize =
        std::min(text ? valueLength * 2 : valueLength, end > value ? end - value : 0);
    if (text) {
        for (std::size_t i = value; i + 2 <= value + valueSize && Word(bytes, i) != 0; i += 2) {
            node.value.push_back(static_cast<BYTE>(AnsiOf(Word(bytes, i))));
        }
        // Added whether or not the source had its own end, so an empty text still becomes one zero
        // byte and the stored size counts the end.
        node.value.push_back(0);
    } else {
        node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(value),
                          bytes.begin() + static_cast<std::ptrdiff_t>(value + valueSize));
    }
    for (std::size_t child = Align(value + valueSize); child + 6 <= end;) {
        std::optional<Node> parsed = Parse32(bytes, child, depth + 1);
        if (!parsed) {
            return std::nullopt;
        }
        node.children.push_back(std::move(*parsed));
        child = Align(child + Word(bytes, child));
    }
    return node;
}

// Appends the node and its children to out, leaving the four length bytes open until everything
// below is written. Padding after the key is written even when the value is empty, because Parse16
// expects the aligned value position to lie within the node.
void Serialize(const Node& node, std::vector<BYTE>& out) {
    const std::size_t start = out.size();
    out.resize(start + 4);
    out.insert(out.end(), node.key.begin(), node.key.end());
    out.push_back(0);
    out.resize(Align(out.size()));
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const Node& child : node.children) {
        out.resize(Align(out.size()));
        Serialize(child, out);
    }
    // Measured before any padding that the parent adds ahead of the next child, so a node's length
    // leaves that padding out. Only 16 bits are stored here; Serialized discards a result too
    // large for them.
    const std::size_t length = out.size() - start;
    out[start] = static_cast<BYTE>(length);
    out[start + 1] = static_cast<BYTE>(length >> 8);
    out[start + 2] = static_cast<BYTE>(node.value.size());
    out[start + 3] = static_cast<BYTE>(node.value.size() >> 8);
}

std::vector<BYTE> Serialized(const std::optional<Node>& root) {
    if (!root) {
        return {};
    }
    std::vector<BYTE> out;
    Serialize(*root, out);
    // No node is longer than the whole, so this one check covers every length that Serialize cut
    // to 16 bits.
    return out.size() <= kLargestBlock ? out : std::vector<BYTE>{};
}

// ---- Where a file keeps its block ----------------------------------------------------------------

std::vector<BYTE> FromElf(const File& file) {
    const std::optional<BYTE> wordSize = file.Get<BYTE>(4);
    // An empty optional differs from every number, so a file too short for these bytes is turned
    // away here as well.
    if (file.Get<BYTE>(5) != 1 || (wordSize != 1 && wordSize != 2)) {
        return {}; // only little-endian files of 32 or 64 bits
    }
    const bool wide = wordSize == 2;
    // A 32-bit file's words of addresses and sizes are half as wide.
    auto address = [&](std::uint64_t at) -> std::optional<std::uint64_t> {
        if (wide) {
            return file.Get<std::uint64_t>(at);
        }
        const std::optional<std::uint32_t> narrow = file.Get<std::uint32_t>(at);
        return narrow ? std::optional<std::uint64_t>(*narrow) : std::nullopt;
    };
    const std::optional<std::uint64_t> tableOffset = address(wide ? 0x28 : 0x20);
    const auto entrySize = file.Get<WORD>(wide ? 0x3A : 0x2E);
    const auto entries = file.Get<WORD>(wide ? 0x3C : 0x30);
    const auto namesIndex = file.Get<WORD>(wide ? 0x3E : 0x32);
    // The minimum entry size is where the size field ends: 0x20 + 8 for 64 bits, 0x14 + 4 for 32.
    // A larger entry is fine, since the stride is taken from the file.
    if (!tableOffset || !entrySize || !entries || !namesIndex || *entrySize < (wide ? 0x28 : 0x18)) {
        return {};
    }
    auto entryAt = [&](WORD index) { return *tableOffset + std::uint64_t{index} * *entrySize; };
    auto offsetOf = [&](WORD index) { return address(entryAt(index) + (wide ? 0x18 : 0x10)); };
    auto sizeOf = [&](WORD index) { return address(entryAt(index) + (wide ? 0x20 : 0x14)); };
    // Section names are offsets into the section that namesIndex selects, so its place must be
    // known before any name can be compared.
    const std::optional<std::uint64_t> names = offsetOf(*namesIndex);
    if (!names) {
        return {};
    }
    constexpr std::string_view kWanted = QUILLORY_VERSION_SECTION;
    for (WORD index = 0; index < *entries; ++index) {
        const std::optional<std::uint32_t> name = file.Get<std::uint32_t>(entryAt(index));
        // One byte longer than the name: the ending zero is compared too, so a section whose name
        // merely begins the same way doesn't match.
        std::array<char, kWanted.size() + 1> text{};
        if (!name || !file.Read(*names + *name, text.data(), text.size()) ||
            std::string_view(text.data(), text.size()) !=
                std::string_view(kWanted.data(), kWanted.size() + 1)) {
            continue;
        }
        const std::optional<std::uint64_t> offset = offsetOf(index);
        const std::optional<std::uint64_t> size = sizeOf(index);
        // The first section with the name decides; a damaged one gives an empty result and the
        // search doesn't go on.
        return offset && size ? Normalize16(file.Bytes(*offset, *size)) : std::vector<BYTE>{};
    }
    return {};
}

std::vector<BYTE> FromNe(const File& file, std::uint64_t header) {
    const std::optional<WORD> tableOffset = file.Get<WORD>(header + 0x24);
    if (!tableOffset) {
        return {};
    }
    // The table's place is relative to the NE header, whereas the resource offsets in it count
    // from the start of the file.
    const std::uint64_t table = header + *tableOffset;
    const std::optional<WORD> shift = file.Get<WORD>(table);
    // Offsets and lengths are stored in units of 1 << shift bytes: with a shift of 4, offset 0x123
    // means byte 0x1230.
    if (!shift || *shift > 16) {
        return {};
    }
    // Each type: its id, its count, four reserved bytes, then twelve bytes for each resource. The
    // table ends with a type of 0; a file has far fewer types than this.
    constexpr int kMostTypes = 1024;
    std::uint64_t at = table + 2;
    for (int types = 0; types < kMostTypes; ++types) {
        const std::optional<WORD> type = file.Get<WORD>(at);
        const std::optional<WORD> count = file.Get<WORD>(at + 2);
        if (!type || !count || *type == 0) {
            return {};
        }
        if (*type == kNeVersionType && *count > 0) {
            const std::optional<WORD> offset = file.Get<WORD>(at + 8);
            const std::optional<WORD> length = file.Get<WORD>(at + 10);
            if (!offset || !length) {
                return {};
            }
            // The length is in whole units and may run past the block; Parse16 goes by the length
            // in the block itself, so the surplus is dropped.
            return Normalize16(
                file.Bytes(std::uint64_t{*offset} << *shift, std::uint64_t{*length} << *shift));
        }
        // A type with two resources takes 8 + 2 * 12 = 32 bytes. A version type with a count of 0
        // is stepped over like any other.
        at += 8 + std::uint64_t{*count} * 12;
    }
    return {};
}

std::vector<BYTE> FromPe(const File& file, std::uint64_t header) {
    const std::uint64_t coff = header + 4;
    const std::optional<WORD> sections = file.Get<WORD>(coff + 2);
    const std::optional<WORD> optionalSize = file.Get<WORD>(coff + 16);
    const std::uint64_t optional = coff + 20;
    const std::optional<WORD> magic = file.Get<WORD>(optional);
    if (!sections || !optionalSize || (magic != 0x10B && magic != 0x20B)) {
        return {};
    }
    // The directories follow the fixed fields, whose length depends on the magic: 96 bytes for
    // 0x10B, 112 for 0x20B. Their count is the word just before them, and resources are the third
    // entry, hence index 2 and a count of at least 3.
    const std::uint64_t directories = optional + (magic == 0x10B ? 96 : 112);
    const std::optional<std::uint32_t> directoryCount = file.Get<std::uint32_t>(directories - 4);
    const std::optional<std::uint32_t> resources = file.Get<std::uint32_t>(directories + 2 * 8);
    if (!directoryCount || *directoryCount < 3 || !resources || *resources == 0) {
        return {};
    }
    const std::uint64_t sectionTable = optional + *optionalSize;
    // Turns an address in the loaded image into a place in the file through the section that holds
    // it. With a section at 0x5000 whose data is at 0x3200, 0x5010 becomes 0x3210. The result may
    // still lie past the end of the file, which File's own checks catch.
    auto fileOffset = [&](std::uint32_t rva) -> std::optional<std::uint64_t> {
        for (WORD i = 0; i < *sections; ++i) {
            const std::uint64_t section = sectionTable + i * 40ull;
            const auto virtualSize = file.Get<std::uint32_t>(section + 8);
            const auto address = file.Get<std::uint32_t>(section + 12);
            const auto rawSize = file.Get<std::uint32_t>(section + 16);
            const auto raw = file.Get<std::uint32_t>(section + 20);
            if (!virtualSize || !address || !rawSize || !raw) {
                return std::nullopt;
            }
            if (rva >= *address && rva - *address < std::max(*virtualSize, *rawSize)) {
                return std::uint64_t{*raw} + (rva - *address);
            }
        }
        return std::nullopt;
    };
    const std::optional<std::uint64_t> root = fileOffset(*resources);
    if (!root) {
        return {};
    }
    // Three levels: the type (16), then the first name, then the first language.
    std::uint32_t directory = 0;
    for (int level = 0; level < 3; ++level) {
        const auto named = file.Get<WORD>(*root + directory + 12);
        const auto numbered = file.Get<WORD>(*root + directory + 14);
        if (!named || !numbered) {
            return {};
        }
        std::optional<std::uint32_t> next;
        // Named entries come before numbered ones, and both are eight bytes. The two 16-bit counts
        // bound the loop, and it ends at the first match.
        for (std::uint32_t i = 0; i < std::uint32_t{*named} + *numbered && !next; ++i) {
            const std::uint64_t entry = *root + directory + 16 + i * 8ull;
            const auto id = file.Get<std::uint32_t>(entry);
            const auto target = file.Get<std::uint32_t>(entry + 4);
            if (!id || !target) {
                return {};
            }
            // A named type has the high bit set in its id, so it can't equal 16. Below the type
            // level whichever entry comes first is taken.
            if (level > 0 || *id == kPeVersionType) {
                next = *target;
            }
        }
        const bool last = level == 2;
        // The first two levels must lead to a directory and the third to data; an entry of the
        // wrong kind means a damaged tree. The fixed depth also keeps a directory that points back
        // to itself from looping.
        if (!next || ((*next & kPeSubdirectory) != 0) == last) {
            return {};
        }
        directory = *next & ~kPeSubdirectory;
    }
    // Directory offsets count from the root of the tree, but the data entry holds an image
    // address, so it has to go through fileOffset again.
    const auto dataRva = file.Get<std::uint32_t>(*root + directory);
    const auto dataSize = file.Get<std::uint32_t>(*root + directory + 4);
    const std::optional<std::uint64_t> data = dataRva ? fileOffset(*dataRva) : std::nullopt;
    return data && dataSize ? Normalize32(file.Bytes(*data, *dataSize)) : std::vector<BYTE>{};
}

} // namespace

std::vector<BYTE> Normalize16(std::span<const BYTE> block) {
    return Serialized(Parse16(block, 0, 0));
}

std::vector<BYTE> Normalize32(std::span<const BYTE> block) {
    return Serialized(Parse32(block, 0, 0));
}

std::vector<BYTE> ReadVersionBlock(const std::filesystem::path& host) {
    const File file(host);
    const std::optional<std::uint32_t> magic = file.Get<std::uint32_t>(0);
    if (magic == 0x464C457F) { // "\x7F" "ELF"
        return FromElf(file);
    }
    if (!magic || (*magic & 0xFFFF) != 0x5A4D) { // "MZ"
        return {};
    }
    const std::optional<std::uint32_t> header = file.Get<std::uint32_t>(0x3C);
    // The signature is read as four bytes, but NE has only two, so its upper half is masked off,
    // while PE must match whole. An MZ file with neither has no block.
    const std::optional<std::uint32_t> signature = header ? file.Get<std::uint32_t>(*header) : std::nullopt;
    if (signature && (*signature & 0xFFFF) == 0x454E) { // "NE"
        return FromNe(file, *header);
    }
    if (signature == 0x00004550) { // "PE\0\0"
        return FromPe(file, *header);
    }
    return {};
}

} // namespace ver
