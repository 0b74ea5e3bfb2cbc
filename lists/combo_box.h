// What the picture combo box and the file and drive combo box share: their SelChange, the keys that
// open and close the list, the focus rectangle and the heights of the field and the items.
#pragma once

#include "lists/picture_items.h"

#include "framework/control.h"

#include <algorithm>
#include <string>

// SelChange: the item's text, then its index.
struct EventTextParams {
    HlstrArg buffer;
    SHORT* id;
};

// The parameters of an event raised with the block above, as the host shows them.
inline constexpr WORD kItemParameters[] = {ET_I2, ET_HLSTR};
inline constexpr EVENTINFO kSelChange{
    "SelChange", 2, 4, kItemParameters, "ID as integer, Buffer as String", 0};
inline constexpr EVENTINFO kCloseUp{"CloseUp", 0, 0, nullptr, nullptr, 0};
inline constexpr EVENTINFO kDropDown{"DropDown", 0, 0, nullptr, nullptr, 0};

// CBN_SELCHANGE: the event with the selected item's index and its text as shown(text) gives it, in an
// HLSTR that lives for the call alone. Nothing while no item, or one without a text, is selected.
template <class Shown>
void RaiseSelChange(HCTL control, HWND window, WORD event, Shown shown) {
    SHORT index = static_cast<SHORT>(SendMessage(window, CB_GETCURSEL, 0, 0));
    if (index == -1) {
        return;
    }
    const std::string text = ItemText(window, kComboBoxMessages, index);
    if (text.empty()) {
        return;
    }
    const std::string raised = shown(text);
    const HLSTR buffer =
        VBCreateHlstr(raised.data(), static_cast<WORD>(std::min<std::size_t>(raised.size(), 0xFFFF)));
    EventTextParams params{{buffer}, &index};
    VBFireEvent(control, event, &params);
    VBDestroyHlstr(buffer);
}

// Inside the item by one pixel on every side.
inline void DrawComboItemFocus(HCTL /*control*/, HWND /*window*/, const DRAWITEMSTRUCT& item) {
    const RECT focus{item.rcItem.left + 1, item.rcItem.top + 1, item.rcItem.right - 1,
                     item.rcItem.bottom - 1};
    DrawFocusRect(item.hDC, &focus);
}

// With AutoSearchInList any character opens the closed list; Esc, Space and Enter close an open one.
inline void OpenOrCloseOnKey(HCTL control, HWND window, WPARAM character, bool autoSearchInList) {
    constexpr WPARAM kEscape = 0x1B;
    constexpr WPARAM kSpace = 0x20;
    constexpr WPARAM kReturn = 0x0D;
    const bool open = VBSuperControlProc(control, CB_GETDROPPEDSTATE, 0, 0) != 0;
    const bool closing = character == kEscape || character == kSpace || character == kReturn;
    if (!open && autoSearchInList) {
        PostMessage(window, CB_SHOWDROPDOWN, 1, 0);
    } else if (open && closing) {
        PostMessage(window, CB_SHOWDROPDOWN, 0, 0);
    }
}

// The field's height (item -1) or an item's; a height that is not positive takes the default given.
// While a form loads the window is not given: the host has matched the identifier then.
inline void MeasureComboItem(HWND window, MEASUREITEMSTRUCT* measure, SHORT fieldHeight, SHORT itemHeight,
                             SHORT defaultField, SHORT defaultItem) {
    if (window && measure->CtlID != static_cast<UINT>(GetDlgCtrlID(window))) {
        return;
    }
    const bool field = static_cast<SHORT>(measure->itemID) == -1;
    const SHORT height =
        field ? (fieldHeight > 0 ? fieldHeight : defaultField) : (itemHeight > 0 ? itemHeight : defaultItem);
    measure->itemHeight = static_cast<UINT>(std::clamp<int>(height, 1, 255));
}
