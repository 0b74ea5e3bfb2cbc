#include "lists/directory_tree.h"

#include "framework/patterns.h"
#include "framework/strings.h"
#include "lists/drive_kinds.h"
#include "lists/file_types.h"
#include "platform/dos.h"

#include <cstdio>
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

std::string RootEntry(char letter, const std::string& drive) {
    const SHORT kind = DriveIconCode(static_cast<SHORT>(AnsiUpperChar(letter) - 'A'));
    char number[16];
    std::snprintf(number, sizeof number, "%.01i%.02i", kind, 0);
    return number + drive;
}

std::string Entry(char kind, int depth, const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%c%.02i", kind, depth);
    return number + name;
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

void DrawDirTreeItem(HCTL control, const DRAWITEMSTRUCT& item, COLORREF colour, int text3D) {
    char text[250] = {};
    const LRESULT length = VBSuperControlProc(control, LB_GETTEXTLEN, static_cast<WPARAM>(item.itemID), 0);
    if (length <= 0 || length >= static_cast<LRESULT>(sizeof text)) {
        return;
    }
    if (VBSuperControlProc(control, LB_GETTEXT, static_cast<WPARAM>(item.itemID), ToLParam(text)) <= 0 ||
        lstrlen(text) < 3) {
        return;
    }
    const RECT& area = item.rcItem;
    const auto index = static_cast<int>(static_cast<SHORT>(item.itemID));
    int indent = 0;
    int pictureX = 0;
    int textX = 0;
    WORD picture = kPictureFolder;
    if (text[0] == '1') {
        indent = ((text[1] - '0') * 10 + (text[2] - '0') + 1) * 4;
        pictureX = area.left + indent;
        textX = area.left + indent + 21;
    } else {
        indent = index * 4;
        picture = index > 0 ? WORD{kPictureOpenFolder} : DriveIconPicture(text[0]);
        pictureX = area.left + indent + 3;
        textX = area.left + indent + 24;
    }
    DrawLibraryPicture(item.hDC, picture, pictureX, PictureTop(area.top, area.bottom));
    const std::string name = ToAnsi(text + 3);
    DrawTextLine3D(item.hDC, textX, area.top + 1, area.right - area.left - indent - 24,
                   area.bottom - area.top - 2, (item.itemState & ODS_SELECTED) ? kEffectPlain : text3D,
                   colour, kAlignLeft, name.c_str());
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
