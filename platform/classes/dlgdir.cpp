// Directory listings into a dialog's list box or combo box.
#include "platform/classes.h"
#include "platform/dos.h"
#include "platform/kernel.h"
#include "platform/user.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kDrives = 26;
constexpr BYTE kKindsOfFile =
    DOS_ATTRIBUTE_READONLY | DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM | DOS_ATTRIBUTE_ARCHIVE;

std::string Lower(std::string text) {
    AnsiLower(text.data());
    return text;
}

bool HasWildcards(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

// Goes to the drive and directory that the path names and answers the pattern left of it.
bool Enter(const std::string& path, std::string* pattern) {
    std::string rest = path;
    if (rest.size() >= 2 && rest[1] == ':') {
        int drive = AnsiUpperChar(rest[0]) - 'A' + 1;
        if (drive < 1 || drive > kDrives || !DosSetDrive(drive)) {
            return false;
        }
        rest.erase(0, 2);
    }
    std::size_t slash = rest.find_last_of('\\');
    if (slash != std::string::npos) {
        std::string directory = slash == 0 ? "\\" : rest.substr(0, slash);
        if (!DosChangeDirectory(directory.c_str())) {
            return false;
        }
        rest.erase(0, slash + 1);
    }
    // A last part without wildcards may itself be a directory: then its files are meant.
    if (!rest.empty() && !HasWildcards(rest) && DosChangeDirectory(rest.c_str())) {
        rest.clear();
    }
    *pattern = rest.empty() ? "*.*" : rest;
    return true;
}

// A path that names no directory leaves the current drive as it was.
bool EnterDirectory(const std::string& path, std::string* pattern) {
    int drive = DosGetDrive();
    if (Enter(path, pattern)) {
        return true;
    }
    DosSetDrive(drive);
    return false;
}

bool Wanted(const DosFoundFile& file, UINT attributes) {
    if (file.attributes & DOS_ATTRIBUTE_DIRECTORY) {
        return (attributes & DDL_DIRECTORY) && std::strcmp(file.name, ".") != 0;
    }
    BYTE kinds = static_cast<BYTE>(attributes) & kKindsOfFile;
    if (file.attributes & kinds) {
        return true;
    }
    // Unless only the kinds asked for are wanted, the plain read-write files come as well.
    bool hiddenOrSystem = file.attributes & (DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM);
    return !(attributes & DDL_EXCLUSIVE) && !hiddenOrSystem;
}

// What the list shows, in the order it is added.
std::vector<std::string> Entries(const std::string& pattern, UINT attributes) {
    std::vector<std::string> entries;
    BYTE search = (attributes & DDL_DIRECTORY ? DOS_ATTRIBUTE_DIRECTORY : 0) |
                  (attributes & (DOS_ATTRIBUTE_HIDDEN | DOS_ATTRIBUTE_SYSTEM));
    bool files = !(attributes & DDL_EXCLUSIVE) || (attributes & (kKindsOfFile | DDL_DIRECTORY));
    if (files) {
        for (const DosFoundFile& file : DosListDirectory(pattern.c_str(), search)) {
            if (!Wanted(file, attributes)) {
                continue;
            }
            std::string name = Lower(file.name);
            entries.push_back(file.attributes & DOS_ATTRIBUTE_DIRECTORY ? "[" + name + "]" : name);
        }
    }
    if (attributes & DDL_DRIVES) {
        for (int drive = 0; drive < kDrives; ++drive) {
            if (GetDriveType(drive) != 0) {
                entries.push_back(std::string("[-") + static_cast<char>('a' + drive) + "-]");
            }
        }
    }
    return entries;
}

bool ListInto(HWND dialog, char* path, int controlId, int staticId, UINT attributes, UINT reset, UINT add) {
    std::string pattern;
    if (!EnterDirectory(path ? path : "", &pattern)) {
        return false;
    }
    // The pattern alone is left for the caller's next listing, where it fits in what the path took.
    if (path && pattern.size() <= std::strlen(path)) {
        lstrcpy(path, pattern.c_str());
    }
    if (controlId != 0) {
        HWND control = GetDlgItem(dialog, controlId);
        if (control) {
            SendMessage(control, reset, 0, 0);
            for (const std::string& entry : Entries(pattern, attributes)) {
                SendMessage(control, add, 0, ToLParam(entry.c_str()));
            }
        }
    }
    if (staticId != 0) {
        char directory[260];
        if (DosGetCurrentDirectory(0, directory, sizeof directory)) {
            SetDlgItemText(dialog, staticId, AnsiLower(directory));
        }
    }
    return true;
}

} // namespace

bool DlgDirList(HWND dialog, char* path, int listBoxId, int staticId, UINT attributes) {
    return ListInto(dialog, path, listBoxId, staticId, attributes, LB_RESETCONTENT, LB_ADDSTRING);
}

bool DlgDirListComboBox(HWND dialog, char* path, int comboBoxId, int staticId, UINT attributes) {
    return ListInto(dialog, path, comboBoxId, staticId, attributes, CB_RESETCONTENT, CB_ADDSTRING);
}
