// The file and drive combo box: an owner-drawn drop-down list of the files a path pattern matches, of
// the machine's drives, or of the program's items, each with its picture. It also reports the current
// directory, tells whether the selected drive is ready and makes it the current one.
#include "lists/combo_messages.h"
#include "lists/drive_kinds.h"
#include "lists/file_types.h"
#include "lists/picture_items.h"

#include "framework/owners.h"
#include "platform/dos.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Runs a combo box that lists files, drives or the program's own items and paints each with a
// picture. A message goes first to the shared ComboMessage, then to the switch in COMBOFCTLPROC,
// and what neither answers goes on to VBDefControlProc. DlgDirListComboBox fills the list at
// creation and again when InValue is set; painting, properties and events then read the item texts
// back from the window. The text's form, such as "[-c-]" for a drive, therefore ties listing,
// pictures and answers together. Settings live in the FileComboData record, whose background brush
// and InValue string are released at WM_NCDESTROY.
QUILLORY_EXPORT LRESULT COMBOFCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

// ---- The instance record -------------------------------------------------------------------------

struct [[gnu::packed]] FileComboData {
    // OnCreated adds staticHeight and listHeight to size the window at run time: 22 + 150 gives
    // 172 for a newly placed combo.
    SHORT staticHeight, itemHeight, listHeight;
    // dataType holds a FileComboMode and decides how an item's text is read: as a file name, as
    // "[-c-]", or as fields split at ";".
    BYTE dataType, filesDisplay, backColor, text3D, textAlignment;
    HFONT font;        // the last WM_SETFONT's; the host's
    HSZ inValue;       // ours from the host
    HBRUSH background; // made at VBM_CREATED, answered to WM_CTLCOLOR; ours
    BOOL autoSearchInList;
    // Negative for no initial selection. It is passed over when Drives mode selects the current
    // drive by itself.
    LONG initialValue;
    BOOL autoSetSel, upperCase, border3D;
    COLORREF help, about; // stored by the host
};
// The property table hands the host offsets into this record and kModel reserves its size, so a
// changed field moves both. Packing matters: three SHORTs and five BYTEs take 11 bytes, which puts
// font at an odd offset.
static_assert(sizeof(FileComboData) == 39);

// ---- The model -----------------------------------------------------------------------------------

using Data = FileComboData;

// What the combo holds (DataType).
enum FileComboMode : BYTE { kFilesMode = 0, kDrivesMode = 1, kUserFilesMode = 2 };

// The texts stand in the order of FileComboMode, whose highest value, 2, is given to kDataType.
// Each ends in its own null, and the literal's closing null ends the list.
constexpr char kModeTexts[] = "0 - Files\0"
                              "1 - Drives\0"
                              "2 - User files\0";

// The kRunTimeAnswer properties have no field in the record: OnGetProperty works out their values
// from the window or from DOS when they are read.
const PROPINFO kListCount{"ListCount", DT_SHORT | kRunTimeAnswer, 0, 0, 0, nullptr, 0};
// As a property array it is read with an index, which reaches OnGetProperty inside a DATASTRUCT
// instead of a plain receiver.
const PROPINFO kListIndex{"ListIndex", DT_SHORT | PF_fPropArray | kRunTimeAnswer, 0, 0, 0, nullptr, 0};
const PROPINFO kListString{"ListString", DT_HSZ | PF_fPropArray | kRunTimeAnswer, 0, 0, 0, nullptr, 0};
const PROPINFO kBorder3D = StoredProperty("Border3D", DT_BOOL, offsetof(Data, border3D), kStored);
const PROPINFO kHelp = HelpProperty(offsetof(Data, help));
const PROPINFO kAbout = AboutProperty(offsetof(Data, about));
const PROPINFO kSetSel{"SetSel", DT_LONG | kRunTimeAction, 0, 0, 0, nullptr, 0};
// PF_fPreHwnd has the host load the value before the window is made, so OnCreated finds it in the
// record. The three heights below carry it too.
const PROPINFO kInitialValue =
    StoredProperty("InitialValue", DT_LONG, offsetof(Data, initialValue), kNotified | PF_fPreHwnd);
const PROPINFO kItemHeight =
    StoredProperty("ItemHeight", DT_SHORT, offsetof(Data, itemHeight), kStored | PF_fPreHwnd);
const PROPINFO kStaticHeight =
    StoredProperty("StaticHeight", DT_SHORT, offsetof(Data, staticHeight), kNotified | PF_fPreHwnd);
const PROPINFO kListHeight =
    StoredProperty("ListHeight", DT_SHORT, offsetof(Data, listHeight), kStored | PF_fPreHwnd);
const PROPINFO kDataType =
    StoredProperty("DataType", DT_ENUM, offsetof(Data, dataType), kNotified, 0, kModeTexts, 2);
const PROPINFO kFilesDisplay = StoredProperty("FilesDisplay", DT_ENUM, offsetof(Data, filesDisplay),
                                              kNotified, 0, kFilesDisplayTexts, 2);
const PROPINFO kAutoSearchInList =
    StoredProperty("AutoSearchInList", DT_BOOL, offsetof(Data, autoSearchInList), kStored);
const PROPINFO kBackColor = StoredProperty("BackColor", DT_ENUM, offsetof(Data, backColor), kNotified, 1,
                                           kBackColorPatternTexts.data(), kBackColorPatternMax);
const PROPINFO kText3D =
    StoredProperty("Text3D", DT_ENUM, offsetof(Data, text3D), kNotified, 0, kEffect3DTexts, 2);
const PROPINFO kTextAlignment = StoredProperty("TextAlignment", DT_ENUM, offsetof(Data, textAlignment),
                                               kNotified, kAlignLeft, kHAlignTexts, 2);
const PROPINFO kInValue = StoredProperty("InValue", DT_HSZ, offsetof(Data, inValue));
const PROPINFO kOutValue{"OutValue", DT_HSZ | kRunTimeAnswer, 0, 0, 0, nullptr, 0};
const PROPINFO kGetCurDir{"GetCurDir", DT_HSZ | kRunTimeAnswer, 0, 0, 0, nullptr, 0};
const PROPINFO kDriveValid{"DriveValid", DT_BOOL | kRunTimeAnswer, 0, 0, 0, nullptr, 0};
const PROPINFO kAutoSetSel = StoredProperty("AutoSetSel", DT_BOOL, offsetof(Data, autoSetSel), kStored);
const PROPINFO kGotoDrive{"GotoDrive", DT_BOOL | kRunTimeAction, 0, 0, 0, nullptr, 0};
const PROPINFO kUpperCase = StoredProperty("UpperCase", DT_BOOL, offsetof(Data, upperCase), kStored);

// A property's position here is the number the host passes in wParam of VBM_GETPROPERTY and
// VBM_SETPROPERTY. An entry put in the middle renumbers those after it.
constexpr auto kPropertyTable = PropertyTable(
    Std(STDPROP_CTLNAME), Std(STDPROP_INDEX), Std(STDPROP_LEFT), Std(STDPROP_TOP), Std(STDPROP_WIDTH),
    Std(STDPROP_HEIGHT), Std(STDPROP_VISIBLE), Std(STDPROP_PARENT), Std(STDPROP_DRAGMODE),
    Std(STDPROP_DRAGICON), Std(STDPROP_TAG), Std(STDPROP_FONTNAME), Std(STDPROP_FONTBOLD),
    Std(STDPROP_FONTSIZE), Std(STDPROP_FORECOLOR), Std(STDPROP_TABINDEX), Std(STDPROP_TABSTOP),
    Std(STDPROP_ENABLED), Std(STDPROP_HWND), Own(kListCount), Own(kListIndex), Own(kListString),
    Own(kBorder3D), Own(kHelp), Own(kAbout), Own(kSetSel), Own(kInitialValue), Own(kItemHeight),
    Own(kStaticHeight), Own(kListHeight), Own(kDataType), Own(kFilesDisplay), Own(kAutoSearchInList),
    Own(kBackColor), Own(kText3D), Own(kTextAlignment), Own(kInValue), Own(kOutValue),
    Std(STDPROP_FONTITALIC), Std(STDPROP_FONTUNDER), Std(STDPROP_FONTSTRIKE), Own(kGetCurDir),
    Own(kDriveValid), Own(kAutoSetSel), Own(kGotoDrive), Own(kUpperCase));
const auto kProperties = ModelProperties(kPropertyTable);

// These are computed from the table at compile time, so they follow when an entry moves.
constexpr WORD kPropForeColor = PositionOf(kPropertyTable, STDPROP_FORECOLOR);
constexpr WORD kPropTabStop = PositionOf(kPropertyTable, STDPROP_TABSTOP);
constexpr WORD kPropListCount = PositionOf(kPropertyTable, kListCount);
constexpr WORD kPropListIndex = PositionOf(kPropertyTable, kListIndex);
constexpr WORD kPropListString = PositionOf(kPropertyTable, kListString);
constexpr WORD kPropSetSel = PositionOf(kPropertyTable, kSetSel);
constexpr WORD kPropInValue = PositionOf(kPropertyTable, kInValue);
constexpr WORD kPropOutValue = PositionOf(kPropertyTable, kOutValue);
constexpr WORD kPropGetCurDir = PositionOf(kPropertyTable, kGetCurDir);
constexpr WORD kPropDriveValid = PositionOf(kPropertyTable, kDriveValid);
constexpr WORD kPropGotoDrive = PositionOf(kPropertyTable, kGotoDrive);

// The values are positions in kEvents and are what VBFireEvent is given; the first three entries
// there must keep this order.
enum FileComboEvent : WORD { kEventSelChange = 0, kEventCloseUp = 1, kEventDropDown = 2 };

const PEVENTINFO kEvents[] = {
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

// The control builds on the Windows combo box, which VBSuperControlProc reaches. CBS_HASSTRINGS
// makes the owner-drawn list keep its texts, which Text needs to read them back, and CBS_SORT
// means that an index is a place in sorted order.
const MODEL kModel{
    .usVersion = VB_VERSION,
    .fl = MODEL_fArrows | MODEL_fFocusOk | MODEL_fLoadMsg,
    .ctlProc = COMBOFCTLPROC,
    .flWndStyle = CS_DBLCLKS | CS_PARENTDC | CS_BYTEALIGNWINDOW,
    .flWndStyleEx = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_SORT |
                    CBS_HASSTRINGS,
    .cbCtlExtra = sizeof(Data),
    .idBmpPalette = kToolboxBitmap,
    .defaultName = "QyFCombo",
    .className = "QyFCombo",
    .parentClass = "ComboBox",
    .properties = kProperties.data(),
    .events = kEvents,
    .nDefProp = kPropInValue,
    .nDefEvent = kEventSelChange,
    .nValueProp = kPropInValue,
};

// Heights in place of those that are not positive.
constexpr SHORT kDefaultFieldHeight = 22;
// Used twice: for a newly placed combo, and through kCombo by the shared messages.
constexpr SHORT kDefaultItemHeight = 20;

// Files mode lists archive, system and hidden files alone; Drives mode the drives alone.
constexpr UINT kListedFiles = DDL_EXCLUSIVE | DDL_ARCHIVE | DDL_SYSTEM | DDL_HIDDEN;
// Without DDL_EXCLUSIVE, Windows would list ordinary files along with the drives.
constexpr UINT kListedDrives = DDL_EXCLUSIVE | DDL_DRIVES;

// An item is painted from this many characters of its text.
constexpr std::size_t kPaintedText = 29;
// The picture is chosen from this many characters of an item's text.
constexpr std::size_t kPictureText = 299;

// ---- Texts ---------------------------------------------------------------------------------------

std::string Text(HWND window, int index, std::size_t limit = std::string::npos) {
    std::string text = ItemText(window, kComboBoxMessages, index);
    if (text.size() > limit) {
        text.resize(limit);
    }
    return text;
}

// The drive letter of an entry "[-a-]", as listed; empty for a text too short to hold one.
std::string DriveLetter(const std::string& entry) {
    // In "[-a-]" the bracket is character 0, the dash 1 and the letter 2, hence the least length
    // of 3.
    return entry.size() >= 3 ? entry.substr(2, 1) : std::string();
}

// The current directory, "C:\DOS"; empty when it cannot be read.
std::string CurrentDirectory() {
    // Drive 0 asks DOS about the current drive, whichever that is.
    char directory[256];
    return DosGetCurrentDirectory(0, directory, sizeof directory) ? std::string(directory) : std::string();
}

// The entry of the current drive, "[-C-]"; empty when the directory cannot be read.
std::string CurrentDriveEntry() {
    const std::string directory = CurrentDirectory();
    // "C:\DOS" gives "[-C-]". The letter keeps the case DOS reports, so compare it with listed
    // entries without regard to case.
    return directory.empty() ? std::string() : "[-" + directory.substr(0, 1) + "-]";
}

// What an item shows, from its painted text.
std::string DisplayText(const std::string& item, BYTE mode, bool upper) {
    const std::string text = CasedName(item, upper);
    if (mode == kDrivesMode) {
        // Takes off the two brackets alone: "[-c-]" is shown as "-c-".
        return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
    }
    // The text arrives already cut to 29 characters. A ";" beyond that is not seen here, and the
    // cut text is then shown whole.
    return mode == kUserFilesMode ? UserItemShown(text) : text;
}

// ---- Painting ------------------------------------------------------------------------------------

struct ComboLook {
    BYTE mode, filesDisplay, backColor, text3D, textAlignment;
    bool upper;
    HFONT font;
};

// Painting works from this copy, so it keeps no pointer into the record while it calls Windows and
// the host.
ComboLook LookOf(const Data& record) {
    return {record.dataType,      record.filesDisplay,   record.backColor, record.text3D,
            record.textAlignment, record.upperCase != 0, record.font};
}

// Chooses the picture from the item's text, which it reads again itself because the painted text
// may be cut too short to hold the extension. The caller paints the background first.
void DrawFComboIcon(const DRAWITEMSTRUCT& item, const ComboLook& look) {
    const RECT& area = item.rcItem;
    const int height = area.bottom - area.top;
    if (look.mode == kDrivesMode) {
        // The cast turns an item number of 0xFFFF, which stands for no item, into -1.
        const std::string text = Text(item.hwndItem, static_cast<SHORT>(item.itemID), kPaintedText);
        SHORT kind = 0;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            // The match is exact and in lower case, the form Windows lists. "[-c-]" gives drive
            // number 2, counted from A as 0; a text that matches no letter leaves kind at 0.
            if (text == std::string("[-") + letter + "-]") {
                kind = ClassifyDrive(static_cast<SHORT>(letter - 'a'));
                break;
            }
        }
        DrawLibraryPictureCentred(item.hDC, DriveKindPicture(kind), area.left + 4, area.top, height);
        return;
    }
    const std::string text = Text(item.hwndItem, static_cast<SHORT>(item.itemID), kPictureText);
    // "README.TXT" gives "TXT" in Files mode, and "Notes;txt" gives "txt" in User files mode. An
    // extension of more than 29 characters counts as none.
    const std::optional<std::string> extension =
        ItemExtension(text, look.mode == kFilesMode ? '.' : ';', kPaintedText);
    // In an item 20 pixels high the picture starts (20 - 14) / 2 = 3 pixels below the top.
    DrawLibraryPicture(
        item.hDC,
        FileTypePicture(extension ? extension->c_str() : nullptr, look.filesDisplay, kPictureBlankTwin),
        area.left + 2, PictureTop(area.top, area.bottom));
}

void DrawFComboText(const DRAWITEMSTRUCT& item, const ComboLook& look, const std::string& text, int effect,
                    COLORREF colour) {
    const RECT& area = item.rcItem;
    // The text starts 28 pixels in, past the picture. In an item 200 wide it gets 170 pixels and
    // ends 2 short of the right edge; right-aligned it gets 165 and ends 7 short.
    const int width = area.right - area.left - (look.textAlignment == kAlignRight ? 35 : 30);
    const std::string shown = DisplayText(text, look.mode, look.upper);
    DrawTextLine3D(item.hDC, area.left + 28, area.top, width, area.bottom - area.top, effect, colour,
                   look.textAlignment, shown.c_str());
}

// Declared ahead because the two painters hand items to each other. Each passes on just the state
// that the other one handles, so the exchange ends after one step.
void DrawFComboItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item);

void DrawFComboItemSelected(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    if (!(item.itemState & ODS_SELECTED)) {
        DrawFComboItem(control, window, item);
        return;
    }
    const ComboLook look = LookOf(*Deref<Data>(control));
    const std::string text = Text(item.hwndItem, static_cast<SHORT>(item.itemID), kPaintedText);
    const Selection font(item.hDC, look.font);
    const RECT& area = item.rcItem;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // The item's leftmost column stays as it was.
    DrawFilledRect(item.hDC, area.left + 1, area.top, area.right - area.left - 1, area.bottom - area.top,
                   highlight, highlight);
    // An item without text, such as the field when nothing is selected, gets its background and
    // nothing more.
    if (text.empty()) {
        return;
    }
    DrawFComboIcon(item, look);
    // A selected item ignores Text3D and ForeColor: it is drawn plain in the system's highlight
    // colours.
    DrawFComboText(item, look, text, kEffectPlain, GetSysColor(COLOR_HIGHLIGHTTEXT));
}

void DrawFComboItem(HCTL control, HWND window, const DRAWITEMSTRUCT& item) {
    if (item.itemState & ODS_SELECTED) {
        DrawFComboItemSelected(control, window, item);
        // DrawFComboItemSelected draws no focus mark of its own, so it is added here, after the
        // highlight that would cover it.
        if (item.itemState & ODS_FOCUS) {
            DrawComboItemFocus(control, window, item);
        }
        return;
    }
    const ComboLook look = LookOf(*Deref<Data>(control));
    // ForeColor is fetched from the host only for a BackColor other than 0; for 0 a zero colour is
    // handed on.
    const COLORREF fore = look.backColor != 0 ? ColorProperty(control, kPropForeColor) : COLORREF{};
    const std::string text = Text(item.hwndItem, static_cast<SHORT>(item.itemID), kPaintedText);
    const Selection font(item.hDC, look.font);
    // The background comes before the test for empty text, so that an empty item still wipes what
    // was there.
    FillItemBackground(item.hDC, item.rcItem, look.backColor);
    if (text.empty()) {
        return;
    }
    DrawFComboIcon(item, look);
    DrawFComboText(item, look, text, look.text3D,
                   ItemTextColour(look.backColor, fore, IsWindowEnabled(window)));
    if (item.itemState & ODS_FOCUS) {
        DrawComboItemFocus(control, window, item);
    }
}

// ---- Listing -------------------------------------------------------------------------------------

// Lists by mode; answers whether it did. The program's items are its own.
bool ListByMode(HCTL control, HWND window) {
    const Data* record = Deref<Data>(control);
    const BYTE mode = record->dataType;
    std::string pattern = mode == kDrivesMode ? std::string() : HszText(record->inValue);
    if (mode == kUserFilesMode) {
        return false;
    }
    // Drives mode always arrives here with an empty pattern, since it does not use InValue.
    if (pattern.empty()) {
        pattern = "*.*";
    }
    // Windows finds the combo by its number in the parent and empties it before filling it. It
    // also writes to the pattern, taking off drive and directory, so it must be given this local
    // copy and not the stored string. The 0 names no control to show the path.
    DlgDirListComboBox(GetParent(window), pattern.data(), GetDlgCtrlID(window), 0,
                       mode == kDrivesMode ? kListedDrives : kListedFiles);
    return true;
}

// The indexes of the items that name the current drive.
std::vector<int> CurrentDriveItems(HWND window) {
    std::vector<int> found;
    const std::string current = CurrentDriveEntry();
    if (current.empty()) {
        return found;
    }
    const auto count = static_cast<int>(SendMessage(window, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // Compares without regard to case: the current drive comes as "[-C-]" while the list holds
        // "[-c-]".
        if (lstrcmpi(Text(window, i).c_str(), current.c_str()) == 0) {
            found.push_back(i);
        }
    }
    return found;
}

// AutoSetSel counts in Drives mode alone; there it goes before InitialValue and before the
// selection kept by ListAgain.
bool SelectsCurrentDrive(const Data& record) {
    return record.dataType == kDrivesMode && record.autoSetSel;
}

// ---- Handlers ------------------------------------------------------------------------------------

void WriteNewComboValues(HCTL control) {
    // The record's fields are written first and the pointer is not used after the calls to the
    // host below, which can move the control's data.
    Data* record = Deref<Data>(control);
    record->staticHeight = kDefaultFieldHeight;
    record->itemHeight = kDefaultItemHeight;
    record->listHeight = 150;
    record->backColor = 0;
    record->text3D = kEffectPlain;
    record->dataType = kDrivesMode;
    record->filesDisplay = kQuickDisplay;
    // Negative, so OnCreated selects nothing.
    record->initialValue = -1;
    record->textAlignment = kAlignLeft;
    record->border3D = -1;
    // Set through the host, which makes the string it stores. The call comes back as
    // VBM_SETPROPERTY and so passes through OnSetProperty.
    VBSetControlProperty(control, kPropInValue, ToLParam("*.*"));
    VBSetControlProperty(control, kPropForeColor, 0);
    VBSetControlProperty(control, kPropTabStop, -1);
}

// Order matters here: starting values first, then the brush and the height that depend on them,
// then the list, and the selection last, because it needs items to select.
void OnCreated(HCTL control, HWND window, WPARAM created) {
    if (IsPlacedNew(created)) {
        WriteNewComboValues(control);
    }
    // A brush from an earlier creation is released before its handle is overwritten.
    ReleaseBrush(control, &Data::background);
    const HBRUSH background = CreateItemBackgroundBrush(Deref<Data>(control)->backColor);
    // The record is looked up afresh after the brush is made, not held by pointer across the
    // calls.
    Deref<Data>(control)->background = background;
    if (!IsDesignTime()) { // the field and the dropped list below it
        RECT place;
        GetWindowRect(window, &place);
        const Data* record = Deref<Data>(control);
        // A drop-down combo's window height covers the dropped list as well as the field. A
        // negative sum becomes 0.
        const int height = std::max(0, record->staticHeight + record->listHeight);
        SetWindowPos(window, HWND{}, 0, 0, place.right - place.left, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    }
    VBSuperControlProc(control, CB_SETEXTENDEDUI, 1, 0);
    // Drawing is off while the list fills, so the items do not appear one by one.
    VBSuperControlProc(control, WM_SETREDRAW, false, 0);
    // In User files mode this adds nothing, and the combo starts empty until the program adds its
    // items.
    ListByMode(control, window);
    VBSuperControlProc(control, WM_SETREDRAW, true, 0);
    if (SelectsCurrentDrive(*Deref<Data>(control))) {
        for (const int index : CurrentDriveItems(window)) {
            // Posted, not sent, so the selection is made once the messages of creation are done.
            PostMessage(window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        }
    } else if (const LONG initial = Deref<Data>(control)->initialValue; initial >= 0) {
        VBSuperControlProc(control, CB_SETCURSEL, LOWORD(initial), 0);
    }
}

// Fills the list again after InValue changes, keeping the selection by position.
void ListAgain(HCTL control, HWND window) {
    // With no window yet, or a hidden one, the list stays as it was; the new pattern is in use
    // from the next listing on.
    if (!window || !IsWindowVisible(window)) {
        return;
    }
    // Read before listing, which empties the list and loses the selection.
    const auto selected = static_cast<int>(SendMessage(window, CB_GETCURSEL, 0, 0));
    VBSuperControlProc(control, WM_SETREDRAW, false, 0);
    ListByMode(control, window);
    if (SelectsCurrentDrive(*Deref<Data>(control))) {
        for (const int index : CurrentDriveItems(window)) {
            VBSuperControlProc(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        }
    } else if (selected >= 1) { // a selection at the top is dropped
        // The position is kept, not the file: if item 3 was selected, item 3 of the new list is
        // selected, whatever its name.
        VBSuperControlProc(control, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }
    VBSuperControlProc(control, WM_SETREDRAW, true, 0);
}

// The selected item's text; empty for none.
std::string SelectedText(HWND window) {
    const auto index = static_cast<int>(SendMessage(window, CB_GETCURSEL, 0, 0));
    // -1 is CB_ERR, the answer when nothing is selected.
    return index == -1 ? std::string() : Text(window, index);
}

// GotoDrive: the selected drive becomes the current one, at its own current directory.
void GotoDrive(HWND window) {
    std::string text = SelectedText(window);
    // The letter is read at position 2, so a shorter text, or no selection, ends here.
    if (text.size() <= 2) {
        return;
    }
    AnsiUpper(text.data());
    // DOS drives count from A as 1 here: "C" is 0x43, less 0x40 gives 3. ClassifyDrive, by
    // contrast, counts from 0.
    if (!DosSetDrive(static_cast<unsigned char>(text[2]) - 0x40)) {
        return;
    }
    // With the drive switched, CurrentDirectory reads the directory of the new drive. If it cannot
    // be read, the drive stays switched and no directory is set.
    if (const std::string directory = CurrentDirectory(); !directory.empty()) {
        DosChangeDirectory(directory.c_str());
    }
}

// Answers whether the setting is the control's alone.
bool OnSetProperty(HCTL control, HWND window, WPARAM property, LPARAM value) {
    const BYTE mode = Deref<Data>(control)->dataType;
    // ListAgain takes the pattern from the record, not from value. In User files mode the setting
    // goes on to the host and the program's items stay.
    if (property == kPropInValue && mode != kUserFilesMode) {
        ListAgain(control, window);
        return true;
    }
    if (property == kPropGotoDrive && mode == kDrivesMode) {
        GotoDrive(window);
        return true;
    }
    if (property == kPropSetSel) {
        // Windows sends no CBN_SELCHANGE for a selection made by message, so setting SetSel raises
        // no SelChange event.
        VBSuperControlProc(control, CB_SETCURSEL, LOWORD(value), 0);
        return true;
    }
    // Reached by the remaining settings, and by InValue and GotoDrive in modes where they do
    // nothing special; the host then finishes them.
    RepaintAtDesignTime(window, DesignRepaint::Erase);
    return false;
}

HSZ NewHsz(HCTL control, const std::string& text) {
    return VBCreateHsz(control, text.c_str());
}

// Answers whether the property is answered here.
bool OnGetProperty(HCTL control, HWND window, WPARAM property, LPARAM receiver) {
    const BYTE mode = Deref<Data>(control)->dataType;
    switch (property) {
    case kPropListCount:
        AnswerProperty(receiver, static_cast<SHORT>(VBSuperControlProc(control, CB_GETCOUNT, 0, 0)));
        return true;
    case kPropListIndex: {
        auto* access = FromLParam<DATASTRUCT>(receiver);
        const LRESULT selected = VBSuperControlProc(control, CB_GETCURSEL, 0, 0);
        // ListIndex(n) asks whether item n is the selected one and answers -1 for true. With
        // nothing selected Windows answers -1, so ListIndex(-1) is then true.
        access->data = static_cast<LONG>(static_cast<SHORT>(access->index)) == selected ? -1 : 0;
        return true;
    }
    case kPropListString: {
        auto* access = FromLParam<DATASTRUCT>(receiver);
        // The text is given whole and as listed, so a drive comes as "[-c-]" here while OutValue
        // gives "c".
        access->data =
            static_cast<LPARAM>(NewHsz(control, Text(window, static_cast<SHORT>(access->index))).value);
        return true;
    }
    case kPropOutValue: {
        const std::string text = SelectedText(window);
        const std::string out = mode == kDrivesMode && text.size() > 3 ? DriveLetter(text) : text;
        AnswerProperty(receiver, NewHsz(control, out));
        return true;
    }
    case kPropGetCurDir: {
        std::string directory = CurrentDirectory();
        // "C:\DOS" becomes "C:\DOS\", while a root such as "C:\" already ends in the backslash. A
        // directory that cannot be read stays empty.
        if (!directory.empty() && directory.back() != '\\') {
            directory += '\\';
        }
        AnswerProperty(receiver, NewHsz(control, directory));
        return true;
    }
    case kPropDriveValid: {
        const std::string text = SelectedText(window);
        bool valid = false;
        // Outside Drives mode, or with no drive selected, the answer is false without asking DOS.
        if (mode == kDrivesMode && text.size() > 3) {
            std::string root = DriveLetter(text) + ":\\";
            AnsiUpper(root.data());
            DosFileStatus status;
            // "[-a-]" becomes "A:\", and the drive counts as ready when DOS can report on that
            // root and calls it a directory.
            valid = DosGetFileStatus(root.c_str(), &status) && status.directory;
        }
        AnswerProperty<BOOL>(receiver, valid ? -1 : 0);
        return true;
    }
    default:
        return false;
    }
}

void OnCommand(HCTL control, HWND window, WORD notification) {
    switch (notification) {
    case CBN_SELCHANGE:
        // The text handed to the program is shaped by the function given here: "[-c-]" is raised
        // as "c", a file name as it is.
        RaiseSelChange(control, window, kEventSelChange, [&](const std::string& text) {
            // A drive is raised as its letter alone.
            return Deref<Data>(control)->dataType == kDrivesMode ? DriveLetter(text) : text;
        });
        break;
    case CBN_CLOSEUP:
        VBFireEvent(control, kEventCloseUp, nullptr);
        break;
    case CBN_DROPDOWN:
        VBFireEvent(control, kEventDropDown, nullptr);
        break;
    default:
        break;
    }
}

// The painters for normal, selected and focused items, with the heights that replace ones that are
// not positive.
constexpr ComboMessages kCombo{.painters = {DrawFComboItem, DrawFComboItemSelected, DrawComboItemFocus},
                               .defaultField = kDefaultFieldHeight,
                               .defaultItem = kDefaultItemHeight};

} // namespace

// ---- The control procedure -----------------------------------------------------------------------

QUILLORY_EXPORT LRESULT COMBOFCTLPROC(HCTL control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // An answer from the shared messages is final: the switch below and the host do not see that
    // message.
    if (const std::optional<LRESULT> answer =
            ComboMessage<Data>(control, window, message, wParam, lParam, kCombo)) {
        return *answer;
    }
    switch (message) {
    case WM_NCDESTROY:
        // Released here, with the window going for good; the message still goes on to the host
        // afterwards.
        ReleaseBrush(control, &Data::background);
        ReleaseHsz(control, &Data::inValue);
        break;
    case VBM_CREATED:
        OnCreated(control, window, wParam);
        break;
    case VBM_GETPROPERTY:
        // A property answered here stops with 0. The others, such as those stored in the record,
        // are left to the host.
        if (OnGetProperty(control, window, wParam, lParam)) {
            return 0;
        }
        break;
    case VBM_SETPROPERTY:
        if (OnSetProperty(control, window, wParam, lParam)) {
            return 0;
        }
        break;
    case VBN_COMMAND:
        // The notification code sits in the high word of lParam, as 16-bit Windows packs
        // WM_COMMAND.
        OnCommand(control, window, HIWORD(lParam));
        break;
    default:
        break;
    }
    return VBDefControlProc(control, window, message, wParam, lParam);
}

const ControlLibrary kControlLibrary{.model = &kModel};
