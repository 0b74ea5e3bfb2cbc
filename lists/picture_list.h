// What the picture list and the tabbed picture list share beyond their items: the style properties,
// the listing by ModeTest and Caption, the recreation of the window, the answered properties, and the
// events. Each works on either record, whose fields bear the same names.
#pragma once

#include "lists/picture_items.h"

#include <algorithm>
#include <array>
#include <string>

// Where the properties that these read sit in the control's list.
struct ListPositions {
    WORD caption, tabStop, foreColor, parentNotify, modeTest;
    // ItemHeight and the style properties: set at run time, they make the window again.
    std::array<WORD, 7> remaking;
};

// Whether a property set at run time makes the window again.
template <std::size_t N>
bool RemakesWindow(WPARAM property, const std::array<WORD, N>& remaking) {
    return std::find(remaking.begin(), remaking.end(), property) != remaking.end();
}

// DblClick and SelChange: the selected item, or the number selected with MultipleSel.
struct EventIndexParams {
    SHORT* index;
};

// The events of their own that all four lists raise, with the block above.
inline constexpr WORD kIndexParameter[] = {ET_I2};
inline constexpr EVENTINFO kDblClick{"DblClick", 1, 2, kIndexParameter, "ID as integer", 0};
inline constexpr EVENTINFO kSelCancel{"SelCancel", 0, 0, nullptr, nullptr, 0};
inline constexpr EVENTINFO kSelChange{"SelChange", 1, 2, kIndexParameter, "ID as integer", 0};

constexpr DWORD kListWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_BORDER |
                                   WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_USETABSTOPS;

// The list box keeps heights of 1 to 255.
inline UINT MeasuredItemHeight(SHORT itemHeight) {
    return static_cast<UINT>(std::clamp<int>(itemHeight, 1, 255));
}

// The style properties become style bits, each set or cleared: the window made again for a property
// turned off starts from the old window's style. The file lists have no NoRedraw.
template <class Record>
void ApplyListStyle(HCTL control, HWND window, WORD tabStopProperty) {
    LONG tabStop = 0;
    VBGetControlProperty(control, tabStopProperty, &tabStop);
    const Record* record = Deref<Record>(control);
    auto style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    const auto put = [&](BOOL property, DWORD bits) { style = property ? style | bits : style & ~bits; };
    put(record->multipleSel, LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
    put(record->disableNoScroll, LBS_DISABLENOSCROLL);
    if constexpr (requires { record->noRedraw; }) {
        put(record->noRedraw, LBS_NOREDRAW);
    }
    put(record->parentNotify, LBS_NOTIFY);
    put(record->useHorzScrollBar, WS_HSCROLL);
    put(tabStop != 0, WS_TABSTOP);
    put(record->sort, LBS_SORT);
    SetWindowLong(window, GWL_STYLE, static_cast<LONG>(style));
}

// The values of a control placed new at design time.
template <class Record>
void WriteNewListValues(HCTL control, SHORT itemHeight, const ListPositions& at) {
    Record* record = Deref<Record>(control);
    record->itemHeight = itemHeight;
    record->dataType = kTextAndPicture;
    record->displayMode = kAutoAdjust;
    record->pictureWidth = 18;
    record->pictureHeight = 16;
    record->pictureXMargin = 5;
    record->pictureYMargin = 4;
    record->textXMargin = 24;
    record->textYMargin = 2;
    record->sort = -1;
    record->multipleSel = 0;
    record->disableNoScroll = 0;
    record->noRedraw = 0;
    record->backColor = 0;
    record->text3D = kEffectPlain;
    record->textAlignment = kAlignLeft;
    record->useTranspBitmap = -1;
    record->alwaysBitmapped = -1;
    record->border3D = -1;
    VBSetControlProperty(control, at.foreColor, 0);
    VBSetControlProperty(control, at.tabStop, -1);
    VBSetControlProperty(control, at.parentNotify, -1);
}

template <class Record>
PictureLook ListLook(const Record& record) {
    PictureLook look;
    look.dataType = record.dataType;
    look.displayMode = record.displayMode;
    look.pictureWidth = record.pictureWidth;
    look.pictureHeight = record.pictureHeight;
    look.pictureX = record.pictureXMargin;
    look.pictureY = record.pictureYMargin;
    look.textX = record.textXMargin;
    look.textY = record.textYMargin;
    look.itemHeight = record.itemHeight;
    look.backColor = record.backColor;
    look.text3D = record.text3D;
    look.textAlignment = record.textAlignment;
    look.caseType = record.caseType;
    look.transparent = record.useTranspBitmap != 0;
    look.alwaysBitmapped = record.alwaysBitmapped != 0;
    look.font = record.font;
    for (int i = 0; i < kPictureCount; ++i) {
        look.pictures[static_cast<std::size_t>(i)] = record.bitmaps[i];
    }
    return look;
}

// The scroll range holds the texts from where they start: a text item's at the item's left, the text
// beside a picture at TextXMargin. Picture items leave it.
inline void WidenExtentForText(HCTL control, const RECT& item, const PictureLook& look, int textWidth) {
    if (look.dataType == kTextOnly) {
        WidenListExtent(control, item, 0, textWidth);
    } else if (look.dataType == kTextAndPicture) {
        WidenListExtent(control, item, look.textX, textWidth);
    }
}

// Inside the item; an empty list's rectangle has no bottom and takes the item height.
template <class Record>
void DrawItemFocus(HCTL control, HWND /*window*/, const DRAWITEMSTRUCT& item) {
    RECT focus{item.rcItem.left + 1, item.rcItem.top + 1, item.rcItem.right - 1, item.rcItem.bottom};
    if (focus.bottom == -1) {
        focus.bottom = Deref<Record>(control)->itemHeight - 1;
    }
    DrawFocusRect(item.hDC, &focus);
}

// ModeTest: at design time True lists the samples; otherwise the caption's items, unless the caption is
// too short to be a list.
template <class Record>
void ListByModeTest(HCTL control, LPARAM on) {
    if (on != 0 && IsDesignTime()) {
        ListSampleItems(control, kListBoxMessages, Deref<Record>(control)->dataType, "Item");
        return;
    }
    const std::string caption = HszText(Deref<Record>(control)->caption);
    if (caption.size() >= 2) {
        ListCaptionItems(control, kListBoxMessages, caption);
    }
}

// The first listing, when the window is made: at design time the samples while there is no caption.
template <class Record>
void ListAtCreation(HCTL control, const ListPositions& at) {
    const bool noCaption = HszText(Deref<Record>(control)->caption).empty();
    VBSetControlProperty(control, at.modeTest, IsDesignTime() && noCaption ? -1 : 0);
}

// A new caption lists its items; an empty one brings back the samples at design time.
template <class Record>
void StoreCaption(HCTL control, const char* text, const ListPositions& at) {
    const HSZ caption = VBCreateHsz(control, text != nullptr ? text : "");
    ReleaseHsz(control, &Record::caption);
    Deref<Record>(control)->caption = caption;
    if (text != nullptr && *text != '\0') {
        VBSetControlProperty(control, at.modeTest, 0);
    } else if (IsDesignTime()) {
        VBSetControlProperty(control, at.modeTest, -1);
    }
}

// Makes the window again and gives the property its text back, which lists the items anew.
template <class Record>
void RecreateWithText(HCTL control, HWND window, WORD property, const std::string& text) {
    RecreateKeepingText<Record>(control, window, text, [control, property](const std::string& kept) {
        VBSetControlProperty(control, property, ToLParam(kept.c_str()));
    });
}

// A style property or ItemHeight set at run time makes the window again; the caption's items come
// back, whole.
template <class Record>
void RecreateList(HCTL control, HWND window, const ListPositions& at) {
    RecreateWithText<Record>(control, window, at.caption, HszText(Deref<Record>(control)->caption));
}

// ListCount, ListIndex(i) and ListString(i); false for any other property.
bool GetListProperty(HCTL control, HWND window, WORD property, LPARAM receiver, WORD listCount,
                     WORD listIndex, WORD listString);

// SetSel n: selects it, or with MultipleSel toggles it.
void SetListSelection(HCTL control, LPARAM value, bool multipleSel);
// SetRedraw: on also repaints, erasing first or not.
void SetListRedraw(HWND window, LPARAM value, bool erase);

// The list box's notifications as DblClick (0), SelCancel (1) and SelChange (2).
void RaiseListEvent(HCTL control, WORD notification, bool multipleSel);
