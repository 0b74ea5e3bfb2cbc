// The picture combo: a drop-down list without an edit field whose items are texts, pictures, or
// pictures beside texts. At design time it shows thirty samples or the items of its caption; typing
// on a closed list opens it.
#include "lists/combo_messages.h"
#include "lists/picture_items.h"

#include "framework/owners.h"

#include <cstddef>

QUILLORY_EXPORT LRESULT COMBOLCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] PictureComboData {
    // The host reaches the stored properties by the byte offsets in the tables below, so moving a
    // field moves its property's storage too. StoredProperty narrows an offset to a BYTE, hence
    // each must stay below 256; the last, about, lies at 109.
    SHORT staticHeight, itemHeight, listHeight;
    BYTE dataType, displayMode;
    SHORT bitmapWidth, bitmapHeight, xMarginBitmap, yMarginBitmap, xMarginText, yMarginText;
    BYTE backColor;
    HFONT font;  // the last WM_SETFONT's; the host's
    HSZ caption; // ours; 0 until a caption is set
    BYTE text3D, textAlignment;
    BOOL useTranspBitmap, alwaysBitmapped, testMode, autoSearchInList;
    LONG initialValue;
    HBRUSH background; // answered to WM_CTLCOLOR; ours
    HPIC bitmaps[kPictureCount];
    BOOL border3D;
    COLORREF help, about; // stored by the host
};
// The fields up to bitmaps take 43 bytes, the thirty 2-byte pictures 60, border3D 2 and the two
// colours 8, which makes 113.
static_assert(sizeof(PictureComboData) == 113);

// ---- The model -----------------------------------------------------------------------------------

using Data = PictureComboData;

constexpr char kComboDataTypeTexts[] = "0 - Text only\0"
                                       "1 - Bitmap only\0"
                                       "2 - Text and bitmap\0";
constexpr char kComboDisplayModeTexts[] = "0 - Auto.\0"
                                          "1 - Normal\0"
                                          "3 - Use bitmap size\0";

constexpr std::array<PROPINFO, 6> kAnswered = {
    PROPINFO{"ListCount", DT_SHORT | PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0},
    PROPINFO{"ListIndex", DT_SHORT | PF_fPropArray | PF_fGetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0},
    PROPINFO{"ListString", DT_HSZ | PF_fPropArray | PF_fGetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0},
    StoredProperty("Border3D", DT_BOOL, offsetof(Data, border3D), kStored),
    HelpProperty(offsetof(Data, help)),
    AboutProperty(offsetof(Data, about)),
};
// The positions below pick SetSel, OutValue, DataType and TestMode out of this array by the
// indexes 0, 6, 12 and 16, so a property added or moved here needs those indexes changed too.
constexpr std::array<PROPINFO, 20> kOwn = {
    PROPINFO{"SetSel", DT_LONG | PF_fSetMsg, 0, 0, 0, nullptr, 0},
    StoredProperty("ItemHeight", DT_SHORT, offsetof(Data, itemHeight), kStored),
    StoredProperty("ListHeight", DT_SHORT, offsetof(Data, listHeight), kStored | PF_fPreHwnd),
    StoredProperty("StaticHeight", DT_SHORT, offsetof(Data, staticHeight), kStyle),
    StoredProperty("InitialValue", DT_LONG, offsetof(Data, initialValue), kStyle),
    StoredProperty("BitmapWidth", DT_SHORT, offsetof(Data, bitmapWidth)),
    PROPINFO{"OutValue", DT_HSZ | PF_fGetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0},
    StoredProperty("BitmapHeight", DT_SHORT, offsetof(Data, bitmapHeight)),
    StoredProperty("XMarginBitmap", DT_SHORT, offsetof(Data, xMarginBitmap)),
    StoredProperty("YMarginBitmap", DT_SHORT, offsetof(Data, yMarginBitmap)),
    StoredProperty("XMarginText", DT_SHORT, offsetof(Data, xMarginText)),
    StoredProperty("YMarginText", DT_SHORT, offsetof(Data, yMarginText)),
    StoredProperty("DataType", DT_ENUM, offsetof(Data, dataType), kNotified, 2, kComboDataTypeTexts, 2),
    StoredProperty("DisplayMode", DT_ENUM, offsetof(Data, displayMode), kNotified, 0, kComboDisplayModeTexts,
                   2),
    StoredProperty("UseTranspBitmap", DT_BOOL, offsetof(Data, useTranspBitmap)),
    StoredProperty("AlwaysBitmapped", DT_BOOL, offsetof(Data, alwaysBitmapped)),
    StoredProperty("TestMode", DT_BOOL, offsetof(Data, testMode)),
    StoredProperty("AutoSearchInList", DT_BOOL, offsetof(Data, autoSearchInList), kStored),
    StoredProperty("BackColor", DT_ENUM, offsetof(Data, backColor), kNotified, 1,
                   kBackColorPatternTexts.data(), kBackColorPatternMax),
    StoredProperty("Text3D", DT_ENUM, offsetof(Data, text3D), kNotified, 0, kEffect3DTexts, 2),
};
constexpr PROPINFO kTextAlignment =
    StoredProperty("TextAlignment", DT_ENUM, offsetof(Data, textAlignment), kNotified, 2, kHAlignTexts, 2);
constexpr std::array<PROPINFO, kPictureCount> kPictures = PictureProperties(offsetof(Data, bitmaps));

// The order here gives the property numbers that come with VBM_SETPROPERTY and VBM_GETPROPERTY.
// The 80 entries are 20 standard ones, 6 answered, 20 own, 1 alignment, 30 pictures and 3 standard
// font ones.
constexpr auto kPropertyTable =
    PropertyTable(Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP),
                  Std(STDPROP_WIDTH), Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT),
                  Std(STDPROP_DRAGMODE), Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_CAPTION),
                  Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD), Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR),
                  Std(STDPROP_TABINDEX), Std(STDPROP_TABSTOP), Std(STDPROP_ENABLED), Std(STDPROP_HWND),
                  Own(kAnswered), Own(kOwn), Own(kTextAlignment), Own(kPictures), Std(STDPROP_FONTITALIC),
                  Std(STDPROP_FONTUNDER), Std(STDPROP_FONTSTRIKE));
static_assert(kPropertyTable.size() == 80);
const auto kProperties = ModelProperties(kPropertyTable);

constexpr WORD kPropCaption = PositionOf(kPropertyTable, STDPROP_CAPTION);
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropTabStop = PositionOf(kPropertyTable, STDPROP_TABSTOP);
constexpr WORD kPropListCount = PositionOf(kPropertyTable, kAnswered[0]);
constexpr WORD kPropListIndex = PositionOf(kPropertyTable, kAnswered[1]);
constexpr WORD kPropListString = PositionOf(kPropertyTable, kAnswered[2]);
constexpr WORD kPropSetSel = PositionOf(kPropertyTable, kOwn[0]);
constexpr WORD kPropOutValue = PositionOf(kPropertyTable, kOwn[6]);
constexpr WORD kPropDataType = PositionOf(kPropertyTable, kOwn[12]);
constexpr WORD kPropTestMode = PositionOf(kPropertyTable, kOwn[16]);
// OnSetProperty tests the pictures as one range between these two, which holds because kPictures
// goes into the table as one block.
constexpr WORD kPropBitmap01 = PositionOf(kPropertyTable, kPictures[0]);
constexpr WORD kPropBitmap30 = PositionOf(kPropertyTable, kPictures[29]);

constexpr EVENTINFO kClick{"Click", 2, 4, kItemParameters, "ID as integer, Buffer as String", 0};
constexpr EVENTINFO kSelEndCancel{"SelEndCancel", 0, 0, nullptr, nullptr, 0};
constexpr EVENTINFO kSelEndOk{"SelEndOk", 0, 0, nullptr, nullptr, 0};

// Indexes into kEvents, which must keep the same order. Click, at 0, has no name here but is the
// model's default event.
enum ComboEvent : WORD {
    kEventSelEndCancel = 1,
    kEventSelEndOk = 2,
    kEventSelChange = 3,
    kEventCloseUp = 4,
    kEventDropDown = 5
};

const PEVENTINFO kEvents[] = {
    &kClick,
    &kSelEndCancel,
    &kSelEndOk,
    &kSelChange,
    &kCloseUp,
    &kDropDown,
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

// CBS_HASSTRINGS lets item texts be read back with CB_GETLBTEXT, on which painting and ListString
// depend. CBS_SORT places strings added with CB_ADDSTRING in sorted order, so an index need not
// follow the order of adding, while CB_INSERTSTRING keeps the position it is given.
const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fArrows | MODEL_fFocusOk | MODEL_fLoadMsg,
    .ctlProc = COMBOLCTLPROC,
    .flWndStyle = CS_DBLCLKS | CS_PARENTDC | CS_BYTEALIGNWINDOW,
    .flWndStyleEx =
        WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT | CBS_HASSTRINGS,
    .cbCtlExtra = sizeof(Data),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyCombo",
    .className = "QyCombo",
    .parentClass = "ComboBox",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropCaption,
    .nDefEvent = 0,
    .nValueProp = kPropDataType,
};

// Heights in place of those that are not positive.
constexpr SHORT kFieldHeight = 22;
constexpr SHORT kItemHeight = 18;

// ---- Painting ------------------------------------------------------------------------------------

PictureLook ComboLook(const Data& record) {
    // The combo's record has no case setting, so caseType keeps its default, kCaseNone. Values and
    // picture handles are copied, so painting goes on without a pointer into the record.
    PictureLook look;
    look.dataType = record.dataType;
    look.displayMode = record.displayMode;
    look.pictureWidth = record.bitmapWidth;
    look.pictureHeight = record.bitmapHeight;
    look.pictureX = record.xMarginBitmap;
    look.pictureY = record.yMarginBitmap;
    look.textX = record.xMarginText;
    look.textY = record.yMarginText;
    look.itemHeight = record.itemHeight;
    look.backColor = record.backColor;
    look.text3D = record.text3D;
    look.textAlignment = record.textAlignment;
    look.transparent = record.useTranspBitmap != 0;
    look.alwaysBitmapped = record.alwaysBitmapped != 0;
    look.font = record.font;
    for (int i = 0; i < kPictureCount; ++i) {
        look.pictures[static_cast<std::size_t>(i)] = record.bitmaps[i];
    }
    return look;
}

std::string ComboItemText(const DRAWITEMSTRUCT& item) {
    // An empty combo box can be drawn with item -1. The cast keeps it negative, ItemText answers
    // the empty text, and the painters leave at once.
    return ItemText(item.hwndItem, kComboBoxMessages, static_cast<SHORT>(item.itemID));
}

void DrawComboItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item);

void DrawComboItemSelected(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    const std::string text = ComboItemText(item);
    if (text.empty()) {
        return;
    }
    // The select action also arrives when an item loses its selection. DrawComboItem calls back
    // here only with ODS_SELECTED set, so the two cannot call each other endlessly.
    if (!(item.itemState & ODS_SELECTED)) {
        DrawComboItem(control, window, item);
        return;
    }
    const RECT& area = item.rcItem;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    DrawFilledRect(item.hDC, area.left, area.top, area.right - area.left, area.bottom - area.top, highlight,
                   highlight);
    PaintItemContent(item.hDC, area, ComboLook(*Deref<Data>(control)), kComboLayout, text,
                     {GetSysColor(COLOR_HIGHLIGHTTEXT), kEffectPlain, true, {}});
}

// The dropped list's items and the selection field alike; an empty text paints nothing.
void DrawComboItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    const std::string text = ComboItemText(item);
    if (text.empty()) {
        return;
    }
    const PictureLook look = ComboLook(*Deref<Data>(control));
    // ForeColor counts only with a background pattern. With BackColor 0 the system colours apply,
    // so the host is not asked for it.
    const COLORREF fore = look.backColor != 0 ? ColorProperty(control, kPropForeColor) : COLORREF{};
    FillItemBackground(item.hDC, item.rcItem, look.backColor);
    if (item.itemState & ODS_SELECTED) {
        DrawComboItemSelected(control, window, item);
    } else {
        const COLORREF colour = ItemTextColour(look.backColor, fore, IsWindowEnabled(window));
        PaintItemContent(item.hDC, item.rcItem, look, kComboLayout, text, {colour, look.text3D, false, {}});
    }
    // Comes last, because the content would paint over a focus mark drawn earlier. The selected
    // branch needs it as well, since DrawComboItemSelected draws none for a selected item.
    if (item.itemState & ODS_FOCUS) {
        DrawComboItemFocus(control, window, item);
    }
}

// ---- Handlers ------------------------------------------------------------------------------------

void FillTestItems(HCTL control) {
    ListSampleItems(control, kComboBoxMessages, Deref<Data>(control)->dataType, "Item ");
}

// Any caption that is not empty, one character too.
void FillFromCaption(HCTL control) {
    // Items are parted by byte 0xA4: a caption of A, that byte and B lists two items, and one
    // without the byte lists a single item. An empty caption leaves the present items in place,
    // since nothing is called to replace them.
    const std::string caption = HszText(Deref<Data>(control)->caption);
    if (!caption.empty()) {
        ListCaptionItems(control, kComboBoxMessages, caption);
    }
}

void WriteNewComboValues(HCTL control) {
    Data* record = Deref<Data>(control);
    record->itemHeight = 18;
    record->staticHeight = 22;
    record->listHeight = 150;
    record->testMode = -1;
    record->dataType = kTextAndPicture;
    record->displayMode = kAutoAdjust;
    record->bitmapWidth = 18;
    record->bitmapHeight = 16;
    record->xMarginBitmap = 5;
    record->yMarginBitmap = 4;
    record->xMarginText = 24;
    record->yMarginText = 2;
    record->backColor = 0;
    record->text3D = kEffectPlain;
    record->textAlignment = kAlignLeft;
    record->useTranspBitmap = -1;
    record->alwaysBitmapped = -1;
    record->autoSearchInList = -1;
    record->initialValue = 0;
    record->border3D = -1;
    // ForeColor and TabStop are kept by the host, not in the record, so they are set through it.
    // The record pointer is not used after these calls, which can run the control procedure.
    VBSetControlProperty(control, kPropForeColor, 0);
    VBSetControlProperty(control, kPropTabStop, -1);
}

void OnCreated(HCTL control, HWND window, WPARAM created) {
    // The defaults come first because the height, the brush, the listing and the selection below
    // all read them.
    if (IsPlacedNew(created)) {
        WriteNewComboValues(control);
    }
    if (!IsDesignTime()) { // the field and the dropped list below it
        RECT place;
        GetWindowRect(window, &place);
        const Data* record = Deref<Data>(control);
        // A drop-down combo box takes its window height as field plus dropped list: the defaults
        // 22 and 150 give 172. A negative sum becomes 0.
        const int height = std::max(0, record->staticHeight + record->listHeight);
        SetWindowPos(window, HWND{}, 0, 0, place.right - place.left, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    }
    // A brush already held is released before another is made. The record is then dereferenced
    // anew, so no pointer to it is kept across the calls.
    ReleaseBrush(control, &Data::background);
    const HBRUSH background = CreateItemBackgroundBrush(Deref<Data>(control)->backColor);
    Deref<Data>(control)->background = background;
    if (Deref<Data>(control)->testMode) {
        FillTestItems(control);
    } else {
        FillFromCaption(control);
    }
    // In the extended interface the Down key opens the closed list instead of moving the
    // selection, and F4 no longer opens it.
    VBSuperControlProc(control, CB_SETEXTENDEDUI, 1, 0);
    // This has to follow the listing, since an index can only select an item that exists. A
    // negative InitialValue selects nothing; otherwise the low word counts, so 0 takes the first
    // item and 65537 would take item 1.
    if (const LONG initial = Deref<Data>(control)->initialValue; initial >= 0) {
        VBSuperControlProc(control, CB_SETCURSEL, LOWORD(initial), 0);
    }
}

void OnDestroy(HCTL control) {
    ReleasePictures(control, &Data::bitmaps);
    ReleaseHsz(control, &Data::caption);
    ReleaseBrush(control, &Data::background);
}

LRESULT OnSetText(HCTL control, HWND window, const char* text) {
    // The new string is made before the old one goes, so text may point into the old caption. Null
    // is stored as the empty text. The items are not listed again here; FillFromCaption reads the
    // caption at creation or when TestMode is turned off.
    const HSZ caption = VBCreateHsz(control, text != nullptr ? text : "");
    ReleaseHsz(control, &Data::caption);
    Deref<Data>(control)->caption = caption;
    if (window) {
        InvalidateRect(window, nullptr, false);
    }
    return 0;
}

// Answers whether the setting is the control's alone.
bool OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM value) {
    // Turning TestMode off lists the caption's items only in a window that is enabled and visible.
    // Otherwise the items stay as they are, and the setting still counts as handled.
    if (property == kPropTestMode) {
        if (value != 0) {
            FillTestItems(control);
        } else if (window && IsWindowEnabled(window) && IsWindowVisible(window)) {
            FillFromCaption(control);
        }
        return true;
    }
    if (property >= kPropBitmap01 && property <= kPropBitmap30) {
        if (window) {
            InvalidateRect(window, nullptr, false);
        }
        return true;
    }
    if (property == kPropSetSel) {
        // Only the low word counts. A value of -1 fits no item and clears the selection.
        // CB_SETCURSEL sends no CBN_SELCHANGE, so no SelChange event follows from it.
        VBSuperControlProc(control, CB_SETCURSEL, LOWORD(value), 0);
        return true;
    }
    RepaintAtDesignTime(window, DesignRepaint::Erase);
    return false;
}

// The string is new on each call and goes to the host as the property's value; an index with no
// item gives the empty text.
HSZ TextOfItem(HCTL control, HWND window, SHORT index) {
    return VBCreateHsz(control, ItemText(window, kComboBoxMessages, index).c_str());
}

bool OnGetProperty(HCTL control, HWND window, WPARAM property, LPARAM receiver) {
    switch (property) {
    case kPropListCount:
        AnswerProperty(receiver, static_cast<SHORT>(SendMessage(window, CB_GETCOUNT, 0, 0)));
        return true;
    case kPropListIndex: {
        auto* access = FromLParam<DATASTRUCT>(receiver);
        // The index is sign-extended to compare with CB_GETCURSEL, which answers -1 for no
        // selection. ListIndex(2) is thus -1, Basic's True, while item 2 is selected, and
        // ListIndex(-1) is True while nothing is.
        const auto index = static_cast<LONG>(static_cast<SHORT>(access->index));
        access->data = index == static_cast<LONG>(SendMessage(window, CB_GETCURSEL, 0, 0)) ? -1 : 0;
        return true;
    }
    case kPropListString: {
        auto* access = FromLParam<DATASTRUCT>(receiver);
        access->data =
            static_cast<LPARAM>(TextOfItem(control, window, static_cast<SHORT>(access->index)).value);
        return true;
    }
    case kPropOutValue: { // the empty text while nothing is selected
        const auto selected = static_cast<SHORT>(SendMessage(window, CB_GETCURSEL, 0, 0));
        AnswerProperty(receiver, TextOfItem(control, window, selected));
        return true;
    }
    default:
        return false;
    }
}

void OnCommand(HCTL control, HWND window, WORD notification) {
    switch (notification) {
    case CBN_SELCHANGE:
        RaiseSelChange(control, window, kEventSelChange, [](const std::string& text) { return text; });
        break;
    case CBN_DROPDOWN:
        VBFireEvent(control, kEventDropDown, nullptr);
        break;
    case CBN_CLOSEUP:
        VBFireEvent(control, kEventCloseUp, nullptr);
        break;
    case CBN_SELENDOK:
        VBFireEvent(control, kEventSelEndOk, nullptr);
        break;
    case CBN_SELENDCANCEL:
        VBFireEvent(control, kEventSelEndCancel, nullptr);
        break;
    default:
        break;
    }
}

// The painters stand in the order entire, select, focus.
constexpr ComboMessages kCombo{.painters = {DrawComboItem, DrawComboItemSelected, DrawComboItemFocus},
                               .defaultField = kFieldHeight,
                               .defaultItem = kItemHeight};

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT COMBOLCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // ComboMessage is tried first and its answer is final, so a case below runs only for what it
    // leaves open.
    if (const std::optional<LRESULT> answer =
            ComboMessage<Data>(control, window, message, wParam, lParam, kCombo)) {
        return *answer;
    }
    switch (message) {
    case VBM_CREATED:
        OnCreated(control, window, wParam);
        break;
    case VBM_SETPROPERTY:
        if (OnSetProperty(control, window, wParam, lParam)) {
            return 0;
        }
        break;
    case VBM_GETPROPERTY:
        if (OnGetProperty(control, window, wParam, lParam)) {
            return 0;
        }
        break;
    case VBN_COMMAND:
        // The notification code is in the high word of lParam, as 16-bit Windows packs WM_COMMAND.
        // The default procedure sees the notification afterwards as well.
        OnCommand(control, window, HIWORD(lParam));
        break;
    case WM_SETTEXT:
        return OnSetText(control, window, FromLParam<const char>(lParam));
    // The caption is read from the record, not from the combo box, whose own text would be the
    // selected item's.
    case WM_GETTEXT:
        return CopyCaption(Deref<Data>(control)->caption, wParam, FromLParam<char>(lParam));
    case WM_GETTEXTLENGTH:
        return CaptionLength(Deref<Data>(control)->caption);
    // This is the last message a window gets, so the brush answered to WM_CTLCOLOR lasts through
    // all painting. The default procedure still runs after the release.
    case WM_NCDESTROY:
        OnDestroy(control);
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
