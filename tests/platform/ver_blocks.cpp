#include "dos_fixture.h"

#include "platform/kernel.h"
#include "platform/module.h"
#include "platform/ver.h"

#include <cstring>
#include <string_view>

// This program is a library of the suite's kind as far as its version section goes.
[[gnu::used, gnu::section(QUILLORY_VERSION_SECTION)]] const BYTE kOwnVersion[] = {
    0x24, 0, 0,    0, 'V',  'S', '_', 'V', 'E', 'R', 'S', 'I', 'O', 'N', '_', 'I', 'N', 'F',
    'O',  0, 0x10, 0, 0x04, 0,   'C', 'o', 'm', 'p', 'a', 'n', 'y', 0,   'O', 'w', 'n', 0,
};

namespace {

// ---- Blocks and executables built here, byte by byte -----------------------------------------

struct Node {
    std::string key;
    std::vector<BYTE> value;
    bool text = false;
    std::vector<Node> children;
};

void Put16(std::vector<BYTE>& out, std::size_t at, std::size_t value) {
    out[at] = static_cast<BYTE>(value);
    out[at + 1] = static_cast<BYTE>(value >> 8);
}

void Pad(std::vector<BYTE>& out) {
    out.resize((out.size() + 3) & ~std::size_t{3});
}

// wide: the 32-bit layout, with a type word, UTF-16 keys and texts, and text lengths in characters.
void Lay(const Node& node, bool wide, std::vector<BYTE>& out) {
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

std::vector<BYTE> Text(std::string_view text, bool wide) {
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

std::vector<BYTE> Words(std::initializer_list<DWORD> words) {
    std::vector<BYTE> bytes;
    for (DWORD word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<BYTE>(word >> shift));
        }
    }
    return bytes;
}

// Version 1.2.32768.3, a debug and patched DLL, strings in 0x040904B0 only.
std::vector<BYTE> Sample(bool wide) {
    std::vector<BYTE> comment = Text("caf\xE9 ", wide);
    if (wide) {
        comment[8] = 0xAC; // the euro sign, U+20AC, for the blank
        comment[9] = 0x20;
    }
    const Node root{"VS_VERSION_INFO",
                    Words({0xFEEF04BD, 0x00010000, 0x00010002, 0x80000003, 0x00010002, 0x80000003, 0x3F,
                           VS_FF_DEBUG | VS_FF_PATCHED, 0x00010001, VFT_DLL, 0, 0, 0}),
                    false,
                    {{"StringFileInfo",
                      {},
                      false,
                      {{"040904B0",
                        {},
                        false,
                        {{"CompanyName", Text("Brovane", wide), true, {}},
                         {"InternalName", Text("Sample", wide), true, {}},
                         {"Comments", comment, true, {}}}}}},
                     {"VarFileInfo", {}, false, {{"Translation", {0x09, 0x04, 0xB0, 0x04}, false, {}}}}}};
    std::vector<BYTE> out;
    Lay(root, wide, out);
    return out;
}

void PutAt(std::vector<BYTE>& file, std::size_t at, std::initializer_list<DWORD> words, std::size_t width) {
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

std::vector<BYTE> MzStub(DWORD header) {
    std::vector<BYTE> file(0x40);
    file[0] = 'M';
    file[1] = 'Z';
    PutAt(file, 0x3C, {header}, 4);
    return file;
}

// An NE file: its header at 0x40, the resource table at 0x80 with 16-byte units, the block at 0x100.
std::vector<BYTE> SmallNe() {
    std::vector<BYTE> file = MzStub(0x40);
    PutAt(file, 0x40, {'N' | 'E' << 8}, 2);
    PutAt(file, 0x40 + 0x24, {0x40}, 2);
    const std::vector<BYTE> block = Sample(false);
    // A type of icons first, so that the search must walk past it.
    PutAt(file, 0x80, {4, 0x800E, 1, 0, 0, 0x0E, 1, 0x0C30, 1, 0, 0}, 2);
    PutAt(file, 0x96,
          {0x8010, 1, 0, 0, 0x10, static_cast<WORD>((block.size() + 15) / 16), 0x0C30, 1, 0, 0, 0}, 2);
    file.resize(0x100);
    file.insert(file.end(), block.begin(), block.end());
    return file;
}

// A PE32 file with one section, .rsrc, at file offset 0x200 and address 0x1000.
std::vector<BYTE> SmallPe() {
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

class VersionResources : public DriveTest {
protected:
    void Write(const std::string& name, const std::vector<BYTE>& bytes) {
        Make("c/" + name, std::string(bytes.begin(), bytes.end()));
    }

    // The block of a file, read as the file-information control reads it.
    std::vector<BYTE> Block(const char* file) {
        DWORD handle = 99;
        const DWORD size = GetFileVersionInfoSize(file, &handle);
        EXPECT_EQ(handle, 0u);
        std::vector<BYTE> block(size);
        if (size != 0) {
            EXPECT_TRUE(GetFileVersionInfo(file, handle, size, block.data()));
        }
        return block;
    }

    static std::string Query(const std::vector<BYTE>& block, const char* path) {
        void* value = nullptr;
        UINT size = 0;
        if (block.empty() || !VerQueryValue(block.data(), path, &value, &size)) {
            return "(none)";
        }
        return std::string(static_cast<const char*>(value), size);
    }
};

TEST_F(VersionResources, ReadTheResourceOfNeAndPeFilesAlike) {
    Write("small.exe", SmallNe());
    Write("small.dll", SmallPe());
    for (const char* file : {"C:\\SMALL.EXE", "C:\\SMALL.DLL"}) {
        SCOPED_TRACE(file);
        const std::vector<BYTE> block = Block(file);
        ASSERT_FALSE(block.empty());
        void* value = nullptr;
        UINT size = 0;
        ASSERT_TRUE(VerQueryValue(block.data(), "\\", &value, &size));
        ASSERT_EQ(size, sizeof(VS_FIXEDFILEINFO));
        VS_FIXEDFILEINFO fixed;
        std::memcpy(&fixed, value, sizeof fixed);
        EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
        EXPECT_EQ(fixed.dwFileVersionMS, 0x00010002u);
        EXPECT_EQ(fixed.dwFileVersionLS, 0x80000003u);
        EXPECT_EQ(fixed.dwFileFlags, VS_FF_DEBUG | VS_FF_PATCHED);
        EXPECT_EQ(fixed.dwFileType, VFT_DLL);
        EXPECT_EQ(Query(block, "\\StringFileInfo\\040904B0\\CompanyName"), std::string("Brovane", 8));
        EXPECT_EQ(Query(block, "\\stringfileinfo\\040904b0\\internalname"), std::string("Sample", 7));
        EXPECT_EQ(Query(block, "\\VarFileInfo\\Translation"), std::string("\x09\x04\xB0\x04", 4));
        EXPECT_EQ(Query(block, "\\StringFileInfo\\040904E4\\CompanyName"), "(none)");
        EXPECT_EQ(Query(block, "\\StringFileInfo\\040904B0\\Missing"), "(none)");
        EXPECT_EQ(Query(block, "\\StringFileInfo"), "(none)"); // a node without a value
    }
    // Texts of the 32-bit layout arrive in Windows-1252.
    EXPECT_EQ(Query(Block("C:\\SMALL.EXE"), "\\StringFileInfo\\040904B0\\Comments"),
              std::string("caf\xE9 ", 6));
    EXPECT_EQ(Query(Block("C:\\SMALL.DLL"), "\\StringFileInfo\\040904B0\\Comments"),
              std::string("caf\xE9\x80", 6));
}

TEST_F(VersionResources, ReadTheSectionOfTheSuitesOwnLibraries) {
    std::string error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    ASSERT_TRUE(MapDrive('X', self.parent_path(), DriveKind::Hard, &error)) << error;
    std::string dosPath;
    ASSERT_TRUE(DosPathFromHost(self, &dosPath));
    const std::vector<BYTE> block = Block(dosPath.c_str());
    EXPECT_EQ(block, std::vector<BYTE>(std::begin(kOwnVersion), std::end(kOwnVersion)));
    EXPECT_EQ(Query(block, "\\Company"), std::string("Own", 4));
}

TEST_F(VersionResources, GiveNothingForFilesWithoutOneOrDamagedOnes) {
    const std::vector<BYTE> ne = SmallNe();
    const std::vector<BYTE> pe = SmallPe();
    // Every cut of the two files: the block is whole or absent, never a crash.
    for (const std::vector<BYTE>* file : {&ne, &pe}) {
        for (std::size_t size = 0; size < file->size(); size += 3) {
            Write("cut.bin",
                  std::vector<BYTE>(file->begin(), file->begin() + static_cast<std::ptrdiff_t>(size)));
            const std::vector<BYTE> block = Block("C:\\CUT.BIN");
            if (!block.empty()) {
                EXPECT_EQ(Query(block, "\\StringFileInfo\\040904B0\\CompanyName"), std::string("Brovane", 8))
                    << size;
            }
        }
    }
    std::vector<BYTE> hostile = SmallNe();
    PutAt(hostile, 0x96 + 8, {0xFFFF, 0xFFFF}, 2); // a resource far beyond the end
    Write("far.exe", hostile);
    hostile = SmallNe();
    PutAt(hostile, 0x80, {15}, 2); // units of 32 KB
    Write("shift.exe", hostile);
    hostile = SmallPe();
    PutAt(hostile, 0x218 + 20, {0x80000018}, 4); // a directory that names itself
    Write("loop.dll", hostile);
    hostile = SmallNe();
    PutAt(hostile, 0x100, {0x7FFF}, 2); // a block longer than its resource
    Write("long.exe", hostile);
    Write("text.txt", std::vector<BYTE>{'h', 'e', 'l', 'l', 'o'});
    Write("mz.exe", MzStub(0xFFFFFFF0));
    Make("c/dir.exe/");
    for (const char* file : {"C:\\FAR.EXE", "C:\\SHIFT.EXE", "C:\\LOOP.DLL", "C:\\LONG.EXE", "C:\\TEXT.TXT",
                             "C:\\MZ.EXE", "C:\\DIR.EXE", "C:\\NOSUCH.EXE", "Q:\\A.EXE"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(GetFileVersionInfoSize(file, nullptr), 0u);
        BYTE buffer[16];
        EXPECT_FALSE(GetFileVersionInfo(file, 0, sizeof buffer, buffer));
    }
}

TEST_F(VersionResources, KeepQueriesWithinABlockCutShort) {
    Write("small.exe", SmallNe());
    const DWORD size = GetFileVersionInfoSize("C:\\SMALL.EXE", nullptr);
    for (DWORD cut : {DWORD{4}, DWORD{40}, DWORD{100}, size - 1}) {
        std::vector<BYTE> block(cut);
        ASSERT_TRUE(GetFileVersionInfo("C:\\SMALL.EXE", 0, cut, block.data()));
        EXPECT_EQ(Query(block, "\\VarFileInfo\\Translation"), "(none)") << cut;
    }
}

TEST(VersionLanguages, AreNamedAsTheVersionLibraryNamesThem) {
    char buffer[64];
    EXPECT_EQ(VerLanguageName(0x0409, buffer, sizeof buffer), 12u);
    EXPECT_STREQ(buffer, "U.S. English");
    VerLanguageName(0x0407, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "German");
    VerLanguageName(0x7777, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Language Neutral");
    EXPECT_EQ(VerLanguageName(0x0409, buffer, 5), 4u);
    EXPECT_STREQ(buffer, "U.S.");
}

} // namespace
