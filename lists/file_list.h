// What the file list and the tabbed file list share: the three modes, the hidden label that learns the
// listed directory, its publishing to OutValue and the labels, the listing (Directories mode through
// the directory tree), the recreation of the window and the events. Each works on either record, whose
// fields bear the same names.
#pragma once

#include "lists/directory_tree.h"
#include "lists/file_types.h"
#include "lists/picture_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

// What the list holds (DataType).
enum FileListMode : BYTE { kFilesMode = 0, kDirectoriesMode = 1, kUserFilesMode = 2 };

inline constexpr char kFileListModeTexts[] = "0 - Files\0"
                                             "1 - Directories\0"
                                             "2 - User files\0";

// Where the properties that these read and set sit in the control's list.
struct FileListPositions {
    WORD inValue, outValue;
    // ItemHeight and the style properties: set at run time, they make the window again.
    std::array<WORD, 6> remaking;
};

constexpr DWORD kFileListWindowStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER | WS_VSCROLL |
                                       LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_USETABSTOPS;

// Files mode lists read-only, hidden, system and archive files, and nothing else.
constexpr UINT kListedFiles = DDL_EXCLUSIVE | DDL_ARCHIVE | DDL_SYSTEM | DDL_HIDDEN | DDL_READONLY;

// The longest text that the handlers read of an item.
constexpr std::size_t kFileItemText = 249;
// The scroll range holds an item's text as if it started this far in, past its picture.
constexpr int kExtentMargin = 20;

// ---- The hidden label -----------------------------------------------------------------------------

// A never visible "Static" on the list's parent, with an identifier that no other window there has.
HWND CreatePathStatic(HWND list);
// Whether label is the one that the list's window made: it lives, beside the list.
bool IsPathStaticOf(HWND label, HWND list);
// Its text, or the empty text without one.
std::string PathStaticText(HWND pathStatic);

// ---- Items ----------------------------------------------------------------------------------------

// The text an item shows: a program's item with exactly one ";" shows its first field.
std::string FileItemShown(const std::string& item, BYTE mode, bool upper);
// A file item's picture at the item's left, by its extension.
void DrawFileTypeIcon(const DRAWITEMSTRUCT& item, BYTE mode, BYTE filesDisplay);

// ---- Handlers -------------------------------------------------------------------------------------

// AddItem and RemoveItem belong to the program's mode; elsewhere the host has them.
template <class Record>
LRESULT OnFileListMethod(HCTL control, HWND window, WPARAM method, LPARAM arguments) {
    const bool itemMethod = method == METH_ADDITEM || method == METH_REMOVEITEM;
    if (itemMethod && Deref<Record>(control)->dataType != kUserFilesMode) {
        return VBDefControlProc(control, window, VBM_METHOD, method, arguments);
    }
    return ItemMethod(control, window, kListBoxMessages, method, arguments);
}

// Lists path in the record's mode, into an emptied list.
template <class Record>
void ListByMode(HCTL control, HWND window, std::string path) {
    const Record* record = Deref<Record>(control);
    const BYTE mode = record->dataType;
    const bool upper = record->upperCase != 0;
    const HWND pathStatic = record->pathStatic;
    if (path.empty()) {
        path = "*.*";
    }
    if (mode == kFilesMode) {
        DlgDirList(GetParent(window), path.data(), GetDlgCtrlID(window),
                   pathStatic ? GetDlgCtrlID(pathStatic) : 0, kListedFiles);
    } else if (mode == kDirectoriesMode) {
        FillDirTree(control, path.c_str(), upper, pathStatic);
    }
}

// The listed directory goes to the labels named by StaticID and StaticHwnd, and to OutValue.
template <class Record>
void PublishDirectory(HCTL control, HWND window, const FileListPositions& at) {
    const Record* record = Deref<Record>(control);
    const std::string text = PathStaticText(record->pathStatic);
    const SHORT staticId = record->staticID;
    const HWND staticHwnd{record->staticHwnd};
    const HWND parent = GetParent(window);
    if (staticId != 0 && IsWindow(GetDlgItem(parent, staticId))) {
        SetDlgItemText(parent, staticId, text.c_str());
    }
    if (staticHwnd && IsWindow(staticHwnd)) {
        SetDlgItemText(parent, GetDlgCtrlID(staticHwnd), text.c_str());
    }
    VBSetControlProperty(control, at.outValue, ToLParam(text.c_str()));
}

// VBM_CREATED outside the program's mode: the hidden label, the first listing, the publishing.
template <class Record>
void ListAtCreation(HCTL control, HWND window, const FileListPositions& at) {
    if (Deref<Record>(control)->dataType == kUserFilesMode) {
        return;
    }
    const std::string path = HszText(Deref<Record>(control)->inValue);
    // One label a list: a window made again takes the one its record holds.
    if (!IsPathStaticOf(Deref<Record>(control)->pathStatic, window)) {
        const HWND pathStatic = CreatePathStatic(window);
        Deref<Record>(control)->pathStatic = pathStatic;
    }
    ListByMode<Record>(control, window, path);
    if (IsDesignTime()) {
        InvalidateRect(window, nullptr, true);
    }
    PublishDirectory<Record>(control, window, at);
}

// The list goes for good: its label with it.
template <class Record>
void ReleasePathStatic(HCTL control) {
    if (const HWND label = std::exchange(Deref<Record>(control)->pathStatic, HWND{}); IsWindow(label)) {
        DestroyWindow(label);
    }
}

// A new InValue lists again, while the window shows; Directories mode then reports the selection.
template <class Record>
void FillFileList(HCTL control, HWND window, const FileListPositions& at) {
    if (!window || !IsWindowVisible(window)) {
        return;
    }
    VBSuperControlProc(control, WM_SETREDRAW, false, 0);
    VBSuperControlProc(control, LB_RESETCONTENT, 0, 0);
    ListByMode<Record>(control, window, HszText(Deref<Record>(control)->inValue));
    if (Deref<Record>(control)->dataType == kDirectoriesMode) {
        PostMessage(GetParent(window), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(window)),
                    MAKELONG(window.value, LBN_SELCHANGE));
    }
    VBSuperControlProc(control, WM_SETREDRAW, true, 0);
    PublishDirectory<Record>(control, window, at);
    if (IsDesignTime()) {
        InvalidateRect(window, nullptr, false);
    }
}

// A style property set at run time makes the window again, which lists once; InValue, kept whole,
// lists it again.
template <class Record>
void RecreateFileList(HCTL control, HWND window, const FileListPositions& at) {
    RecreateWithText<Record>(control, window, at.inValue, HszText(Deref<Record>(control)->inValue));
}

enum FileListEvent : WORD { kEventDblClick = 0, kEventSelCancel = 1, kEventSelChange = 2 };

inline void RaiseIndexEvent(HCTL control, WORD event, SHORT index) {
    if (index == -1) {
        return;
    }
    EventIndexParams params{&index};
    VBFireEvent(control, event, &params);
}

// LBN_SELCHANGE: OutValue takes the listed directory again, not the item.
template <class Record>
void OnFileListSelChange(HCTL control, HWND window, const FileListPositions& at) {
    const bool multipleSel = Deref<Record>(control)->multipleSel != 0;
    const auto id =
        static_cast<SHORT>(SendMessage(window, multipleSel ? LB_GETSELCOUNT : LB_GETCURSEL, 0, 0));
    if (!multipleSel && id >= 0) {
        const HWND pathStatic = Deref<Record>(control)->pathStatic;
        if (VBSuperControlProc(control, LB_GETTEXTLEN, static_cast<WPARAM>(id), 0) > 0 && pathStatic) {
            const std::string directory = PathStaticText(pathStatic);
            VBSetControlProperty(control, at.outValue, ToLParam(directory.c_str()));
        }
    }
    RaiseIndexEvent(control, kEventSelChange, id);
}

// VBN_COMMAND: SelChange, and SelCancel with no block.
template <class Record>
void OnFileListCommand(HCTL control, HWND window, WORD notification, const FileListPositions& at) {
    if (notification == LBN_SELCHANGE) {
        OnFileListSelChange<Record>(control, window, at);
    } else if (notification == LBN_SELCANCEL) {
        VBFireEvent(control, kEventSelCancel, nullptr);
    }
}

// WM_CHAR: in the tree, Space and Enter walk as a double click does. Answers whether it walked.
template <class Record>
bool WalkOnKey(HCTL control, HWND window, WPARAM character) {
    if (Deref<Record>(control)->dataType != kDirectoriesMode || (character != ' ' && character != '\r')) {
        return false;
    }
    PostMessage(window, WM_LBUTTONDBLCLK, 0, 0);
    return true;
}

// WM_LBUTTONDBLCLK: in Directories mode the entry's path is listed; otherwise the item goes to the
// labels.
template <class Record>
void OnFileListDblClick(HCTL control, HWND window, const FileListPositions& at) {
    const Record* record = Deref<Record>(control);
    const BYTE mode = record->dataType;
    const bool multipleSel = record->multipleSel != 0;
    const SHORT staticId = record->staticID;
    const HWND staticHwnd{record->staticHwnd};
    SHORT id = -1;
    if (mode == kDirectoriesMode) {
        id = static_cast<SHORT>(VBSuperControlProc(control, LB_GETCURSEL, 0, 0));
        const std::string path = DirTreePath(control);
        VBSetControlProperty(control, at.inValue, ToLParam(path.c_str()));
    } else if (multipleSel) {
        id = static_cast<SHORT>(VBSuperControlProc(control, LB_GETSELCOUNT, 0, 0));
    } else {
        id = static_cast<SHORT>(VBSuperControlProc(control, LB_GETCURSEL, 0, 0));
        if (id >= 0) {
            std::string text = ItemText(window, kListBoxMessages, id);
            text.resize(std::min(text.size(), kFileItemText));
            const HWND parent = GetParent(window);
            if (staticId != 0) {
                SetDlgItemText(parent, staticId, text.c_str());
            }
            if (staticHwnd) {
                SetDlgItemText(parent, GetDlgCtrlID(staticHwnd), text.c_str());
            }
        }
    }
    RaiseIndexEvent(control, kEventDblClick, id);
}
