// Every control library as the host sees it: loaded on its own, with a dispatcher that stands for the
// host, and read as a file.
#include "abi/vbapi.h"
#include "resources/tool/version.h"
#include "tests/support/libraries.h"

#include "platform/census.h"

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::string& file) {
    Bytes bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// What a library file shows the world: its defined dynamic symbols, and one section's bytes.
struct ElfFile {
    Bytes bytes;

    template <class T>
    const T& At(std::size_t offset) const {
        // Reads the file's bytes in place, so the reference lives as long as the bytes do. An
        // offset past the end makes at() throw.
        return *reinterpret_cast<const T*>(&bytes.at(offset));
    }
    const Elf64_Shdr& Section(int index) const {
        const auto& header = At<Elf64_Ehdr>(0);
        return At<Elf64_Shdr>(header.e_shoff + index * header.e_shentsize);
    }
    const char* SectionName(const Elf64_Shdr& section) const {
        // A section header holds just the offset of its name; the text lies in the section that
        // e_shstrndx points to.
        const Elf64_Shdr& names = Section(At<Elf64_Ehdr>(0).e_shstrndx);
        return &At<char>(names.sh_offset + section.sh_name);
    }

    std::set<std::string> ExportedSymbols() const {
        std::set<std::string> names;
        for (int i = 0; i < At<Elf64_Ehdr>(0).e_shnum; ++i) {
            const Elf64_Shdr& symbols = Section(i);
            if (symbols.sh_type != SHT_DYNSYM) {
                continue;
            }
            // For a symbol table, sh_link is the index of the section with its names.
            const Elf64_Shdr& strings = Section(static_cast<int>(symbols.sh_link));
            for (std::size_t at = 0; at < symbols.sh_size; at += sizeof(Elf64_Sym)) {
                const auto& symbol = At<Elf64_Sym>(symbols.sh_offset + at);
                // Undefined symbols are what the library takes from others, and local ones cannot
                // be looked up from outside; neither counts as exported.
                if (symbol.st_shndx != SHN_UNDEF && ELF64_ST_BIND(symbol.st_info) != STB_LOCAL) {
                    names.insert(&At<char>(strings.sh_offset + symbol.st_name));
                }
            }
        }
        return names;
    }

    Bytes SectionBytes(const char* name) const {
        for (int i = 0; i < At<Elf64_Ehdr>(0).e_shnum; ++i) {
            const Elf64_Shdr& section = Section(i);
            if (std::strcmp(SectionName(section), name) == 0) {
                const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(section.sh_offset);
                return {start, start + static_cast<std::ptrdiff_t>(section.sh_size)};
            }
        }
        return {};
    }
};

// The name a library gives itself inside: its own with a capital, but for two.
std::string InternalName(const std::string& name) {
    if (name == "DUNSKEL2") {
        return "Sarnoquil";
    }
    if (name == "LOTHRIM2") {
        return "Pemrothal";
    }
    std::string internal = name;
    // The first letter stays as it is and digits pass unchanged, so ABC2 would give Abc2. The name
    // must not be empty.
    std::transform(internal.begin() + 1, internal.end(), internal.begin() + 1,
                   [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return internal;
}

struct Registration {
    int calls = 0;
    HINSTANCE module;
    const MODEL* model = nullptr;
    BOOL answer = 1;
};

// The host procedures are plain function pointers with no place for a context, so what they see is
// kept in a global that SetUp resets.
Registration registration;

BOOL RegisterModelForTest(HINSTANCE module, const MODEL* model) {
    ++registration.calls;
    registration.module = module;
    registration.model = model;
    return registration.answer;
}

// Stands for the host's single entry, which turns an operation number into a procedure.
// Registering a model is the one operation offered here; the others give null.
FARPROC DispatchForTest(int operation) {
    return operation == static_cast<int>(HostOp::RegisterModel)
               ? reinterpret_cast<FARPROC>(RegisterModelForTest)
               : nullptr;
}

class Entries : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        registration = {};
        SetHostDispatcher(DispatchForTest);
        // The dispatcher is in place before the library loads. RTLD_LOCAL matters because the
        // libraries export the same names, such as VBINITCC, which must not bind to those of
        // another library.
        library_ = dlopen(File().c_str(), RTLD_LAZY | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
    }

    void TearDown() override {
        // TearDown also runs after a failed load, and one test closes the library itself, so null
        // is possible. The dispatcher stays until the library is closed, and the census comes
        // last, so that what unloading releases does not count as a leak.
        if (library_ != nullptr) {
            dlclose(library_);
        }
        SetHostDispatcher(nullptr);
        EXPECT_TRUE(LiveObjects().empty()) << LiveObjects().front();
        EXPECT_TRUE(TakeMisuses().empty());
    }

    static std::string File() { return QUILLORY_CONTROL_DIRECTORY "/" + GetParam() + ".VBX"; }

    template <class Function>
    Function Entry(const char* name) const {
        // Gives null for a name the library does not export. The caller must name the right
        // signature, as the cast checks nothing.
        return reinterpret_cast<Function>(dlsym(library_, name));
    }

    const MODEL& Model() const {
        return *Entry<VBGETMODELINFO_PROC>("VBGETMODELINFO")(VB_VERSION)->models[0];
    }

    // The exported name of the model's control procedure.
    std::string ProcedureName() const {
        Dl_info info;
        return dladdr(reinterpret_cast<void*>(Model().ctlProc), &info) != 0 && info.dli_sname != nullptr
                   ? info.dli_sname
                   : "";
    }

    void* library_ = nullptr;
};

TEST_P(Entries, AnswerOneModelTheSameBeforeAndAfterRegistration) {
    const auto getModelInfo = Entry<VBGETMODELINFO_PROC>("VBGETMODELINFO");
    const auto initialize = Entry<VBINITCC_PROC>("VBINITCC");
    ASSERT_NE(getModelInfo, nullptr);
    ASSERT_NE(initialize, nullptr);

    const MODELINFO* before = getModelInfo(VB_VERSION);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->usVersion, VB_VERSION);
    ASSERT_NE(before->models[0], nullptr);
    // The list of models ends with null, so this says there is exactly one.
    EXPECT_EQ(before->models[1], nullptr);

    EXPECT_EQ(initialize(VB_VERSION, 0), 1);
    EXPECT_EQ(registration.calls, 1);
    EXPECT_TRUE(registration.module);
    EXPECT_EQ(registration.model, before->models[0]);
    // The same address again, not a fresh copy.
    EXPECT_EQ(getModelInfo(VB_VERSION), before);

    const MODEL& model = *before->models[0];
    EXPECT_EQ(model.usVersion, VB_VERSION);
    EXPECT_EQ(std::string(model.className).substr(0, 2), "Qy");
    EXPECT_STREQ(model.defaultName, model.className);
    EXPECT_EQ(model.idBmpPalette, 8000);
    EXPECT_NE(model.fl & MODEL_fLoadMsg, 0u);
}

TEST_P(Entries, AnswerARefusedRegistration) {
    registration.answer = 0;
    // The host's refusal is passed on as 0, after a single attempt.
    EXPECT_EQ(Entry<VBINITCC_PROC>("VBINITCC")(VB_VERSION, 1), 0);
    EXPECT_EQ(registration.calls, 1);
}

TEST_P(Entries, ExportOnlyTheEntriesAndTheirProcedure) {
    const std::string procedure = ProcedureName();
    // Without this check a name shorter than the suffix would make the subtraction wrap and substr
    // throw.
    ASSERT_GT(procedure.size(), 7u);
    EXPECT_EQ(procedure.substr(procedure.size() - 7), "CTLPROC");
    // The sets are compared whole, so one export too many fails just as a missing one does.
    const std::set<std::string> expected = {"VBINITCC", "VBGETMODELINFO", "VBTERMCC", "WEP", procedure};
    EXPECT_EQ(ElfFile{ReadFile(File())}.ExportedSymbols(), expected);

    // Called here without VBINITCC before them, and neither may register a model.
    Entry<VBTERMCC_PROC>("VBTERMCC")();
    EXPECT_EQ(Entry<int (*)(int)>("WEP")(0), 1);
    EXPECT_EQ(registration.calls, 0);
}

TEST_P(Entries, CarryTheirResourcesUntilUnload) {
    Entry<VBINITCC_PROC>("VBINITCC")(VB_VERSION, 0);
    const HINSTANCE module = registration.module;
    for (ResourceId toolbox : {8000, 8001, 8003, 8006}) {
        EXPECT_FALSE(FindResource(module, ResourceType::Bitmap, toolbox).empty()) << toolbox;
    }
    const std::set<ResourceId> unused = {104, 120, 121, 122, 123, 124, 125, 146, 147};
    // The check works both ways: a number in the set must be missing and the others must be there.
    // Of the 52 numbers 9 are unused, which leaves 43 bitmaps.
    for (ResourceId pattern = 103; pattern <= 154; ++pattern) {
        EXPECT_EQ(FindResource(module, ResourceType::Bitmap, pattern).empty(), unused.contains(pattern))
            << pattern;
    }

    // The version block, both as a resource and in the file's own section.
    const std::span<const BYTE> version = FindResource(module, ResourceType::Version, 1);
    const Bytes expected = resources::VersionBlock(GetParam(), InternalName(GetParam()));
    EXPECT_EQ(Bytes(version.begin(), version.end()), expected);
    EXPECT_EQ(ElfFile{ReadFile(File())}.SectionBytes(QUILLORY_VERSION_SECTION), expected);

    dlclose(library_);
    // Cleared so that TearDown does not close the library a second time. The module's handle then
    // serves just to ask for what must be gone.
    library_ = nullptr;
    EXPECT_TRUE(FindResource(module, ResourceType::Bitmap, 8000).empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, Entries, ::testing::ValuesIn(ControlLibraries()),
                         [](const ::testing::TestParamInfo<std::string>& library) { return library.param; });

} // namespace
