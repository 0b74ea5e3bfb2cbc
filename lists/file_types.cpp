#include "lists/file_types.h"

#include "framework/control.h"
#include "framework/owners.h"
#include "framework/strings.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

struct FileType {
    const char* extension;
    WORD picture;
};

// Searched in this order; the first equal entry wins.
constexpr FileType kFileTypeTable[] = {
    {"EXE", kPictureProgram},     {"COM", kPictureProgram},     {"PIF", kPictureProgram},
    {"BAT", kPictureProgram},     {"DBF", kPictureDatabase},    {"DBT", kPictureDatabase},
    {"MDB", kPictureDatabase},    {"LDB", kPictureDatabase},    {"MDA", kPictureDatabase},
    {"DAT", kPictureDatabase},    {"LST", kPictureDatabase},    {"NDX", kPictureDatabase},
    {"NTX", kPictureDatabase},    {"CDX", kPictureDatabase},    {"DB", kPictureDatabase},
    {"DB2", kPictureDatabase},    {"DB3", kPictureDatabase},    {"SQL", kPictureDatabase},
    {"FOX", kPictureDatabase},    {"CSV", kPictureDatabase},    {"XLS", kPictureSpreadsheet},
    {"XLT", kPictureSpreadsheet}, {"XLC", kPictureSpreadsheet}, {"XLW", kPictureSpreadsheet},
    {"WK1", kPictureSpreadsheet}, {"WK2", kPictureSpreadsheet}, {"WK3", kPictureSpreadsheet},
    {"WK4", kPictureSpreadsheet}, {"MP", kPictureSpreadsheet},  {"WKS", kPictureSpreadsheet},
    {"ZIP", kPictureArchive},     {"ARJ", kPictureArchive},     {"LZH", kPictureArchive},
    {"ARC", kPictureArchive},     {"ZOO", kPictureArchive},     {"BMP", kPicturePicture},
    {"GIF", kPicturePicture},     {"PCX", kPicturePicture},     {"DIB", kPicturePicture},
    {"IMG", kPicturePicture},     {"ICO", kPicturePicture},     {"CUR", kPicturePicture},
    {"TGA", kPicturePicture},     {"TIF", kPicturePicture},     {"RLE", kPicturePicture},
    {"JPG", kPicturePicture},     {"IMA", kPicturePicture},     {"LGO", kPicturePicture},
    {"FRA", kPicturePicture},     {"ING", kPicturePicture},     {"JAS", kPicturePicture},
    {"MSP", kPicturePicture},     {"MAC", kPicturePicture},     {"PIC", kPicturePicture},
    {"RAS", kPicturePicture},     {"WPG", kPicturePicture},     {"INL", kPicturePicture},
    {"IML", kPicturePicture},     {"IMZ", kPicturePicture},     {"ICA", kPicturePicture},
    {"ICL", kPicturePicture},     {"WMF", kPicturePicture},     {"DRW", kPicturePicture},
    {"AVI", kPicturePicture},     {"EPS", kPicturePicture},     {"PS", kPicturePicture},
    {"MCR", kPictureMacro},       {"SCR", kPictureMacro},       {"XLM", kPictureMacro},
    {"XLA", kPictureMacro},       {"DOT", kPictureMacro},       {"SC", kPictureMacro},
    {"PRO", kPictureMacro},       {"WAV", kPictureSound},       {"MOD", kPictureSound},
    {"MID", kPictureSound},       {"PLA", kPictureSound},       {"SND", kPictureSound},
    {"VOC", kPictureSound},       {"BAK", kPictureBackup},      {"OLD", kPictureBackup},
    {"TTF", kPictureFont},        {"FNT", kPictureFont},        {"FOT", kPictureFont},
    {"FON", kPictureFont},        {"PFB", kPictureFont},        {"PFA", kPictureFont},
    {"HLP", kPictureHelp},
};
static_assert(std::size(kFileTypeTable) == 88);

bool IsProgram(const char* extension) {
    for (const char* program : {"EXE", "COM", "PIF", "BAT"}) {
        if (lstrcmp(extension, program) == 0) {
            return true;
        }
    }
    return false;
}

// The File Manager's associations: a key of WIN.INI's [Extensions] with at least one character.
bool IsAssociated(const char* extension) {
    char value[2] = {};
    return GetProfileString("Extensions", extension, "", value, sizeof value) > 0;
}

} // namespace

WORD FileTypePicture(const char* extension, BYTE filesDisplay, WORD unmatched) {
    if (extension == nullptr) {
        return filesDisplay == kExtensiveMode       ? unmatched
               : filesDisplay == kCheckAssociations ? WORD{kPictureBlank}
                                                    : WORD{kPictureDocument};
    }
    std::string upper = extension;
    AnsiUpper(upper.data());
    switch (filesDisplay) {
    case kExtensiveMode:
        for (const FileType& type : kFileTypeTable) {
            if (lstrcmp(upper.c_str(), type.extension) == 0) {
                return type.picture;
            }
        }
        return IsAssociated(upper.c_str()) ? WORD{kPictureDocument} : unmatched;
    case kCheckAssociations:
        if (IsProgram(upper.c_str())) {
            return kPictureProgram;
        }
        return IsAssociated(upper.c_str()) ? kPictureDocument : kPictureBlank;
    default:
        return IsProgram(upper.c_str()) ? kPictureProgram : kPictureDocument;
    }
}

std::optional<std::string> ItemExtension(const std::string& item, char separator, std::size_t limit) {
    const char separators[] = {separator, '\0'};
    std::vector<char> field(item.size() + 1);
    GetListItemSep(field, item.c_str(), separators, 2);
    std::string extension(field.data());
    if (extension.size() > limit) {
        return std::nullopt;
    }
    return extension;
}

std::string CasedName(std::string name, bool upper) {
    if (upper) {
        AnsiUpper(name.data());
    } else {
        AnsiLower(name.data());
    }
    return name;
}

std::string UserItemShown(const std::string& item) {
    if (CountChar(item.c_str(), ';') != 1) {
        return item;
    }
    std::vector<char> field(item.size() + 1);
    GetListItemSep(field, item.c_str(), ";", 1);
    return field.data();
}

WORD DriveIconPicture(char kind) {
    switch (kind) {
    case '2':
        return kPictureFloppy;
    case '3':
        return kPictureHardDisk;
    case '4':
        return kPictureMemory;
    case '5':
        return kPictureCdRom;
    case '6':
        return kPictureNetwork;
    default:
        return kPictureOpenFolder;
    }
}

WORD DriveKindPicture(SHORT kind) {
    switch (kind) {
    case 2:
        return kPictureHardDisk;
    case 3:
        return kPictureNetwork;
    case 4:
        return kPictureCdRom;
    case 6:
        return kPictureMemory;
    default:
        return kPictureFloppy;
    }
}

namespace {

template <class Top>
void DrawPictureAt(HDC dc, WORD id, int x, Top top) {
    const Bitmap picture(LoadBitmap(ModuleInstance(), MAKEINTRESOURCE(id)));
    BITMAP size;
    if (!picture || GetObject(picture.get(), sizeof size, &size) == 0) {
        return;
    }
    DrawTransparentBitmap(dc, picture.get(), x, top(size.bmHeight), size.bmWidth, size.bmHeight,
                          TransparentKeyColor, true);
}

} // namespace

void DrawLibraryPicture(HDC dc, WORD id, int x, int y) {
    DrawPictureAt(dc, id, x, [y](int) { return y; });
}

void DrawLibraryPictureCentred(HDC dc, WORD id, int x, int top, int height) {
    DrawPictureAt(dc, id, x, [=](int pictureHeight) { return top + height / 2 - pictureHeight / 2; });
}
