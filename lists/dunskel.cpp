// The file list: an owner-drawn list box of files with their file-type pictures, of a directory tree
// that a double click walks, or of the program's own items. The directory it listed goes out through
// OutValue and into labels of the form.
#include "lists/file_list.h"
#include "lists/list_messages.h"

#include "framework/owners.h"

#include <cstddef>

// Describes a Visual Basic control built on the Windows LISTBOX class: the property and event
// tables feed one MODEL, which names this procedure and the size of the record kept for each
// control. A message goes first to the handler shared by the file lists, which gets the painters,
// the release routine and the property positions through kList and kAt. What that leaves
// unanswered reaches the switch here and then the host's default procedure. Outside the user-files
// mode, setting InValue refills the list; at run time a change to a property fixed at window
// creation remakes the window. The painters copy the settings they need from the record for each
// item.
QUILLORY_EXPORT LRESULT LISTEFCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] FileListData {
    // BOOL is the 16-bit type of the host, true as -1, so these four fields take eight bytes.
    BOOL sort, disableNoScroll, useHorzScrollBar, multipleSel;
    SHORT itemHeight;
    BOOL parentNotify;
    HBRUSH background; // made at VBM_CREATED, answered to WM_CTLCOLOR; ours
    // One byte each, the size of a DT_ENUM property; together the three put font at the odd offset
    // 17, which is why the record has to be packed.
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
};
// The property offsets and cbCtlExtra come from this layout. It adds up as 20 bytes up to and
// including text3D, 8 for the two HSZ, 12 for the six 16-bit fields from staticID to border3D, and
// 8 for the two COLORREF. Padding or a wider handle type stops the build here.
static_assert(sizeof(FileListData) == 48);

// ---- The model -----------------------------------------------------------------------------------

using Data = FileListData;

const PROPINFO kItemHeight = StoredProperty("ItemHeight", DT_SHORT, offsetof(Data, itemHeight));
// The last number is the highest value allowed, so 2 admits the modes 0 to 2; a new mode needs a
// text in the list and a higher number here.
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
const PROPINFO kStaticID = StoredProperty("StaticID", DT_SHORT, offsetof(Data, staticID));
// PF_fGetMsg makes the host ask the control by message instead of reading a field, so there is no
// offset; PF_fNoRuntimeW refuses assignment by a running program.
const PROPINFO kListCount{
    "ListCount", DT_SHORT | PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0};
// A property array: the program gives an index with it, and reading it is answered by message.
const PROPINFO kListIndex{
    "ListIndex", DT_SHORT | PF_fPropArray | PF_fGetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};
const PROPINFO kListString{
    "ListString", DT_HSZ | PF_fPropArray | PF_fGetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};
const PROPINFO kBorder3D = StoredProperty("Border3D", DT_BOOL, offsetof(Data, border3D), kStored);
const PROPINFO kHelp = HelpProperty(offsetof(Data, help));
const PROPINFO kAbout = AboutProperty(offsetof(Data, about));
const PROPINFO kSort = StoredProperty("Sort", DT_BOOL, offsetof(Data, sort), kStyle);
const PROPINFO kParentNotify = StoredProperty("ParentNotify", DT_BOOL, offsetof(Data, parentNotify), kStyle);
const PROPINFO kFilesDisplay = StoredProperty("FilesDisplay", DT_ENUM, offsetof(Data, filesDisplay),
                                              kNotified, 0, kFilesDisplayTexts, 2);
// Only PF_fSetMsg is given, so an assignment arrives as VBM_SETPROPERTY and acts at once; the
// record has no field for it. SetSel works the same way.
const PROPINFO kSetRedraw{"SetRedraw", DT_BOOL | PF_fSetMsg, 0, 0, 0, nullptr, 0};
const PROPINFO kSetSel{"SetSel", DT_LONG | PF_fSetMsg, 0, 0, 0, nullptr, 0};
const PROPINFO kStaticHwnd = StoredProperty("StaticHwnd", DT_SHORT, offsetof(Data, staticHwnd));
const PROPINFO kUpperCase = StoredProperty("UpperCase", DT_BOOL, offsetof(Data, upperCase));

// The order matters: a property is known to the host by its place in this table. ForeColor is the
// fifteenth entry and ItemHeight the twentieth.
constexpr auto kPropertyTable =
    PropertyTable(Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP),
                  Std(STDPROP_WIDTH), Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT),
                  Std(STDPROP_DRAGMODE), Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_FONTNAME),
                  Std(STDPROP_FONTBOLD), Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_TABINDEX),
                  Std(STDPROP_TABSTOP), Std(STDPROP_ENABLED), Std(STDPROP_HWND), Own(kItemHeight),
                  Own(kDataType), Own(kMultipleSel), Own(kDisableNoScroll), Own(kBackColor), Own(kText3D),
                  Own(kUseHorizScrollBar), Own(kInValue), Own(kOutValue), Own(kStaticID), Own(kListCount),
                  Own(kListIndex), Own(kListString), Own(kBorder3D), Own(kHelp), Own(kAbout), Own(kSort),
                  Own(kParentNotify), Own(kFilesDisplay), Own(kSetRedraw), Own(kSetSel), Own(kStaticHwnd),
                  Std(STDPROP_FONTITALIC), Std(STDPROP_FONTUNDER), Std(STDPROP_FONTSTRIKE), Own(kUpperCase));
const auto kProperties = ModelProperties(kPropertyTable);

// Looked up from the table at compile time, so moving an entry carries its constant along and no
// number is kept by hand.
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropTabStop = PositionOf(kPropertyTable, STDPROP_TABSTOP);
constexpr WORD kPropItemHeight = PositionOf(kPropertyTable, kItemHeight);
constexpr WORD kPropDataType = PositionOf(kPropertyTable, kDataType);
constexpr WORD kPropMultipleSel = PositionOf(kPropertyTable, kMultipleSel);
constexpr WORD kPropDisableNoScroll = PositionOf(kPropertyTable, kDisableNoScroll);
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

// The inner list names the properties whose change at run time remakes the window. A list box
// takes settings such as sorting and multiple selection from its style when it is created, so
// storing a new value alone would not alter a window that already exists.
constexpr FileListPositions kAt{kPropInValue,
                                kPropOutValue,
                                {kPropItemHeight, kPropDisableNoScroll, kPropUseHorizScrollBar, kPropSort,
                                 kPropMultipleSel, kPropParentNotify}};

// An event is raised by its place here. kEventDblClick is not computed from this table as the
// property positions are, so DblClick has to stay where that constant expects it. The null entry
// ends the list for the host.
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
    nullptr,
};

// With parentClass LISTBOX the standard list box does the basic work and VBSuperControlProc
// reaches it. The host allocates cbCtlExtra bytes for each control, which Deref gives access to.
// As nValueProp is DataType, assigning to the control's bare name sets DataType.
const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fArrows | MODEL_fFocusOk | MODEL_fLoadMsg,
    .ctlProc = LISTEFCTLPROC,
    .flWndStyle = CS_DBLCLKS | CS_PARENTDC | CS_BYTEALIGNWINDOW,
    .flWndStyleEx = kFileListWindowStyle,
    .cbCtlExtra = sizeof(Data),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyFList",
    .className = "QyFList",
    .parentClass = "LISTBOX",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropDataType,
    .nDefEvent = kEventDblClick,
    .nValueProp = kPropDataType,
};

constexpr SHORT kNewItemHeight = 18;
// At design time a smaller item height is taken for a slip.
constexpr SHORT kLeastDesignItemHeight = 10;

// ---- Painting ------------------------------------------------------------------------------------

void DrawFileItemSelected(HCTL control, HWND window, const DRAWITEMSTRUCT& item);

// A copy of what painting needs, so that no pointer into the record is held across the calls to
// the host made while an item is drawn.
struct ItemLook {
    BYTE mode, filesDisplay, backColor, text3D;
    bool upper, horzScrollBar;
    HFONT font;
};

ItemLook LookOf(const Data& record) {
    return {record.dataType,       record.filesDisplay,          record.backColor, record.text3D,
            record.upperCase != 0, record.useHorzScrollBar != 0, record.font};
}

// The picture and the text, on the background painted already.
void DrawItemContent(HCTL control, const DRAWITEMSTRUCT& item, const ItemLook& look, const std::string& text,
                     COLORREF colour, int effect) {
    // The tree's painter fetches the entry itself, since its kind and depth characters decide
    // picture and indent; text is not used on this path.
    if (look.mode == kDirectoriesMode) {
        DrawDirTreeItem(control, item, colour, effect);
        return;
    }
    DrawFileTypeIcon(item, look.mode, look.filesDisplay);
    const RECT& area = item.rcItem;
    // At most 254 characters are shown: a text of 300 loses its last 46 before the mode and the
    // case are applied.
    const std::string shown =
        FileItemShown(text.substr(0, std::min<std::size_t>(text.size(), 254)), look.mode, look.upper);
    // The picture's column takes 24 pixels and one pixel stays free above and below, so an item
    // 200 wide and 18 high leaves the text 176 by 16.
    DrawTextLine3D(item.hDC, area.left + 24, area.top + 1, area.right - area.left - 24,
                   area.bottom - area.top - 2, effect, colour, kAlignLeft, shown.c_str());
}

// Paints an item from the background up. A selected one still gets its scroll extent and the area
// below the last item handled here before DrawFileItemSelected covers it with the highlight.
void DrawFileItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    const ItemLook look = LookOf(*Deref<Data>(control));
    const std::string text = ItemText(item.hwndItem, kListBoxMessages, static_cast<SHORT>(item.itemID));
    // The font has to be in the DC before the extents below are taken, because GetTextExtent
    // measures with the selected font.
    const Selection font(item.hDC, look.font);
    const COLORREF fore = look.backColor != 0 ? ColorProperty(control, kPropForeColor) : COLORREF{};
    const COLORREF colour = ItemTextColour(look.backColor, fore, IsWindowEnabled(window));
    FillItemBackground(item.hDC, item.rcItem, look.backColor);
    // A tree entry's raw text starts with three characters that are not shown, and its name starts
    // at an indent, so measuring the whole text from a fixed margin would give the wrong width.
    if (look.horzScrollBar && look.mode == kDirectoriesMode) {
        WidenDirTreeExtent(control, item);
    } else if (look.horzScrollBar) {
        WidenListExtent(control, item.rcItem, kExtentMargin,
                        GetTextExtent(item.hDC, text.c_str(), static_cast<int>(text.size())).cx);
    }
    // With five items this holds for index 4. The cast turns an itemID of 0xFFFF into -1, which is
    // also what an empty list's count less one gives.
    if (static_cast<SHORT>(item.itemID) == VBSuperControlProc(control, LB_GETCOUNT, 0, 0) - 1) {
        FillBelowLastItem(window, item.rcItem, look.backColor);
    }
    if (item.itemState & ODS_SELECTED) {
        DrawFileItemSelected(control, window, item);
        return;
    }
    DrawItemContent(control, item, look, text, colour, look.text3D);
}

// Paints the highlighted state and passes any other item to DrawFileItem. Each of the two forwards
// only on the opposite state of ODS_SELECTED, so they cannot call each other endlessly.
void DrawFileItemSelected(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    if (!(item.itemState & ODS_SELECTED)) {
        DrawFileItem(control, window, item);
        return;
    }
    const ItemLook look = LookOf(*Deref<Data>(control));
    const std::string text = ItemText(item.hwndItem, kListBoxMessages, static_cast<SHORT>(item.itemID));
    const Selection font(item.hDC, look.font);
    const RECT& area = item.rcItem;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    DrawFilledRect(item.hDC, area.left, area.top, area.right - area.left, area.bottom - area.top, highlight,
                   highlight);
    // The system's highlight text colour and the plain effect replace the control's own colour and
    // Text3D while the item is selected.
    DrawItemContent(control, item, look, text, GetSysColor(COLOR_HIGHLIGHTTEXT), kEffectPlain);
}

// ---- Handlers ------------------------------------------------------------------------------------

void OnCreated(HCTL control, HWND window, WPARAM created) {
    // Defaults are for a control newly placed on a form; for any other creation the values already
    // in the record stand.
    if (IsPlacedNew(created)) {
        Data* record = Deref<Data>(control);
        record->itemHeight = kNewItemHeight;
        // Written before InValue is set below: that assignment comes back through OnSetProperty,
        // which reads the mode to decide whether to fill the list.
        record->dataType = kDirectoriesMode;
        record->multipleSel = 0;
        record->disableNoScroll = 0;
        record->backColor = 0;
        record->text3D = kEffectPlain;
        record->staticID = 0;
        record->staticHwnd = 0;
        record->border3D = -1;
        // From here on record is not used again, because a call into the host may move the block
        // it points to; the lines after the defaults call Deref anew. These properties go through
        // the host, so each arrives as an ordinary setting.
        VBSetControlProperty(control, kPropForeColor, 0);
        VBSetControlProperty(control, kPropTabStop, -1);
        VBSetControlProperty(control, kPropSort, -1);
        VBSetControlProperty(control, kPropParentNotify, -1);
        VBSetControlProperty(control, kPropInValue, ToLParam("*.*"));
    }
    // Frees a brush left from an earlier creation over the same record, which the assignment below
    // would otherwise leak.
    ReleaseBrush(control, &Data::background);
    const HBRUSH background = CreateItemBackgroundBrush(Deref<Data>(control)->backColor);
    Deref<Data>(control)->background = background;
    ListAtCreation<Data>(control, window, kAt);
}

// Reached through kList.release, not from the switch in the control procedure. It gives back what
// the record owns; the font is left alone.
void OnDestroy(HCTL control) {
    ReleaseHsz(control, &Data::inValue);
    ReleaseHsz(control, &Data::outValue);
    ReleaseBrush(control, &Data::background);
    ReleasePathStatic<Data>(control);
}

// Answers whether the setting is the control's alone.
bool OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM value) {
    // In the user-files mode the program supplies the items, so InValue lists nothing and falls
    // through to the default case, which leaves it to the host.
    if (property == kPropInValue && Deref<Data>(control)->dataType != kUserFilesMode) {
        FillFileList<Data>(control, window, kAt);
        return true;
    }
    // This comes before the switch, so at run time a new ItemHeight for an existing window ends
    // here, and its case below serves design time and a control without a window.
    if (RemakesWindow(property, kAt.remaking) && window && !IsDesignTime()) {
        RecreateFileList<Data>(control, window, kAt);
        return true;
    }
    switch (property) {
    case kPropItemHeight:
        // Listed again, so measured again.
        if (IsDesignTime() && window && IsWindowVisible(window) &&
            Deref<Data>(control)->dataType != kUserFilesMode) {
            // A height of 9 becomes 18, while 10 is kept.
            if (Deref<Data>(control)->itemHeight < kLeastDesignItemHeight) {
                Deref<Data>(control)->itemHeight = kNewItemHeight;
            }
            // Setting InValue to its own value sends the control back into this function, where
            // the first test refills the list. The text is copied first, so the value passed does
            // not depend on the string being replaced.
            const std::string inValue = HszText(Deref<Data>(control)->inValue);
            VBSetControlProperty(control, kPropInValue, ToLParam(inValue.c_str()));
        }
        return true;
    case kPropSetSel:
        // Windows has separate selection messages for single and multiple selection lists, so the
        // helper is told which kind this is.
        SetListSelection(control, value, Deref<Data>(control)->multipleSel != 0);
        return true;
    case kPropSetRedraw:
        SetListRedraw(window, value, true);
        return true;
    default:
        RepaintAtDesignTime(window, DesignRepaint::Invalidate);
        // False lets the message go on to VBDefControlProc after the repaint.
        return false;
    }
}

constexpr ListMessages kList{.tabStop = kPropTabStop,
                             .listCount = kPropListCount,
                             .listIndex = kPropListIndex,
                             .listString = kPropListString,
                             .painters = {DrawFileItem, DrawFileItemSelected, DrawItemFocus<Data>},
                             .release = OnDestroy};

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT LISTEFCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // An empty answer means the message is still open, perhaps after some work on it; an answer of
    // 0 is a real one and ends the message here.
    if (const std::optional<LRESULT> answer =
            FileListMessage<Data>(control, window, message, wParam, lParam, kList, kAt)) {
        return *answer;
    }
    switch (message) {
    case WM_CHAR:
        // A key that walks the tree is used up: returning 0 keeps the character from the host's
        // default handling.
        if (WalkOnKey<Data>(control, window, wParam)) {
            return 0;
        }
        break;
    case VBM_CREATED:
        // The default procedure still gets VBM_CREATED afterwards, unlike a property setting that
        // OnSetProperty has dealt with.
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
