// The tabbed file list: the file list with tab stops in its item texts, its brushes and colours made
// once and kept, and files dropped from the File Manager onto its items.
#include "lists/file_list.h"
#include "lists/list_messages.h"

#include "framework/owners.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT LISTEFCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] TabFileListData {
    BOOL sort, disableNoScroll, useHorzScrollBar, multipleSel;
    SHORT itemHeight;
    BOOL parentNotify;
    HBRUSH background, highlight; // kept until made again; ours
    BYTE dataType, filesDisplay, backColor;
    HFONT font; // the last WM_SETFONT's; the host's
    BYTE text3D;
    HSZ inValue, outValue; // ours from the host
    SHORT staticID;
    HWND pathStatic; // the hidden label on the parent; goes with the list
    WORD staticHwnd;
    BOOL upperCase;
    BOOL recreating; // while the window is made again
    BOOL border3D;
    COLORREF help, about; // stored by the host
    SHORT tabList[kTabSlots];
    COLORREF highlightText, highlightColour, textColour, disabledText;
    BOOL winfileDDrop;
    HDROP dropHandle; // the drop being handled; 0 outside one
};
static_assert(sizeof(TabFileListData) == 110);

// ---- The model -----------------------------------------------------------------------------------

using Data = TabFileListData;

const PROPINFO kItemHeight = StoredProperty("ItemHeight", DT_SHORT, offsetof(Data, itemHeight));
const PROPINFO kDataType =
    StoredProperty("DataType", DT_ENUM, offsetof(Data, dataType), kNotified, 1, kFileListModeTexts, 2);
const PROPINFO kMultipleSel = StoredProperty("MultipleSel", DT_BOOL, offsetof(Data, multipleSel), kStyle);
const PROPINFO kDisableNoScroll =
    StoredProperty("DisableNoScroll", DT_BOOL, offsetof(Data, disableNoScroll), kStyle);
const PROPINFO kBackColor = StoredProperty("BackColor", DT_ENUM, offsetof(Data, backColor), kNotified, 1,
                                           kBackColorPatternTexts.data(), kBackColorPatternMax);
const PROPINFO kText3D =
    StoredProperty("Text3D", DT_ENUM, offsetof(Data, text3D), kNotified, 0, kEffect3DTexts, 2);
const PROPINFO kUseHorizScrollBar =
    StoredProperty("UseHorizScrollBar", DT_BOOL, offsetof(Data, useHorzScrollBar), kStyle);
const PROPINFO kInValue = StoredProperty("InValue", DT_HSZ, offsetof(Data, inValue));
const PROPINFO kOutValue = StoredProperty("OutValue", DT_HSZ, offsetof(Data, outValue), kStored);
const PROPINFO kStaticID =
    StoredProperty("StaticID", DT_SHORT, offsetof(Data, staticID), kNotified | PF_fNoShow);
const PROPINFO kListCount{
    "ListCount", DT_SHORT | PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0};
const PROPINFO kListIndex{
    "ListIndex", DT_SHORT | PF_fPropArray | PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0};
const PROPINFO kListString{
    "ListString", DT_HSZ | PF_fPropArray | PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0};
const PROPINFO kBorder3D = StoredProperty("Border3D", DT_BOOL, offsetof(Data, border3D), kStored);
const PROPINFO kHelp = HelpProperty(offsetof(Data, help));
const PROPINFO kAbout = AboutProperty(offsetof(Data, about));
const PROPINFO kSort = StoredProperty("Sort", DT_BOOL, offsetof(Data, sort), kStyle);
const PROPINFO kParentNotify = StoredProperty("ParentNotify", DT_BOOL, offsetof(Data, parentNotify), kStyle);
const PROPINFO kFilesDisplay = StoredProperty("FilesDisplay", DT_ENUM, offsetof(Data, filesDisplay),
                                              kNotified, 0, kFilesDisplayTexts, 2);
const PROPINFO kSetRedraw{
    "SetRedraw", DT_BOOL | PF_fSetMsg | PF_fNoShow | PF_fNoRuntimeR, 0, 0, 0, nullptr, 0};
const PROPINFO kSetSel{"SetSel", DT_LONG | PF_fSetMsg | PF_fNoShow | PF_fNoRuntimeR, 0, 0, 0, nullptr, 0};
const PROPINFO kStaticHwnd =
    StoredProperty("StaticHwnd", DT_SHORT, offsetof(Data, staticHwnd), kNotified | PF_fNoShow);
const PROPINFO kTabList{"TabList", kTabListProperty.fl | PF_fNoRuntimeR, 0, 0, 0, nullptr, 0};
const PROPINFO kWinfileDDrop = WinfileDDropProperty(offsetof(Data, winfileDDrop));
const PROPINFO kUpperCase = StoredProperty("UpperCase", DT_BOOL, offsetof(Data, upperCase));

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_TAG), Std(STDPROP_FONTNAME),
    Std(STDPROP_FONTBOLD), Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_TABINDEX),
    Std(STDPROP_TABSTOP), Std(STDPROP_ENABLED), Std(STDPROP_HWND), Own(kItemHeight), Own(kDataType),
    Own(kMultipleSel), Own(kDisableNoScroll), Own(kBackColor), Own(kText3D), Own(kUseHorizScrollBar),
    Own(kInValue), Own(kOutValue), Own(kStaticID), Own(kListCount), Own(kListIndex), Own(kListString),
    Own(kBorder3D), Own(kHelp), Own(kAbout), Own(kSort), Own(kParentNotify), Own(kFilesDisplay),
    Own(kSetRedraw), Own(kSetSel), Own(kStaticHwnd), Own(kTabList), Std(STDPROP_FONTITALIC),
    Std(STDPROP_FONTUNDER), Std(STDPROP_FONTSTRIKE), Own(kSysRefreshProperty), Own(kWinfileDDrop),
    Own(kDroppedFilenameProperty), Own(kUpperCase));
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropTabStop = PositionOf(kPropertyTable, STDPROP_TABSTOP);
constexpr WORD kPropItemHeight = PositionOf(kPropertyTable, kItemHeight);
constexpr WORD kPropDataType = PositionOf(kPropertyTable, kDataType);
constexpr WORD kPropMultipleSel = PositionOf(kPropertyTable, kMultipleSel);
constexpr WORD kPropDisableNoScroll = PositionOf(kPropertyTable, kDisableNoScroll);
constexpr WORD kPropBackColor = PositionOf(kPropertyTable, kBackColor);
constexpr WORD kPropUseHorizScrollBar = PositionOf(kPropertyTable, kUseHorizScrollBar);
constexpr WORD kPropInValue = PositionOf(kPropertyTable, kInValue);
constexpr WORD kPropOutValue = PositionOf(kPropertyTable, kOutValue);
constexpr WORD kPropListCount = PositionOf(kPropertyTable, kListCount);
constexpr WORD kPropListIndex = PositionOf(kPropertyTable, kListIndex);
constexpr WORD kPropListString = PositionOf(kPropertyTable, kListString);
constexpr WORD kPropSort = PositionOf(kPropertyTable, kSort);
constexpr WORD kPropParentNotify = PositionOf(kPropertyTable, kParentNotify);
constexpr WORD kPropSetRedraw = PositionOf(kPropertyTable, kSetRedraw);
constexpr WORD kPropSetSel = PositionOf(kPropertyTable, kSetSel);
constexpr WORD kPropTabList = PositionOf(kPropertyTable, kTabList);
constexpr WORD kPropSysRefresh = PositionOf(kPropertyTable, kSysRefreshProperty);
constexpr WORD kPropDroppedFilename = PositionOf(kPropertyTable, kDroppedFilenameProperty);

constexpr FileListPositions kAt{kPropInValue,
                                kPropOutValue,
                                {kPropItemHeight, kPropDisableNoScroll, kPropUseHorizScrollBar, kPropSort,
                                 kPropMultipleSel, kPropParentNotify}};

const PEVENTINFO kEvents[] = {
    &kDblClick,
    &kSelCancel,
    &kSelChange,
    PEVENTINFO_STD(STDEVENT_DRAGDROP),
    PEVENTINFO_STD(STDEVENT_DRAGOVER),
    PEVENTINFO_STD(STDEVENT_GOTFOCUS),
    PEVENTINFO_STD(STDEVENT_LOSTFOCUS),
    PEVENTINFO_STD(STDEVENT_KEYPRESS),
    PEVENTINFO_STD(STDEVENT_KEYUP),
    PEVENTINFO_STD(STDEVENT_KEYDOWN),
    PEVENTINFO_STD(STDEVENT_MOUSEUP),
    PEVENTINFO_STD(STDEVENT_MOUSEDOWN),
    &kFileDroppedEventInfo, // 12
    nullptr,
};

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fArrows | MODEL_fFocusOk | MODEL_fDesInteract | MODEL_fLoadMsg,
    .ctlProc = LISTEFCTLPROC,
    .flWndStyle = CS_DBLCLKS | CS_PARENTDC | CS_BYTEALIGNWINDOW,
    .flWndStyleEx = kFileListWindowStyle | LBS_SORT,
    .cbCtlExtra = sizeof(Data),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyTabFList",
    .className = "QyTabFList",
    .parentClass = "LISTBOX",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropDataType,
    .nDefEvent = kEventDblClick,
    .nValueProp = kPropDataType,
};

constexpr SHORT kNewItemHeight = 18;

// ---- Painting ------------------------------------------------------------------------------------

void DrawTabFileItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    const Data* record = Deref<Data>(control);
    const TabStopList tabs = TabStopsOf(*record);
    const BYTE mode = record->dataType;
    const BYTE filesDisplay = record->filesDisplay;
    const int text3D = record->text3D;
    const bool upper = record->upperCase != 0;
    const bool horzScrollBar = record->useHorzScrollBar != 0;
    const HFONT itemFont = record->font;
    const std::string text = ItemText(item.hwndItem, kListBoxMessages, static_cast<SHORT>(item.itemID));
    const Selection font(item.hDC, itemFont);
    const COLORREF colour = PaintTabbedItemBackground<Data>(control, window, item);
    const RECT& area = item.rcItem;
    if (horzScrollBar && mode == kDirectoriesMode) {
        WidenDirTreeExtent(control, item);
    } else if (horzScrollBar) {
        WidenListExtent(control, area, kExtentMargin, TabbedTextWidth(item.hDC, text, tabs));
    }
    if (mode == kDirectoriesMode) {
        DrawDirTreeItem(control, item, colour, text3D);
        return;
    }
    DrawFileTypeIcon(item, mode, filesDisplay);
    const std::string shown =
        FileItemShown(text.substr(0, std::min<std::size_t>(text.size(), 254)), mode, upper);
    const int x = area.left + 24;
    const int y = area.top + 1;
    const int cx = area.right - area.left - 24;
    const int cy = area.bottom - area.top - 2;
    if (tabs.count > 0) {
        DrawTabbedTextLine3D(item.hDC, x, y, cx, cy, text3D, colour, kAlignLeft, shown.c_str(), tabs.count,
                             tabs.stops.data());
    } else {
        DrawTextLine3D(item.hDC, x, y, cx, cy, text3D, colour, kAlignLeft, shown.c_str());
    }
}

// ---- Handlers ------------------------------------------------------------------------------------

// The kept brushes and colours, from the ForeColor in use.
void Rebuild(HCTL control, COLORREF foreColor) {
    RebuildColours<Data>(control, foreColor);
    Deref<Data>(control)->highlightColour = GetSysColor(COLOR_HIGHLIGHT);
}

COLORREF ForeColor(HCTL control) {
    return ColorProperty(control, kPropForeColor);
}

void OnCreated(HCTL control, HWND window, WPARAM created) {
    if (IsPlacedNew(created)) {
        Data* record = Deref<Data>(control);
        record->itemHeight = kNewItemHeight;
        record->dataType = kDirectoriesMode;
        record->multipleSel = 0;
        record->disableNoScroll = 0;
        record->backColor = 0;
        record->text3D = kEffectPlain;
        record->staticID = 0;
        record->staticHwnd = 0;
        record->border3D = -1;
        record->tabList[0] = 0;
        VBSetControlProperty(control, kPropForeColor, 0);
        VBSetControlProperty(control, kPropTabStop, -1);
        VBSetControlProperty(control, kPropParentNotify, -1);
        VBSetControlProperty(control, kPropInValue, ToLParam("*.*"));
    }
    Rebuild(control, ForeColor(control));
    ListAtCreation<Data>(control, window, kAt);
}

void OnDestroy(HCTL control) {
    ReleaseHsz(control, &Data::inValue);
    ReleaseHsz(control, &Data::outValue);
    ReleaseBrush(control, &Data::background);
    ReleaseBrush(control, &Data::highlight);
    ReleasePathStatic<Data>(control);
}

void Repaint(HWND window) {
    if (window) {
        InvalidateRect(window, nullptr, true);
    }
}

// Answers whether the setting is the control's alone.
bool OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM value) {
    switch (property) {
    case kPropInValue:
        if (Deref<Data>(control)->dataType == kUserFilesMode) {
            break;
        }
        FillFileList<Data>(control, window, kAt);
        return true;
    case kPropBackColor:
        Rebuild(control, ForeColor(control));
        Repaint(window);
        return true;
    case kPropForeColor:
        Rebuild(control, ResolveColor(static_cast<COLORREF>(value)));
        Repaint(window);
        return false;
    case kPropSysRefresh:
        Rebuild(control, ForeColor(control));
        Repaint(window);
        return true;
    case kPropTabList:
        SetTabStop<Data>(control, window, value);
        return true;
    case kPropItemHeight:
        // Made again in every mode, at design time too, so that the items are measured anew.
        if (window && (!IsDesignTime() || IsWindowVisible(window))) {
            RecreateFileList<Data>(control, window, kAt);
            if (IsDesignTime()) {
                Repaint(window);
            }
        }
        return true;
    case kPropSetSel:
        SetListSelection(control, value, Deref<Data>(control)->multipleSel != 0);
        return true;
    case kPropSetRedraw:
        SetListRedraw(window, value, true);
        return true;
    default:
        break;
    }
    if (RemakesWindow(property, kAt.remaking) && window && !IsDesignTime()) {
        RecreateFileList<Data>(control, window, kAt);
        return true;
    }
    RepaintAtDesignTime(window, DesignRepaint::Erase);
    return false;
}

// One painter for a whole item and a change of its selection. The record is released at
// WM_NCDESTROY, WM_CTLCOLOR goes on, and VBN_MEASUREITEM answers 1.
constexpr ListMessages kList{.tabStop = kPropTabStop,
                             .listCount = kPropListCount,
                             .listIndex = kPropListIndex,
                             .listString = kPropListString,
                             .painters = {DrawTabFileItem, DrawTabFileItem, DrawItemFocus<Data>},
                             .release = OnDestroy,
                             .releasedOn = WM_NCDESTROY,
                             .answersWmCtlColor = false,
                             .measured = 1};

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT LISTEFCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer =
            DropMessage<Data>(control, window, message, wParam, lParam, kPropDroppedFilename)) {
        return *answer;
    }
    if (const std::optional<LRESULT> answer =
            FileListMessage<Data>(control, window, message, wParam, lParam, kList, kAt)) {
        return *answer;
    }
    switch (message) {
    case WM_CHAR:
        WalkOnKey<Data>(control, window, wParam);
        return 0; // no character reaches the list box
    case VBM_CREATED:
        OnCreated(control, window, wParam);
        break;
    case VBM_SETPROPERTY:
        if (OnSetProperty(control, window, wParam, lParam)) {
            return 0;
        }
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
