/*
 * Builds small 16-bit and 32-bit executables in memory, writes them to the test's C: drive and
 * reads their version data back through the file-information calls by DOS path. Most tests go
 * through Block, which fetches a file's whole block, and then Query, which looks up one path in
 * it. An empty block and the text "(none)" stand for absence, so damaged input can be compared
 * like any other result. The language-name test touches no files and needs no fixture.
 */
#include "dos_fixture.h"

#include "platform/kernel.h"
#include "platform/module.h"
#include "platform/ver.h"
#include "version_files.h"

#include <cstring>
#include <string_view>

// This program is a library of the suite's kind as far as its version section goes.
[[gnu::used, gnu::section(QUILLORY_VERSION_SECTION)]] const BYTE kOwnVersion[] = {
    0x24, 0, 0,    0, 'V',  'S', '_', 'V', 'E', 'R', 'S', 'I', 'O', 'N', '_', 'I', 'N', 'F',
    'O',  0, 0x10, 0, 0x04, 0,   'C', 'o', 'm', 'p', 'a', 'n', 'y', 0,   'O', 'w', 'n', 0,
};

namespace {

using namespace version_files;

// A text with its end, as a version block holds it.
std::string WithEnd(const char* text) {
    // The queried size counts the terminator: "Brovane" comes back as 8 bytes, so a comparison
    // with the bare 7 would fail.
    return std::string(text) + '\0';
}

class VersionResources : public DriveTest {
protected:
    void Write(const std::string& name, const std::vector<BYTE>& bytes) {
        Make("c/" + name, std::string(bytes.begin(), bytes.end()));
    }

    // The block of a file, read as the file-information control reads it.
    std::vector<BYTE> Block(const char* file) {
        // Starts nonzero so that the check below proves the call wrote the handle.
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
        // The empty check comes first because data() of an empty vector may be null.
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
        // The value points into a byte buffer with no promise of alignment, hence the copy.
        std::memcpy(&fixed, value, sizeof fixed);
        EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
        // High word, then low word: 1 and 2 here, 0x8000 = 32768 and 3 in the next.
        EXPECT_EQ(fixed.dwFileVersionMS, 0x00010002u);
        EXPECT_EQ(fixed.dwFileVersionLS, 0x80000003u);
        EXPECT_EQ(fixed.dwFileFlags, VS_FF_DEBUG | VS_FF_PATCHED);
        EXPECT_EQ(fixed.dwFileType, VFT_DLL);
        EXPECT_EQ(Query(block, "\\StringFileInfo\\040904B0\\CompanyName"), WithEnd("Brovane"));
        EXPECT_EQ(Query(block, "\\stringfileinfo\\040904b0\\internalname"), WithEnd("Sample"));
        // Two little-endian words, 0x0409 and 0x04B0, the same pair that the table key 040904B0
        // spells.
        EXPECT_EQ(Query(block, "\\VarFileInfo\\Translation"), std::string("\x09\x04\xB0\x04", 4));
        EXPECT_EQ(Query(block, "\\StringFileInfo\\040904E4\\CompanyName"), "(none)");
        EXPECT_EQ(Query(block, "\\StringFileInfo\\040904B0\\Missing"), "(none)");
        EXPECT_EQ(Query(block, "\\StringFileInfo"), "(none)"); // a node without a value
    }
    // Texts of the 32-bit layout arrive in Windows-1252.
    EXPECT_EQ(Query(Block("C:\\SMALL.EXE"), "\\StringFileInfo\\040904B0\\Comments"), WithEnd("caf\xE9 "));
    // Sample puts U+20AC in place of the blank in the wide text; in Windows-1252 that is the
    // single byte 0x80.
    EXPECT_EQ(Query(Block("C:\\SMALL.DLL"), "\\StringFileInfo\\040904B0\\Comments"), WithEnd("caf\xE9\x80"));
}

TEST_F(VersionResources, ReadTheSectionOfTheSuitesOwnLibraries) {
    std::string error;
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    // The program's folder needs a drive before its host path can be turned into a DOS path.
    ASSERT_TRUE(MapDrive('X', self.parent_path(), DriveKind::Hard, &error)) << error;
    std::string dosPath;
    ASSERT_TRUE(DosPathFromHost(self, &dosPath));
    const std::vector<BYTE> block = Block(dosPath.c_str());
    // The array's first word, 0x24, equals its 36 bytes, so the block is the entire section.
    EXPECT_EQ(block, std::vector<BYTE>(std::begin(kOwnVersion), std::end(kOwnVersion)));
    EXPECT_EQ(Query(block, "\\Company"), WithEnd("Own"));
}

TEST_F(VersionResources, GiveNothingForFilesWithoutOneOrDamagedOnes) {
    const std::vector<BYTE> ne = SmallNe();
    const std::vector<BYTE> pe = SmallPe();
    // Every cut of the two files: the block is whole or absent, never a crash.
    for (const std::vector<BYTE>* file : {&ne, &pe}) {
        // Steps of 3 make the cuts fall at every alignment of the 4-byte fields. A block may still
        // be found: the PE file is padded to 0x600, well past the block's end.
        for (std::size_t size = 0; size < file->size(); size += 3) {
            Write("cut.bin",
                  std::vector<BYTE>(file->begin(), file->begin() + static_cast<std::ptrdiff_t>(size)));
            const std::vector<BYTE> block = Block("C:\\CUT.BIN");
            if (!block.empty()) {
                EXPECT_EQ(Query(block, "\\StringFileInfo\\040904B0\\CompanyName"), WithEnd("Brovane"))
                    << size;
            }
        }
    }
    std::vector<BYTE> hostile = SmallNe();
    // Offset and length of the second type's entry, after its 8-byte head. In 16-byte units,
    // 0xFFFF starts at 0xFFFF0.
    PutAt(hostile, 0x96 + 8, {0xFFFF, 0xFFFF}, 2); // a resource far beyond the end
    Write("far.exe", hostile);
    hostile = SmallNe();
    // The block's offset of 0x10 units now means 16 * 32768 = 524288, far past the file's end.
    PutAt(hostile, 0x80, {15}, 2); // units of 32 KB
    Write("shift.exe", hostile);
    hostile = SmallPe();
    // The high bit marks a subdirectory and 0x18 counts from the section's start at 0x200, which
    // leads back to 0x218. A walk that follows such entries without a depth limit would not end.
    PutAt(hostile, 0x218 + 20, {0x80000018}, 4); // a directory that names itself
    Write("loop.dll", hostile);
    hostile = SmallNe();
    PutAt(hostile, 0x100, {0x7FFF}, 2); // a block longer than its resource
    Write("long.exe", hostile);
    Write("text.txt", std::vector<BYTE>{'h', 'e', 'l', 'l', 'o'});
    // Adding 0x40 to this header offset in 32 bits wraps to 0x30, so a bounds check on the sum
    // alone would pass.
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
    // A buffer shorter than the block is still filled. VerQueryValue is given no buffer size, and
    // Translation is the last node Sample lays down, so the search has to get past all the others
    // without leaving the vector.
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
    // Five bytes hold four characters and the terminator; the result counts only the characters.
    EXPECT_EQ(VerLanguageName(0x0409, buffer, 5), 4u);
    EXPECT_STREQ(buffer, "U.S.");
}

} // namespace
