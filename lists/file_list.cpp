#include "lists/file_list.h"

#include "framework/owners.h"

namespace {

// ---- The hidden label -----------------------------------------------------------------------------

// The identifier the label would have had, moved on past every one that the parent's windows hold,
// so that what DlgDirList writes reaches the label alone.
WORD FreeIdentifier(HWND parent, HWND list) {
    auto id = static_cast<WORD>(GetDlgCtrlID(GetWindow(parent, GW_HWNDLAST)) + GetDlgCtrlID(list));
    while (id == 0 || GetDlgItem(parent, id)) {
        ++id;
    }
    return id;
}

} // namespace

HWND CreatePathStatic(HWND list) {
    const HWND parent = GetParent(list);
    const HWND label =
        CreateWindow("Static", "", WS_CHILD, 0, 0, 500, 10, parent, 0, ModuleInstance(), nullptr);
    if (label) {
        SetWindowWord(label, GWW_ID, FreeIdentifier(parent, list));
    }
    return label;
}

bool IsPathStaticOf(HWND label, HWND list) {
    return label && IsWindow(label) && GetParent(label) == GetParent(list);
}

std::string PathStaticText(HWND pathStatic) {
    if (!pathStatic) {
        return {};
    }
    // Whole, however deep the directory: OutValue and the labels publish what was listed.
    std::string text(static_cast<std::size_t>(std::max(GetWindowTextLength(pathStatic), 0)) + 1, '\0');
    text.resize(
        static_cast<std::size_t>(GetWindowText(pathStatic, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string FileItemShown(const std::string& item, BYTE mode, bool upper) {
    return CasedName(mode == kUserFilesMode ? UserItemShown(item) : item, upper);
}

void DrawFileTypeIcon(const DRAWITEMSTRUCT& item, BYTE mode, BYTE filesDisplay) {
    if (mode == kDirectoriesMode) {
        return;
    }
    const std::string text = ItemText(item.hwndItem, kListBoxMessages, static_cast<SHORT>(item.itemID));
    const std::optional<std::string> extension = ItemExtension(
        text.substr(0, std::min<std::size_t>(text.size(), 254)), mode == kFilesMode ? '.' : ';', 5);
    DrawLibraryPicture(item.hDC, FileTypePicture(extension ? extension->c_str() : nullptr, filesDisplay),
                       item.rcItem.left + 2, PictureTop(item.rcItem.top, item.rcItem.bottom));
}
