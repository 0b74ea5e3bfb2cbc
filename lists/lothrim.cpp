// The picture list: an owner-drawn list box whose items are texts, pictures, or pictures beside texts,
// drawn on a pattern or in the system's colours. At design time it shows thirty samples, or the items
// of its caption.
#include "lists/list_messages.h"

#include "framework/owners.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT LISTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] PictureListData {
    HBRUSH background; // answered to WM_CTLCOLOR; ours
    BOOL sort, multipleSel, disableNoScroll, noRedraw, useHorzScrollBar, parentNotify;
    SHORT itemHeight;
    BYTE dataType, displayMode;
    SHORT pictureWidth, pictureHeight, pictureXMargin, pictureYMargin, textXMargin, textYMargin;
    BYTE backColor;
    HFONT font;  // the last WM_SETFONT's; the host's
    HSZ caption; // ours; 0 until a caption is set
    BYTE text3D, textAlignment;
    BOOL useTranspBitmap, alwaysBitmapped, modeTest;
    HPIC bitmaps[kPictureCount];
    BOOL recreating; // while the window is made again
    BYTE caseType;
    BOOL border3D;
    COLORREF help, about; // stored by the host
};
static_assert(sizeof(PictureListData) == 118);

// ---- The model -----------------------------------------------------------------------------------

using Data = PictureListData;

constexpr std::array<PROPINFO, 13> kOwn = {
    StoredProperty("ItemHeight", DT_SHORT, offsetof(Data, itemHeight)),
    // Needed before the window exists, for the scroll bar of a loaded form.
    StoredProperty("UseHorzScrollBar", DT_BOOL, offsetof(Data, useHorzScrollBar), kStyle),
    StoredProperty("DataType", DT_ENUM, offsetof(Data, dataType), kNotified, 2, kDataTypeTexts, 2),
    StoredProperty("DisplayMode", DT_ENUM, offsetof(Data, displayMode), kNotified, 0, kDisplayModeTexts, 2),
    StoredProperty("PictureWidth", DT_SHORT, offsetof(Data, pictureWidth)),
    StoredProperty("PictureHeight", DT_SHORT, offsetof(Data, pictureHeight)),
    StoredProperty("PictureXMargin", DT_SHORT, offsetof(Data, pictureXMargin)),
    StoredProperty("PictureYMargin", DT_SHORT, offsetof(Data, pictureYMargin)),
    StoredProperty("TextXMargin", DT_SHORT, offsetof(Data, textXMargin)),
    StoredProperty("TextYMargin", DT_SHORT, offsetof(Data, textYMargin)),
    StoredProperty("Sort", DT_BOOL, offsetof(Data, sort), kStyle),
    StoredProperty("MultipleSel", DT_BOOL, offsetof(Data, multipleSel), kStyle),
    StoredProperty("DisableNoScroll", DT_BOOL, offsetof(Data, disableNoScroll), kStyle),
};
constexpr std::array<PROPINFO, 4> kLooks = {
    StoredProperty("NoRedraw", DT_BOOL, offsetof(Data, noRedraw), kStyle),
    StoredProperty("BackColor", DT_ENUM, offsetof(Data, backColor), kNotified, 1,
                   kBackColorPatternTexts.data(), kBackColorPatternMax),
    StoredProperty("Text3D", DT_ENUM, offsetof(Data, text3D), kNotified, 0, kEffect3DTexts, 2),
    StoredProperty("TextAlignment", DT_ENUM, offsetof(Data, textAlignment), kNotified, 2, kHAlignTexts, 2),
};
constexpr std::array<PROPINFO, kPictureCount> kPictures = PictureProperties(offsetof(Data, bitmaps));
constexpr std::array<PROPINFO, 3> kPictureUse = {
    StoredProperty("UseTranspBitmap", DT_BOOL, offsetof(Data, useTranspBitmap)),
    StoredProperty("AlwaysBitmapped", DT_BOOL, offsetof(Data, alwaysBitmapped)),
    StoredProperty("ModeTest", DT_BOOL, offsetof(Data, modeTest), kNotified | PF_fNoShow),
};
constexpr PROPINFO kHelp = HelpProperty(offsetof(Data, help));
constexpr PROPINFO kBorder3D = StoredProperty("Border3D", DT_BOOL, offsetof(Data, border3D), kStored);
constexpr PROPINFO kAbout = AboutProperty(offsetof(Data, about));
constexpr std::array<PROPINFO, 6> kAnswered = {
    StoredProperty("ParentNotify", DT_BOOL, offsetof(Data, parentNotify), kStyle),
    PROPINFO{"ListCount", DT_SHORT | PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0},
    PROPINFO{"ListIndex", DT_SHORT | PF_fPropArray | PF_fGetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0},
    PROPINFO{"ListString", DT_HSZ | PF_fPropArray | PF_fGetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0},
    PROPINFO{"SetRedraw", DT_BOOL | PF_fSetMsg, 0, 0, 0, nullptr, 0},
    PROPINFO{"SetSel", DT_LONG | PF_fSetMsg, 0, 0, 0, nullptr, 0},
};
constexpr PROPINFO kCaseType =
    StoredProperty("CaseType", DT_ENUM, offsetof(Data, caseType), kNotified, 0, kCaseTypeTexts, 2);

constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Own(kOwn), Own(kLooks), Std(STDPROP_CAPTION),
    Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD), Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR),
    Std(STDPROP_TABINDEX), Std(STDPROP_TABSTOP), Std(STDPROP_ENABLED), Std(STDPROP_MOUSEPOINTER),
    Std(STDPROP_HWND), Own(kPictures), Own(kPictureUse), Own(kHelp), Own(kBorder3D), Own(kAbout),
    Own(kAnswered), Std(STDPROP_FONTITALIC), Std(STDPROP_FONTUNDER), Std(STDPROP_FONTSTRIKE), Own(kCaseType));
static_assert(kPropertyTable.size() == 84);
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropItemHeight = PositionOf(kPropertyTable, kOwn[0]);
constexpr WORD kPropUseHorzScrollBar = PositionOf(kPropertyTable, kOwn[1]);
constexpr WORD kPropSort = PositionOf(kPropertyTable, kOwn[10]);
constexpr WORD kPropMultipleSel = PositionOf(kPropertyTable, kOwn[11]);
constexpr WORD kPropDisableNoScroll = PositionOf(kPropertyTable, kOwn[12]);
constexpr WORD kPropNoRedraw = PositionOf(kPropertyTable, kLooks[0]);
constexpr WORD kPropCaption = PositionOf(kPropertyTable, STDPROP_CAPTION);
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropTabStop = PositionOf(kPropertyTable, STDPROP_TABSTOP);
constexpr WORD kPropModeTest = PositionOf(kPropertyTable, kPictureUse[2]);
constexpr WORD kPropParentNotify = PositionOf(kPropertyTable, kAnswered[0]);
constexpr WORD kPropListCount = PositionOf(kPropertyTable, kAnswered[1]);
constexpr WORD kPropListIndex = PositionOf(kPropertyTable, kAnswered[2]);
constexpr WORD kPropListString = PositionOf(kPropertyTable, kAnswered[3]);
constexpr WORD kPropSetRedraw = PositionOf(kPropertyTable, kAnswered[4]);
constexpr WORD kPropSetSel = PositionOf(kPropertyTable, kAnswered[5]);

constexpr ListPositions kAt{kPropCaption,
                            kPropTabStop,
                            kPropForeColor,
                            kPropParentNotify,
                            kPropModeTest,
                            {kPropItemHeight, kPropUseHorzScrollBar, kPropSort, kPropMultipleSel,
                             kPropDisableNoScroll, kPropNoRedraw, kPropParentNotify}};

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

const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fArrows | MODEL_fFocusOk | MODEL_fLoadMsg,
    .ctlProc = LISTECTLPROC,
    .flWndStyle = CS_DBLCLKS | CS_PARENTDC | CS_BYTEALIGNWINDOW,
    .flWndStyleEx = kListWindowStyle,
    .cbCtlExtra = sizeof(Data),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyList",
    .className = "QyList",
    .parentClass = "LISTBOX",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropCaption,
    .nDefEvent = 0,
    .nValueProp = 13,
};

constexpr SHORT kNewItemHeight = 20;

// ---- Painting ------------------------------------------------------------------------------------

void DrawListItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item);

void DrawListItemSelected(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    if (!(item.itemState & ODS_SELECTED)) {
        DrawListItem(control, window, item);
        return;
    }
    const PictureLook look = ListLook(*Deref<Data>(control));
    const std::string text = ItemText(item.hwndItem, kListBoxMessages, static_cast<SHORT>(item.itemID));
    const RECT& area = item.rcItem;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    DrawFilledRect(item.hDC, area.left, area.top, area.right - area.left, area.bottom - area.top, highlight,
                   highlight);
    PaintItemContent(item.hDC, area, look, kListLayout, text,
                     {GetSysColor(COLOR_HIGHLIGHTTEXT), kEffectPlain, true, {}});
}

void DrawListItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    const PictureLook look = ListLook(*Deref<Data>(control));
    const bool horzScrollBar = Deref<Data>(control)->useHorzScrollBar != 0;
    const COLORREF fore = look.backColor != 0 ? ColorProperty(control, kPropForeColor) : COLORREF{};
    const std::string text = ItemText(item.hwndItem, kListBoxMessages, static_cast<SHORT>(item.itemID));
    const RECT& area = item.rcItem;
    FillItemBackground(item.hDC, area, look.backColor);
    if (horzScrollBar) {
        const Selection font(item.hDC, look.font);
        const std::string painted = text.substr(0, std::min(text.size(), kPaintedItemText));
        WidenExtentForText(control, area, look,
                           GetTextExtent(item.hDC, painted.c_str(), static_cast<int>(painted.size())).cx);
    }
    const LRESULT count = VBSuperControlProc(control, LB_GETCOUNT, 0, 0);
    if (static_cast<LRESULT>(static_cast<SHORT>(item.itemID)) == count - 1) {
        FillBelowLastItem(window, area, look.backColor);
    }
    if (item.itemState & ODS_SELECTED) {
        DrawListItemSelected(control, window, item);
        return;
    }
    const COLORREF colour = ItemTextColour(look.backColor, fore, IsWindowEnabled(window));
    PaintItemContent(item.hDC, area, look, kListLayout, text, {colour, look.text3D, false, {}});
}

// ---- Handlers ------------------------------------------------------------------------------------

void OnCreated(HCTL control, WPARAM created) {
    if (IsPlacedNew(created)) {
        WriteNewListValues<Data>(control, kNewItemHeight, kAt);
    }
    ReleaseBrush(control, &Data::background);
    const HBRUSH background = CreateItemBackgroundBrush(Deref<Data>(control)->backColor);
    Deref<Data>(control)->background = background;
    ListAtCreation<Data>(control, kAt);
}

void OnDestroy(HCTL control) {
    ReleaseHsz(control, &Data::caption);
    ReleasePictures(control, &Data::bitmaps);
    ReleaseBrush(control, &Data::background);
}

// Answers whether the setting is the control's alone.
bool OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM value) {
    if (RemakesWindow(property, kAt.remaking) && window && !IsDesignTime()) {
        RecreateList<Data>(control, window, kAt);
        return true;
    }
    switch (property) {
    case kPropItemHeight:
        if (IsDesignTime()) { // listed again, so measured again
            VBSetControlProperty(control, kPropModeTest, Deref<Data>(control)->modeTest);
        }
        return true;
    case kPropSetRedraw:
        SetListRedraw(window, value, false);
        return true;
    case kPropSetSel:
        SetListSelection(control, value, Deref<Data>(control)->multipleSel != 0);
        return true;
    case kPropModeTest:
        ListByModeTest<Data>(control, value);
        return true;
    default:
        RepaintAtDesignTime(window, DesignRepaint::Invalidate);
        return false;
    }
}

constexpr ListMessages kList{.tabStop = kPropTabStop,
                             .listCount = kPropListCount,
                             .listIndex = kPropListIndex,
                             .listString = kPropListString,
                             .painters = {DrawListItem, DrawListItemSelected, DrawItemFocus<Data>},
                             .release = OnDestroy};

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT LISTECTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const std::optional<LRESULT> answer = PictureListMessage<Data>(
            control, window, message, wParam, lParam, kList, kAt, CaptionRepaint::Always)) {
        return *answer;
    }
    switch (message) {
    case VBM_CREATED:
        OnCreated(control, wParam);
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
