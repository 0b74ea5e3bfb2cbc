/*
 * Answers the read-only list properties, applies selection and redraw settings, and turns list box
 * notifications into events. Selection, counts and event values are asked of the list box class
 * through VBSuperControlProc, while item texts and redrawing go through the window. No state is
 * kept here: callers pass in the property positions and the MultipleSel setting.
 */
#include "lists/picture_list.h"

bool GetListProperty(HCTL control, HWND window, WORD property, LPARAM receiver, WORD listCount,
                     WORD listIndex, WORD listString) {
    if (property == listCount) {
        AnswerProperty(receiver, static_cast<SHORT>(VBSuperControlProc(control, LB_GETCOUNT, 0, 0)));
        return true;
    }
    if (property != listIndex && property != listString) {
        return false;
    }
    auto* access = FromLParam<DATASTRUCT>(receiver);
    const auto index = static_cast<SHORT>(access->index);
    if (property == listIndex) {
        // An item that is not there is not selected.
        access->data = VBSuperControlProc(control, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0 ? -1 : 0;
        return true;
    }
    access->data =
        static_cast<LPARAM>(VBCreateHsz(control, ItemText(window, kListBoxMessages, index).c_str()).value);
    return true;
}

void SetListSelection(HCTL control, LPARAM value, bool multipleSel) {
    const auto item = static_cast<SHORT>(LOWORD(value));
    if (!multipleSel) {
        VBSuperControlProc(control, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
        return;
    }
    // To LB_SETSEL an index of -1 means all items. LB_GETSEL fails for -1, which counts as not
    // selected, so SetSel -1 selects them all and never clears them.
    const bool selected = VBSuperControlProc(control, LB_GETSEL, static_cast<WPARAM>(item), 0) > 0;
    VBSuperControlProc(control, LB_SETSEL, !selected, item);
}

void SetListRedraw(HWND window, LPARAM value, bool erase) {
    const WORD on = LOWORD(value);
    SendMessage(window, WM_SETREDRAW, on, 0);
    if (on != 0) {
        InvalidateRect(window, nullptr, erase);
    }
}

void RaiseListEvent(HCTL control, WORD notification, bool multipleSel) {
    // Their positions in each list's events.
    enum : WORD { kEventDblClick = 0, kEventSelCancel = 1, kEventSelChange = 2 };
    if (notification == LBN_SELCANCEL) {
        VBFireEvent(control, kEventSelCancel, nullptr);
        return;
    }
    if (notification != LBN_SELCHANGE && notification != LBN_DBLCLK) {
        return;
    }
    SHORT value =
        static_cast<SHORT>(VBSuperControlProc(control, multipleSel ? LB_GETSELCOUNT : LB_GETCURSEL, 0, 0));
    // LB_GETCURSEL answers -1 while nothing is selected, and that raises no event. A MultipleSel
    // count of 0 is still reported.
    if (value == -1) {
        return;
    }
    EventIndexParams params{&value};
    VBFireEvent(control, notification == LBN_SELCHANGE ? kEventSelChange : kEventDblClick, &params);
}
