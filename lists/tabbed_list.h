// What the tabbed lists add to their untabbed twins: tab stops in the item texts, brushes and colours
// made once and kept in the record, and files dropped from the File Manager onto an item. Each works
// on a record with the fields background, highlight, highlightText, textColour, disabledText,
// backColor, winfileDDrop, dropHandle and tabList.
#pragma once

#include "lists/picture_items.h"

#include "framework/owners.h"

#include <array>

constexpr int kTabSlots = 20;

// FileDropped: the item under the drop and the number of files, the last parameter first.
struct FileDroppedParams {
    LONG* itemIndex;
    SHORT* files;
};
constexpr WORD kFileDroppedEvent = 12;

constexpr PROPINFO kTabListProperty{
    "TabList", DT_SHORT | PF_fPropArray | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};
constexpr PROPINFO kSysRefreshProperty{
    "SysRefresh", DT_SHORT | PF_fSetMsg | PF_fNoShow | PF_fNoRuntimeR, 0, 0, 0, nullptr, 0};
constexpr PROPINFO kDroppedFilenameProperty{"DroppedFilename",
                                            DT_HSZ | PF_fPropArray | PF_fNoShow | PF_fNoRuntimeW | PF_fGetMsg,
                                            0,
                                            0,
                                            0,
                                            nullptr,
                                            0};
constexpr PROPINFO WinfileDDropProperty(std::size_t offset) {
    return StoredProperty("WinfileDDrop", DT_BOOL, offset, kStored | PF_fPreHwnd);
}

constexpr WORD kFilesParameters[] = {ET_I2, ET_I4};
constexpr EVENTINFO kFileDroppedEventInfo{
    "FileDropped", 2, 4, kFilesParameters, "Files as Integer, ItemIndex as Long", 0};

// The leading stops that are not 0, as the text routines take them.
struct TabStopList {
    int count = 0;
    std::array<int, kTabSlots> stops{};

    TabStops View() const { return {count, stops.data()}; }
};

template <class Record>
TabStopList TabStopsOf(const Record& record) {
    TabStopList list;
    while (list.count < kTabSlots && record.tabList[list.count] != 0) {
        list.stops[static_cast<std::size_t>(list.count)] = record.tabList[list.count];
        ++list.count;
    }
    return list;
}

// TabList(i) = stop; an index outside the slots changes nothing.
template <class Record>
void SetTabStop(HCTL control, HWND window, LPARAM access) {
    const auto* set = FromLParam<const DATASTRUCT>(access);
    const auto slot = static_cast<SHORT>(set->index);
    if (slot >= 0 && slot < kTabSlots) {
        Deref<Record>(control)->tabList[slot] = static_cast<SHORT>(LOWORD(set->data));
    }
    RepaintAtDesignTime(window, DesignRepaint::Erase);
}

// The width of a text with the list's tab stops.
int TabbedTextWidth(HDC dc, const std::string& text, const TabStopList& tabs);

// The colours that items take, kept until they are made again: at creation, and on SysRefresh,
// BackColor and ForeColor. foreColor is the ForeColor in use.
template <class Record>
void RebuildColours(HCTL control, COLORREF foreColor) {
    ReleaseBrush(control, &Record::background);
    ReleaseBrush(control, &Record::highlight);
    const HBRUSH background = CreateItemBackgroundBrush(Deref<Record>(control)->backColor);
    const HBRUSH highlight = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
    Record* record = Deref<Record>(control);
    record->background = background;
    record->highlight = highlight;
    record->highlightText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    record->textColour = ItemTextColour(record->backColor, foreColor, true);
    record->disabledText = ItemTextColour(record->backColor, foreColor, false);
}

// The item's background and the colour of its text, by its state. A focused item that is not
// selected keeps what lies under it.
template <class Record>
COLORREF PaintTabbedItemBackground(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    const Record* record = Deref<Record>(control);
    if (item.itemState & ODS_SELECTED) {
        if (record->highlight) {
            FillRect(item.hDC, &item.rcItem, record->highlight);
        }
        return record->highlightText;
    }
    if (record->background && !(item.itemState & ODS_FOCUS)) {
        FillRect(item.hDC, &item.rcItem, record->background);
    }
    return IsWindowEnabled(window) ? record->textColour : record->disabledText;
}

// ---- File Manager drops --------------------------------------------------------------------------

// Registers the window for drops (the shell library may be missing).
void AcceptDrops(HWND window);

// DroppedFilename(i) into its receiver: the path, valid inside FileDropped; else empty.
void AnswerDroppedFilename(HCTL control, HDROP drop, LPARAM receiver);

namespace tabbed_detail {
// The files of a drop and the item under its point; false when the point is not in the client area
// or nothing can say where it is.
bool ReadDrop(HCTL control, HDROP drop, LONG* itemIndex, SHORT* files);
bool HaveShell();
void FinishDrop(HDROP drop);
} // namespace tabbed_detail

// WM_DROPFILES: FileDropped with the item under the point, while the drop handle is in the record;
// then the drop is finished, wherever it fell. Answers false when there is no shell library to ask.
template <class Record>
bool TakeDrop(HCTL control, HDROP drop) {
    if (!tabbed_detail::HaveShell()) {
        return false;
    }
    Deref<Record>(control)->dropHandle = drop;
    LONG itemIndex = -1;
    SHORT files = 0;
    if (tabbed_detail::ReadDrop(control, drop, &itemIndex, &files)) {
        FileDroppedParams params{&itemIndex, &files};
        VBFireEvent(control, kFileDroppedEvent, &params);
    }
    tabbed_detail::FinishDrop(drop);
    // An event that unloads the form leaves the record in place until the control returns.
    Deref<Record>(control)->dropHandle = HDROP{};
    return true;
}
