#include "lists/directory_tree.h"

#include "framework/patterns.h"
#include "framework/strings.h"
#include "lists/drive_kinds.h"
#include "lists/file_types.h"
#include "lists/picture_items.h"
#include "platform/dos.h"

#include <vector>

namespace {

std::string Component(const std::string& path, int n) {
    std::vector<char> field(path.size() + 1);
    GetListItemSep(field, path.c_str(), "\\", n);
    return field.data();
}

bool IsDirectory(const std::string& path) {
    DosFileStatus status;
    return DosGetFileStatus(path.c_str(), &status) && status.directory;
}

// An entry's depth is two characters, "%.02i" up to 99; past it the tens count on beyond '9' (':' is
// 10), so that every entry keeps its name from its fourth character at any depth.
std::string Entry(char kind, int depth, const std::string& name) {
    const char prefix[] = {kind, static_cast<char>('0' + depth / 10), static_cast<char>('0' + depth % 10)};
    return std::string(prefix, sizeof prefix) + name;
}

int EntryDepth(const char* entry) {
    return (static_cast<unsigned char>(entry[1]) - '0') * 10 + (static_cast<unsigned char>(entry[2]) - '0');
}

std::string RootEntry(char letter, const std::string& drive) {
    const SHORT kind = DriveIconCode(static_cast<SHORT>(AnsiUpperChar(letter) - 'A'));
    return Entry(static_cast<char>('0' + kind), 0, drive);
}

void Insert(HCTL control, int at, const std::string& entry) {
    VBSuperControlProc(control, LB_INSERTSTRING, static_cast<WPARAM>(at), ToLParam(entry.c_str()));
}

// The pattern the walks go down: a path without "\" is its drive's current directory. False, with the
// drive's root entry in the list, when that cannot be read.
bool TreePattern(HCTL control, const char* path, bool upper, std::string* pattern, int* depth) {
    std::string buffer = path;
    if (CountChar(buffer.c_str(), '\\') == 0) {
        AnsiUpper(buffer.data());
        DosSetDrive(static_cast<unsigned char>(buffer[0]) - 64); // "*.*" names no drive and keeps it
        char current[260];
        if (!DosGetCurrentDirectory(0, current, sizeof current)) {
            Insert(control, 0, RootEntry(buffer[0], std::string(1, buffer[0]) + ":"));
            return false;
        }
        buffer = current;
    }
    buffer += buffer.back() == '\\' ? "*.*" : "\\*.*";
    *depth = CountChar(buffer.c_str(), '\\');
    *pattern = CasedName(buffer, upper);
    return true;
}

// Names as DOS gives them, in the OEM set; shown in the ANSI one.
std::string ToAnsi(const std::string& oem) {
    std::string ansi(oem.size() + 1, '\0');
    OemToAnsi(oem.c_str(), ansi.data());
    ansi.resize(oem.size());
    return ansi;
}

} // namespace

void FillDirTree(HCTL control, const char* path, bool upper, HWND pathStatic) {
    if (path == nullptr || lstrlen(path) < 2) {
        return;
    }
    std::string pattern;
    int depth = 0;
    if (!TreePattern(control, path, upper, &pattern, &depth)) {
        return;
    }

    // First the listed directory and its subdirectories, unless a component is no directory.
    std::string walked;
    bool listed = true;
    int i = 0;
    for (; i < depth; ++i) {
        const std::string component = Component(pattern, i + 1);
        if (component.empty() || lstrcmpi(component.c_str(), pattern.c_str()) == 0) {
            break;
        }
        walked += component;
        if (i > 0 && !IsDirectory(walked)) {
            listed = false;
            break;
        }
        walked += "\\";
    }
    if (listed) {
        SetWindowText(pathStatic, pattern.substr(0, pattern.size() - 3).c_str());
        for (const DosFoundFile& found : DosListDirectory(pattern.c_str(), DOS_ATTRIBUTE_DIRECTORY)) {
            if ((found.attributes & DOS_ATTRIBUTE_DIRECTORY) && found.name[0] != '.') {
                const std::string entry = Entry('1', i, CasedName(found.name, upper));
                VBSuperControlProc(control, LB_ADDSTRING, 0, ToLParam(entry.c_str()));
            }
        }
    }

    // Then the drive and the ancestors above them, at fixed places whatever the sorting.
    if (!TreePattern(control, path, upper, &pattern, &depth)) {
        return;
    }
    walked.clear();
    for (i = 0; i < depth; ++i) {
        const std::string component = Component(pattern, i + 1);
        if (component.empty() || lstrcmpi(component.c_str(), pattern.c_str()) == 0) {
            break;
        }
        walked += component;
        if (i == 0) {
            Insert(control, 0, RootEntry(component[0], component));
        } else if (!IsDirectory(walked)) {
            return;
        } else {
            Insert(control, i, Entry('0', i, component));
        }
        walked += "\\";
    }
    if (i > 0) {
        VBSuperControlProc(control, LB_SETCURSEL, static_cast<WPARAM>(i - 1), 0);
    }
}

namespace {

// Where an entry's picture and name stand from the item's left: the root and the ancestors one step
// in per list position, the subdirectories one past the depth they carry.
struct EntryPlace {
    int indent = 0;
    int picture = 0;
    int name = 0;
};

EntryPlace PlaceOf(const char* entry, int index) {
    if (entry[0] == '1') {
        const int indent = (EntryDepth(entry) + 1) * 4;
        return {indent, indent, indent + 21};
    }
    const int indent = index * 4;
    return {indent, indent + 3, indent + 24};
}

// An entry's text when it is one: the kind, two characters of depth and a name.
bool FetchEntry(HCTL control, UINT itemID, char (&text)[250]) {
    const LRESULT length = VBSuperControlProc(control, LB_GETTEXTLEN, static_cast<WPARAM>(itemID), 0);
    if (length <= 0 || length >= static_cast<LRESULT>(sizeof text)) {
        return false;
    }
    return VBSuperControlProc(control, LB_GETTEXT, static_cast<WPARAM>(itemID), ToLParam(text)) > 0 &&
           lstrlen(text) >= 3;
}

} // namespace

void DrawDirTreeItem(HCTL control, const DRAWITEMSTRUCT& item, COLORREF colour, int text3D) {
    char text[250] = {};
    if (!FetchEntry(control, item.itemID, text)) {
        return;
    }
    const RECT& area = item.rcItem;
    const auto index = static_cast<int>(static_cast<SHORT>(item.itemID));
    const EntryPlace place = PlaceOf(text, index);
    const WORD picture = text[0] == '1' ? WORD{kPictureFolder}
                         : index > 0    ? WORD{kPictureOpenFolder}
                                        : DriveIconPicture(text[0]);
    DrawLibraryPicture(item.hDC, picture, area.left + place.picture, PictureTop(area.top, area.bottom));
    const std::string name = ToAnsi(text + 3);
    DrawTextLine3D(item.hDC, area.left + place.name, area.top + 1, area.right - area.left - place.indent - 24,
                   area.bottom - area.top - 2, (item.itemState & ODS_SELECTED) ? kEffectPlain : text3D,
                   colour, kAlignLeft, name.c_str());
}

void WidenDirTreeExtent(HCTL control, const DRAWITEMSTRUCT& item) {
    char text[250] = {};
    if (!FetchEntry(control, item.itemID, text)) {
        return;
    }
    const std::string name = ToAnsi(text + 3);
    const int width = GetTextExtent(item.hDC, name.c_str(), static_cast<int>(name.size())).cx;
    WidenListExtent(control, item.rcItem, PlaceOf(text, static_cast<SHORT>(item.itemID)).name, width);
}

std::string DirTreePath(HCTL control) {
    const auto current =
        static_cast<int>(static_cast<SHORT>(VBSuperControlProc(control, LB_GETCURSEL, 0, 0)));
    std::string path;
    for (int i = 0; i <= current; ++i) {
        const LRESULT length = VBSuperControlProc(control, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length <= 3) {
            continue;
        }
        std::string entry(static_cast<std::size_t>(length) + 1, '\0');
        VBSuperControlProc(control, LB_GETTEXT, static_cast<WPARAM>(i), ToLParam(entry.data()));
        entry.resize(static_cast<std::size_t>(length));
        if (entry[0] == '1' && i != current) {
            continue;
        }
        path += entry.substr(3);
        if (i != current || current == 0) {
            path += "\\";
        }
    }
    return path;
}
