// The messages that the four owner-drawn lists answer alike, those that each pair of twins (the picture
// lists, the file lists) answers alike, and the File Manager drops that the two tabbed lists share. Each
// procedure asks these first and states only what it does otherwise.
#pragma once

#include "lists/drawn_messages.h"
#include "lists/file_list.h"
#include "lists/picture_list.h"
#include "lists/tabbed_list.h"

#include <optional>

// What a list tells the shared messages: where its properties sit, its painters and what it releases,
// and the answers on which the tabbed lists differ.
struct ListMessages {
    WORD tabStop;                          // read for the style bits at WM_NCCREATE
    WORD listCount, listIndex, listString; // answered to VBM_GETPROPERTY
    ItemPainters painters;
    void (*release)(HCTL control); // what the record holds, when the window goes for good
    UINT releasedOn = WM_DESTROY;
    bool answersWmCtlColor = true; // else only VBN_CTLCOLOR answers the background brush
    LRESULT measured = 0;          // VBN_MEASUREITEM's answer
};

// Answers the message, or nothing for one that goes on to the host (WM_NCCREATE, WM_NCPAINT and the
// destroying message among them, after what they do here).
template <class Record>
std::optional<LRESULT> ListMessage(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   const ListMessages& list) {
    if (message == list.releasedOn) {
        // The window made again for a style change keeps what the record holds.
        if (Deref<Record>(control)->recreating) {
            return 0;
        }
        list.release(control);
        return std::nullopt;
    }
    switch (message) {
    case WM_NCCREATE:
        ApplyListStyle<Record>(control, window, list.tabStop);
        return std::nullopt;
    case WM_CTLCOLOR:
        if (!list.answersWmCtlColor) {
            return std::nullopt;
        }
        return DrawnBoxMessage<Record>(control, window, message, wParam);
    case VBM_GETPROPERTY:
        if (GetListProperty(control, window, static_cast<WORD>(wParam), lParam, list.listCount,
                            list.listIndex, list.listString)) {
            return 0;
        }
        return std::nullopt;
    case VBN_DRAWITEM:
        if (PaintItemAction(control, window, lParam, list.painters)) {
            return 1;
        }
        return std::nullopt;
    case VBN_MEASUREITEM:
        FromLParam<MEASUREITEMSTRUCT>(lParam)->itemHeight =
            MeasuredItemHeight(Deref<Record>(control)->itemHeight);
        return list.measured;
    default:
        return DrawnBoxMessage<Record>(control, window, message, wParam);
    }
}

// Drops are taken at run time only, and only with WinfileDDrop set.
template <class Record>
bool TakesDrops(HCTL control) {
    return !IsDesignTime() && Deref<Record>(control)->winfileDDrop != 0;
}

// The tabbed lists' File Manager drops: the registration at VBM_LOADED, the drop itself and
// DroppedFilename. Answers the message, or nothing for one that goes on.
template <class Record>
std::optional<LRESULT> DropMessage(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   WORD droppedFilename) {
    switch (message) {
    case VBM_LOADED:
        if (TakesDrops<Record>(control)) {
            AcceptDrops(window);
        }
        return std::nullopt;
    case WM_QUERYDROPOBJECT:
        if (TakesDrops<Record>(control)) {
            return 1;
        }
        return std::nullopt;
    case WM_DROPFILES:
        if (TakeDrop<Record>(control, HDROP{wParam})) {
            return 1;
        }
        return std::nullopt;
    case VBM_GETPROPERTY:
        if (wParam == droppedFilename) {
            AnswerDroppedFilename(control, Deref<Record>(control)->dropHandle, lParam);
            return 0;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// When a new caption repaints the picture list: the tabbed one repaints at design time only.
enum class CaptionRepaint { Always, AtDesignTime };

// The picture lists' messages: those of every list, the caption, the methods and the events. Answers
// the message, or nothing for one that goes on.
template <class Record>
std::optional<LRESULT> PictureListMessage(HCTL control, HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam, const ListMessages& list, const ListPositions& at,
                                          CaptionRepaint repaint) {
    if (const std::optional<LRESULT> answer =
            ListMessage<Record>(control, window, message, wParam, lParam, list)) {
        return answer;
    }
    switch (message) {
    case WM_SETTEXT:
        StoreCaption<Record>(control, FromLParam<const char>(lParam), at);
        if (window && (repaint == CaptionRepaint::Always || IsDesignTime())) {
            InvalidateRect(window, nullptr, true);
        }
        return 0;
    case WM_GETTEXT:
        return CopyCaption(Deref<Record>(control)->caption, wParam, FromLParam<char>(lParam));
    case WM_GETTEXTLENGTH:
        return CaptionLength(Deref<Record>(control)->caption);
    case VBM_METHOD:
        return ItemMethod(control, window, kListBoxMessages, wParam, lParam);
    case VBN_COMMAND:
        RaiseListEvent(control, HIWORD(lParam), Deref<Record>(control)->multipleSel != 0);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The file lists' messages: those of every list, the double click, the methods and the events.
// Answers the message, or nothing for one that goes on.
template <class Record>
std::optional<LRESULT> FileListMessage(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       const ListMessages& list, const FileListPositions& at) {
    if (const std::optional<LRESULT> answer =
            ListMessage<Record>(control, window, message, wParam, lParam, list)) {
        return answer;
    }
    switch (message) {
    case WM_LBUTTONDBLCLK:
        OnFileListDblClick<Record>(control, window, at);
        return std::nullopt;
    case VBM_METHOD:
        return OnFileListMethod<Record>(control, window, wParam, lParam);
    case VBN_COMMAND:
        OnFileListCommand<Record>(control, window, HIWORD(lParam), at);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
