// The platform's own libraries, found by name. A loaded library is a module with a count of loads.
#include "platform/internal/library.h"
#include "platform/census.h"
#include "platform/kernel.h"

#include <string>
#include <vector>

namespace {

// What LoadLibrary answers for a library that is not there.
constexpr WORD kFileNotFound = 2;

struct Library {
    std::string name; // upper case, with its extension
    std::span<const LibraryEntry> entries;
    bool available = true;
    HINSTANCE module;
    int loads = 0;
};

std::vector<Library>& Libraries() {
    // Built at first use, because libraries are added from static initializers in other files,
    // whose order is not fixed.
    static std::vector<Library> libraries;
    return libraries;
}

Tally& Loads() {
    static Tally loads("library load");
    return loads;
}

// "c:\windows\system\shell" names SHELL.DLL.
std::string CanonicalName(const char* name) {
    std::string canonical(name);
    // The directory goes first, so that a dot in a folder's name is not taken for an extension.
    if (const std::size_t slash = canonical.find_last_of("\\/:"); slash != std::string::npos) {
        canonical.erase(0, slash + 1);
    }
    AnsiUpper(canonical.data());
    if (canonical.find('.') == std::string::npos) {
        canonical += ".DLL";
    }
    return canonical;
}

Library* FindByName(const char* name) {
    const std::string canonical = CanonicalName(name);
    for (Library& library : Libraries()) {
        // Both names are in canonical form, so a plain comparison ignores case, directory and a
        // left-out ".DLL". The pointer answered holds only until another library is added.
        if (library.name == canonical) {
            return &library;
        }
    }
    return nullptr;
}

Library* FindLoaded(HINSTANCE module) {
    for (Library& library : Libraries()) {
        // A library that is not loaded has a zero module; without the first test, a zero handle
        // would match it.
        if (module && library.module == module) {
            return &library;
        }
    }
    return nullptr;
}

} // namespace

bool AddBuiltinLibrary(const char* name, std::span<const LibraryEntry> entries) {
    if (name == nullptr || FindByName(name) != nullptr) {
        return false;
    }
    Libraries().push_back(Library{CanonicalName(name), entries});
    return true;
}

void SetBuiltinLibraryAvailable(const char* name, bool available) {
    if (Library* library = name == nullptr ? nullptr : FindByName(name)) {
        // Only later calls of LoadLibrary are refused; a library already loaded keeps its module
        // and its procedures.
        library->available = available;
    }
}

HINSTANCE LoadLibrary(const char* name) {
    Library* library = name == nullptr ? nullptr : FindByName(name);
    if (library == nullptr || !library->available) {
        // The error travels as a handle. It cannot be mistaken for a module, since the handle
        // table begins at 0x100.
        return HINSTANCE{kFileNotFound};
    }
    if (library->loads == 0) {
        // The first load makes the module, with no resources, just to have a handle. Further loads
        // answer the same handle and raise the count.
        library->module = RegisterModule({});
        if (!library->module) {
            return HINSTANCE{kFileNotFound};
        }
    }
    ++library->loads;
    Loads().Add();
    return library->module;
}

void FreeLibrary(HINSTANCE module) {
    Library* library = FindLoaded(module);
    if (library == nullptr || library->loads == 0) {
        ReportMisuse("library load", "freed a library that is not loaded");
        return;
    }
    Loads().Remove();
    // Each load needs its own free. The last one clears the module too, so that FindLoaded no
    // longer finds the old handle.
    if (--library->loads == 0) {
        UnregisterModule(library->module);
        library->module = {};
    }
}

FARPROC GetProcAddress(HINSTANCE module, const char* name) {
    const Library* library = FindLoaded(module);
    if (library == nullptr || name == nullptr) {
        return nullptr;
    }
    const bool byOrdinal = IS_INTRESOURCE(name);
    const auto ordinal = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
    for (const LibraryEntry& entry : library->entries) {
        // An ordinal is a number in a pointer's place and must not be read as text, so lstrcmpi is
        // reached only for real names.
        if (byOrdinal ? entry.ordinal == ordinal : lstrcmpi(entry.name, name) == 0) {
            return entry.procedure;
        }
    }
    return nullptr;
}
