// Version blocks and small executables that carry them, built byte by byte.
#pragma once

#include "platform/ver.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace version_files {

struct Node {
    std::string key;
    std::vector<BYTE> value;
    bool text = false;
    std::vector<Node> children;
};

inline void Put16(std::vector<BYTE>& out, std::size_t at, std::size_t value) {
    out[at] = static_cast<BYTE>(value);
    out[at + 1] = static_cast<BYTE>(value >> 8);
}

inline void Pad(std::vector<BYTE>& out) {
    out.resize((out.size() + 3) & ~std::size_t{3});
}

// wide: the 32-bit layout, with a type word, UTF-16 keys and texts, and text lengths in characters.
inline void Lay(const Node& node, bool wide, std::vector<BYTE>& out) {
    const std::size_t start = out.size();
    out.resize(start + (wide ? 6 : 4));
    for (char c : node.key) {
        out.push_back(static_cast<BYTE>(c));
        if (wide) {
            out.push_back(0);
        }
    }
    out.resize(out.size() + (wide ? 2 : 1));
    Pad(out);
    std::size_t valueLength = node.value.size();
    if (wide && node.text) {
        // Texts are given here as UTF-16 already.
        valueLength /= 2;
    }
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const Node& child : node.children) {
        Pad(out);
        Lay(child, wide, out);
    }
    Put16(out, start, out.size() - start);
    Put16(out, start + 2, valueLength);
    if (wide) {
        Put16(out, start + 4, node.text ? 1 : 0);
    }
}

inline std::vector<BYTE> Text(std::string_view text, bool wide) {
    std::vector<BYTE> bytes;
    for (char c : text) {
        bytes.push_back(static_cast<BYTE>(c));
        if (wide) {
            bytes.push_back(0);
        }
    }
    bytes.resize(bytes.size() + (wide ? 2 : 1));
    return bytes;
}

inline std::vector<BYTE> Words(std::initializer_list<DWORD> words) {
    std::vector<BYTE> bytes;
    for (DWORD word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<BYTE>(word >> shift));
        }
    }
    return bytes;
}

// Version 1.2.32768.3, a debug and patched DLL, strings in one table (0x040904B0 unless told) and,
// unless told, a translation list that names 0x040904B0.
inline std::vector<BYTE> Sample(bool wide, const char* table = "040904B0", bool listed = true) {
    std::vector<BYTE> comment = Text("caf\xE9 ", wide);
    if (wide) {
        comment[8] = 0xAC; // the euro sign, U+20AC, for the blank
        comment[9] = 0x20;
    }
    Node root{"VS_VERSION_INFO",
              Words({0xFEEF04BD, 0x00010000, 0x00010002, 0x80000003, 0x00010002, 0x80000003, 0x3F,
                     VS_FF_DEBUG | VS_FF_PATCHED, 0x00010001, VFT_DLL, 0, 0, 0}),
              false,
              {{"StringFileInfo",
                {},
                false,
                {{table,
                  {},
                  false,
                  {{"CompanyName", Text("Brovane", wide), true, {}},
                   {"InternalName", Text("Sample", wide), true, {}},
                   {"Comments", comment, true, {}}}}}},
               {"VarFileInfo", {}, false, {{"Translation", {0x09, 0x04, 0xB0, 0x04}, false, {}}}}}};
    if (!listed) {
        root.children.pop_back();
    }
    std::vector<BYTE> out;
    Lay(root, wide, out);
    return out;
}

inline void PutAt(std::vector<BYTE>& file, std::size_t at, std::initializer_list<DWORD> words,
                  std::size_t width) {
    for (DWORD word : words) {
        if (file.size() < at + width) {
            file.resize(at + width);
        }
        for (std::size_t i = 0; i < width; ++i) {
            file[at + i] = static_cast<BYTE>(word >> (8 * i));
        }
        at += width;
    }
}

inline std::vector<BYTE> MzStub(DWORD header) {
    std::vector<BYTE> file(0x40);
    file[0] = 'M';
    file[1] = 'Z';
    PutAt(file, 0x3C, {header}, 4);
    return file;
}

// An NE file: its header at 0x40, the resource table at 0x80 with 16-byte units, the block at 0x100.
inline std::vector<BYTE> SmallNe(const std::vector<BYTE>& block = Sample(false)) {
    std::vector<BYTE> file = MzStub(0x40);
    PutAt(file, 0x40, {'N' | 'E' << 8}, 2);
    PutAt(file, 0x40 + 0x24, {0x40}, 2);
    // A type of icons first, so that the search must walk past it.
    PutAt(file, 0x80, {4, 0x800E, 1, 0, 0, 0x0E, 1, 0x0C30, 1, 0, 0}, 2);
    PutAt(file, 0x96,
          {0x8010, 1, 0, 0, 0x10, static_cast<WORD>((block.size() + 15) / 16), 0x0C30, 1, 0, 0, 0}, 2);
    file.resize(0x100);
    file.insert(file.end(), block.begin(), block.end());
    return file;
}

// A PE32 file with one section, .rsrc, at file offset 0x200 and address 0x1000.
inline std::vector<BYTE> SmallPe() {
    std::vector<BYTE> file = MzStub(0x80);
    PutAt(file, 0x80, {0x00004550}, 4);
    PutAt(file, 0x84, {0x014C, 1, 0, 0, 0, 0, 0, 0, 0xE0, 0x0102}, 2); // the COFF header
    const std::size_t optional = 0x98;
    PutAt(file, optional, {0x010B}, 2);
    PutAt(file, optional + 92, {16}, 4);
    const std::vector<BYTE> block = Sample(true);
    PutAt(file, optional + 96 + 16, {0x1000, static_cast<DWORD>(0x58 + block.size())}, 4);
    const std::size_t section = optional + 0xE0;
    std::vector<BYTE> name{'.', 'r', 's', 'r', 'c', 0, 0, 0};
    std::copy(name.begin(), name.end(), file.begin() + static_cast<std::ptrdiff_t>(section));
    PutAt(file, section + 8, {static_cast<DWORD>(0x58 + block.size()), 0x1000, 0x400, 0x200}, 4);
    // Type 16, then name 1, then language 0x0409, each a directory of one numbered entry.
    PutAt(file, 0x200, {0, 0, 0, 1 << 16, 16, 0x80000018}, 4);
    PutAt(file, 0x218, {0, 0, 0, 1 << 16, 1, 0x80000030}, 4);
    PutAt(file, 0x230, {0, 0, 0, 1 << 16, 0x0409, 0x48}, 4);
    PutAt(file, 0x248, {0x1058, static_cast<DWORD>(block.size()), 0, 0}, 4);
    file.resize(0x258);
    file.insert(file.end(), block.begin(), block.end());
    file.resize(0x600);
    return file;
}

} // namespace version_files
