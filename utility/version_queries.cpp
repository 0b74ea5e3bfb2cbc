/*
 * Answers questions about a file's version resource as text, as a whole number or as a float. Each
 * of the three Get functions builds a VersionBlock on its stack, which loads the whole resource
 * and copies out its fixed part. Answers from the fixed part need only that copy. Strings and the
 * language first need a translation picked by ChooseTranslation, whose key then leads to the
 * string entries. Pointers found by these lookups point into the locked block, so results are
 * copied out before it goes out of scope.
 */
#include "utility/version_queries.h"

#include "platform/kernel.h"
#include "platform/ver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr DWORD kUsEnglishAnsi = 0x040904E4;
constexpr DWORD kUsEnglishNeutral = 0x04090000;
constexpr std::size_t kLongestText = 1023;
constexpr UINT kLanguageNameSize = 64;

// A file's version block in a locked global block, freed with it.
class VersionBlock {
public:
    // Ends in one of three states: absent when the size is zero, which covers a null name and any
    // failure to get a size; valid when everything was read; neither when allocation, locking,
    // reading or the root query fails.
    explicit VersionBlock(const char* fileName) {
        DWORD handle = 0;
        const DWORD size = fileName == nullptr ? 0 : GetFileVersionInfoSize(fileName, &handle);
        if (size == 0) {
            absent_ = true;
            return;
        }
        memory_ = GlobalAlloc(GMEM_MOVEABLE, size);
        data_ = memory_ ? GlobalLock(memory_) : nullptr;
        void* value = nullptr;
        UINT length = 0;
        if (data_ == nullptr || !GetFileVersionInfo(fileName, 0, size, data_) ||
            !VerQueryValue(data_, "\\", &value, &length) || length < sizeof fixed_) {
            return;
        }
        // The root value lies inside the block, and the length check above ensures the copy does
        // not read past a short one.
        std::memcpy(&fixed_, value, sizeof fixed_);
        valid_ = true;
    }
    ~VersionBlock() {
        if (memory_) {
            if (data_ != nullptr) {
                GlobalUnlock(memory_);
            }
            GlobalFree(memory_);
        }
    }
    // A copy would unlock and free the same global block a second time.
    VersionBlock(const VersionBlock&) = delete;
    VersionBlock& operator=(const VersionBlock&) = delete;

    bool Valid() const { return valid_; }
    // The file has no version resource at all, rather than one that could not be read.
    bool Absent() const { return absent_; }
    const void* Data() const { return data_; }
    const VS_FIXEDFILEINFO& Fixed() const { return fixed_; }

private:
    HGLOBAL memory_;
    void* data_ = nullptr;
    VS_FIXEDFILEINFO fixed_{};
    bool valid_ = false;
    bool absent_ = false;
};

// The translation whose strings are shown: US English first, then the first that the block lists.
bool ChooseTranslation(const void* block, DWORD* translation) {
    // InternalName serves as the probe: a block that has US English strings but lacks that entry
    // falls through to its own translation list.
    for (DWORD preferred : {kUsEnglishAnsi, kUsEnglishNeutral}) {
        if (ProbeTranslation(preferred, "InternalName", block) != nullptr) {
            *translation = preferred;
            return true;
        }
    }
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValue(block, "\\VarFileInfo\\Translation", &value, &size) || size < 4) {
        return false;
    }
    const auto* words = static_cast<const BYTE*>(value);
    // Each word is stored low byte first. Bytes 09 04 E4 04 give language 0x0409 and code page
    // 0x04E4, joined as 0x040904E4, the same layout as the preferred constants.
    const DWORD language = words[0] | words[1] << 8;
    const DWORD codePage = words[2] | words[3] << 8;
    *translation = language << 16 | codePage;
    return true;
}

// Version and LanguageName have no string entry and give null, so GetVersionText must deal with
// both before it calls this.
const char* EntryName(VersionText property) {
    switch (property) {
    case VersionText::InternalName:
        return "InternalName";
    case VersionText::FileName:
        return "OriginalFilename";
    case VersionText::Company:
        return "CompanyName";
    case VersionText::Comment:
        return "Comments";
    case VersionText::ProductName:
        return "ProductName";
    case VersionText::FileDescription:
        return "FileDescription";
    case VersionText::Copyright:
        return "LegalCopyright";
    case VersionText::Trademarks:
        return "LegalTrademarks";
    default:
        return nullptr;
    }
}

// The four 16-bit words of the file version, unsigned, joined by a separator.
std::string VersionWords(const VS_FIXEDFILEINFO& fixed, const char* separator) {
    char text[64];
    std::snprintf(text, sizeof text, "%u%s%u%s%u%s%u", fixed.dwFileVersionMS >> 16, separator,
                  fixed.dwFileVersionMS & 0xFFFF, separator, fixed.dwFileVersionLS >> 16, separator,
                  fixed.dwFileVersionLS & 0xFFFF);
    return text;
}

} // namespace

const char* ProbeTranslation(DWORD translation, const char* entry, const void* block) {
    char path[54];
    // The key is always eight hex digits, zeros included, as in
    // \StringFileInfo\04090000\InternalName. The buffer leaves room for an entry name of 28
    // characters.
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%08lX\\%s", static_cast<unsigned long>(translation),
                  entry);
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValue(block, path, &value, &size)) {
        return nullptr;
    }
    // Within the block's own length, whatever the text says of its end.
    const auto* text = static_cast<const char*>(value);
    // The result points into the caller's block and lives no longer than it does. A value with no
    // NUL within its size counts as missing.
    return std::memchr(text, '\0', size) != nullptr ? text : nullptr;
}

void QueryVersionString(std::string* out, DWORD translation, const char* entry, const void* block) {
    const char* text = ProbeTranslation(translation, entry, block);
    *out = text == nullptr ? "" : std::string(text).substr(0, kLongestText);
}

bool GetVersionText(VersionText property, std::string* out, const char* fileName) {
    out->clear();
    const VersionBlock block(fileName);
    // A file with no version resource is a success with empty text; one whose resource could not
    // be read is a failure.
    if (!block.Valid()) {
        return block.Absent();
    }
    if (property == VersionText::Version) {
        *out = VersionWords(block.Fixed(), ".");
        return true;
    }
    DWORD translation = 0;
    if (!ChooseTranslation(block.Data(), &translation)) {
        return false;
    }
    if (property == VersionText::LanguageName) {
        char name[kLanguageNameSize];
        // The language is the translation's high word; the code page plays no part.
        VerLanguageName(translation >> 16, name, sizeof name);
        *out = name;
        return true;
    }
    // An entry missing from the chosen translation leaves the text empty, and the call still
    // succeeds.
    QueryVersionString(out, translation, EntryName(property), block.Data());
    return true;
}

LONG GetVersionValue(VersionValue property, const char* fileName) {
    const VersionBlock block(fileName);
    if (!block.Valid()) {
        return 0;
    }
    const DWORD flags = block.Fixed().dwFileFlags;
    switch (property) {
    case VersionValue::Debug:
        // Flags answer -1 for true, as Basic does.
        return (flags & VS_FF_DEBUG) != 0 ? -1 : 0;
    case VersionValue::Beta:
        return (flags & VS_FF_PRERELEASE) != 0 ? -1 : 0;
    case VersionValue::Patched:
        return (flags & VS_FF_PATCHED) != 0 ? -1 : 0;
    case VersionValue::ModuleType:
        switch (block.Fixed().dwFileType) {
        case VFT_APP:
            return 0;
        case VFT_DLL:
            return 1;
        case VFT_DRV:
            return 2;
        case VFT_VXD:
            return 3;
        case VFT_FONT:
            return 4;
        case VFT_STATIC_LIB:
            return 5;
        default:
            return 6;
        }
    case VersionValue::LanguageCode: {
        DWORD translation = 0;
        // 0x040904E4 gives 0x0409, which is 1033; without a translation the answer is 0.
        return ChooseTranslation(block.Data(), &translation) ? static_cast<LONG>(translation >> 16) : 0;
    }
    }
    return 0;
}

float GetVersionNumber(const char* fileName) {
    const VersionBlock block(fileName);
    if (!block.Valid()) {
        return 0;
    }
    // At most twenty digits: far within a float's range.
    return static_cast<float>(std::atof(VersionWords(block.Fixed(), "").c_str()));
}
