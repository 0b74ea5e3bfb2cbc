// The messages that the two combo boxes answer alike. Each procedure asks these first and states only
// what it does otherwise.
#pragma once

#include "lists/combo_box.h"
#include "lists/drawn_messages.h"

#include <optional>

// What a combo box tells the shared messages: its painters and the heights that stand in for a field
// or an item height that is not positive.
struct ComboMessages {
    ItemPainters painters;
    SHORT defaultField, defaultItem;
};

// Answers the message, or nothing for one that goes on to the host (WM_NCPAINT and WM_CHAR among them,
// after what they do here).
template <class Record>
std::optional<LRESULT> ComboMessage(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    const ComboMessages& combo) {
    switch (message) {
    case WM_CHAR:
        OpenOrCloseOnKey(control, window, wParam, Deref<Record>(control)->autoSearchInList != 0);
        return std::nullopt;
    case VBM_METHOD:
        return ItemMethod(control, window, kComboBoxMessages, wParam, lParam);
    case VBN_DRAWITEM:
        if (PaintItemAction(control, window, lParam, combo.painters)) {
            return 1;
        }
        return std::nullopt;
    case VBN_MEASUREITEM: {
        const Record* record = Deref<Record>(control);
        MeasureComboItem(window, FromLParam<MEASUREITEMSTRUCT>(lParam), record->staticHeight,
                         record->itemHeight, combo.defaultField, combo.defaultItem);
        return 0;
    }
    default:
        return DrawnBoxMessage<Record>(control, window, message, wParam);
    }
}
