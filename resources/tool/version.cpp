/*
 * Builds a library's version block as bytes. VersionBlock sets up a tree of Block values, with the
 * fixed information at the root and strings and translation below it, and Write flattens the tree
 * depth first, filling in each length once the children are out. Padding is counted from the start
 * of the output, so the root has to be written into an empty vector.
 */
#include "resources/tool/version.h"

namespace resources {

namespace {

constexpr const char* kCompany = "BROVANE";
// This text and the numbers in kFixedInfo are kept separately, so a new version has to be entered
// in both.
constexpr const char* kVersion = "2.0.001";
constexpr const char* kNotice = "Copyright Brovane";

// VS_FIXEDFILEINFO: version 2.0.0.1 of a 16-bit Windows library, no flags, no date.
constexpr std::uint32_t kFixedInfo[] = {
    0xFEEF04BD,             // signature
    0x00010000,             // structure version
    0x00020000, 0x00000001, // file version 2.0.0.1
    0x00020000, 0x00000001, // product version
    0x0000003F,             // flags mask
    0x00000000,             // flags
    0x00010001,             // 16-bit Windows on DOS
    0x00000002,             // a dynamic-link library
    0x00000000,             // subtype
    0x00000000, 0x00000000, // date
};

struct Block {
    std::string key;
    std::vector<std::uint8_t> value;
    std::vector<Block> children;
};

// Adds nothing when the size is already a multiple of 4.
void Align(std::vector<std::uint8_t>& out) {
    while (out.size() % 4 != 0) {
        out.push_back(0);
    }
}

void Write(const Block& block, std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    // Leaves room for the two length words, which are filled in at the end.
    out.resize(start + 4);
    out.insert(out.end(), block.key.begin(), block.key.end());
    out.push_back(0);
    Align(out);
    out.insert(out.end(), block.value.begin(), block.value.end());
    for (const Block& child : block.children) {
        // Padding before a child counts towards the parent's length but not the child's, because
        // the child takes its start afterwards.
        Align(out);
        Write(child, out);
    }
    // "ProductName" with the value "JOSKARN": 4 + 11 + 1 = 16, no padding, and 8 bytes of value
    // with its NUL make 24, so the node begins 18 00 08 00.
    const std::size_t length = out.size() - start;
    out[start] = static_cast<std::uint8_t>(length);
    out[start + 1] = static_cast<std::uint8_t>(length >> 8);
    out[start + 2] = static_cast<std::uint8_t>(block.value.size());
    out[start + 3] = static_cast<std::uint8_t>(block.value.size() >> 8);
}

// The NUL is part of the value and is counted in its length.
Block String(const std::string& key, const std::string& value) {
    std::vector<std::uint8_t> bytes(value.begin(), value.end());
    bytes.push_back(0);
    return {key, bytes, {}};
}

// Changes a to z only, so the result does not depend on the locale.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

} // namespace

std::vector<std::uint8_t> VersionBlock(const std::string& name, const std::string& internalName) {
    std::vector<std::uint8_t> fixed;
    for (std::uint32_t word : kFixedInfo) {
        // Low byte first, independent of the host's order.
        for (int shift = 0; shift < 32; shift += 8) {
            fixed.push_back(static_cast<std::uint8_t>(word >> shift));
        }
    }
    // The key is the language 0409 and the code page 04E4 in hex. Translation below holds the same
    // pair as little-endian words, 09 04 E4 04. Programs commonly build the path to the strings
    // from Translation, so the two must be changed together.
    const Block strings{"040904E4",
                        {},
                        {
                            String("CompanyName", kCompany),
                            String("FileDescription", internalName + " VBX Control"),
                            String("FileVersion", kVersion),
                            String("InternalName", internalName),
                            String("LegalCopyright", kNotice),
                            String("LegalTrademarks", kNotice),
                            String("OriginalFilename", Upper(name) + ".VBX"),
                            String("ProductName", Upper(name)),
                            String("ProductVersion", kVersion),
                        }};
    const Block root{"VS_VERSION_INFO",
                     fixed,
                     {
                         {"StringFileInfo", {}, {strings}},
                         {"VarFileInfo", {}, {{"Translation", {0x09, 0x04, 0xE4, 0x04}, {}}}},
                     }};
    std::vector<std::uint8_t> out;
    Write(root, out);
    return out;
}

} // namespace resources
