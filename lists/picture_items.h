// What the picture lists and the picture combo box share: item texts that name one of thirty pictures,
// the painters of those items, the design-time item lists, the caption and the item methods. The
// list box and the combo box differ in their messages and a few insets, which each control states.
#pragma once

#include "framework/control.h"
#include "framework/hsz.h"
#include "framework/patterns.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

// ---- Item texts ----------------------------------------------------------------------------------

constexpr int kPictureCount = 30;
using PictureSet = std::array<HPIC, kPictureCount>;

// What an item text means (DataType).
enum PictureDataType : BYTE { kTextOnly = 0, kBitmapOnly = 1, kTextAndPicture = 2 };
// How its picture is placed (DisplayMode).
enum PictureDisplayMode : BYTE { kAutoAdjust = 0, kNormal = 1, kBitmapSize = 2 };
// How its text is shown (CaseType).
enum PictureCaseType : BYTE { kCaseNone = 0, kCaseUpper = 1, kCaseLower = 2 };

// The longest item text, text field and picture field that are painted; longer ones are kept whole
// and painted cut.
constexpr std::size_t kPaintedItemText = 254;
constexpr std::size_t kPaintedTextField = 189;
constexpr std::size_t kPaintedPictureField = 59;

// The picture number of an item: 1 to 30, or 0 for anything else.
int PictureNumber(const char* number);
// The picture number's text: the whole text of a bitmap item, the second field of a text and
// picture item holding exactly one ";", else empty.
std::string PictureNumberText(BYTE dataType, const std::string& item);

// ---- The painters --------------------------------------------------------------------------------

// The values that the painters read, copied from a control's record.
struct PictureLook {
    BYTE dataType = kTextAndPicture;
    BYTE displayMode = kAutoAdjust;
    SHORT pictureWidth = 0, pictureHeight = 0, pictureX = 0, pictureY = 0; // DisplayMode 1
    SHORT textX = 0, textY = 0;                                            // DisplayMode 1
    SHORT itemHeight = 0;
    BYTE backColor = 0; // BackColorPattern
    BYTE text3D = 0;    // Effect3D
    BYTE textAlignment = kAlignLeft;
    BYTE caseType = kCaseNone;
    bool transparent = false;
    bool alwaysBitmapped = false;
    HFONT font;
    PictureSet pictures{};
};

// The list's painters and the combo's differ in these.
struct PictureLayout {
    int bitmapInsetX, bitmapInsetY;                  // the stretched picture of a bitmap item, on each side
    int columnX, columnY, columnWidth, columnShrink; // the picture column of a text and picture item
    bool columnFromItemHeight;                       // else from the item's own height
    // When right-aligned text items lose 5 pixels on the right.
    enum class NarrowPlainText { Never, SelectedAtMargins, Always } narrowRightPlainText;
    bool pictureNeedsOneSeparator; // else a second field of any kind brings a picture
};

// The list's: a column 17 wide at (4, 3), sized by ItemHeight; a text item placed by its margins
// narrows while selected.
constexpr PictureLayout kListLayout{
    4, 3, 4, 3, 17, 6, true, PictureLayout::NarrowPlainText::SelectedAtMargins, true};
// The tabbed list's: the list's, but plain right-aligned text keeps its box when selected.
constexpr PictureLayout kTabListLayout{4, 3, 4, 3, 17, 6, true, PictureLayout::NarrowPlainText::Never, true};
// The combo's: a column 18 wide at (3, 2), sized by the item.
constexpr PictureLayout kComboLayout{3, 2, 3, 2, 18, 4, false, PictureLayout::NarrowPlainText::Always, false};

// Tab stops of the tabbed lists; no stops draws text as the untabbed lists do.
struct TabStops {
    int count = 0;
    const int* stops = nullptr;
};

// How an item's text is drawn: colour and effect are chosen by the caller for its state.
struct ItemInk {
    COLORREF colour;
    int effect;
    bool selected; // for the narrowing of right-aligned text
    TabStops tabs;
};

// The item's picture and text, on a background already painted.
void PaintItemContent(HDC dc, const RECT& item, const PictureLook& look, const PictureLayout& layout,
                      const std::string& text, const ItemInk& ink);

// The unselected colours: BackColor 0 is the system's window colours, a pattern takes ForeColor.
COLORREF ItemTextColour(BYTE backColor, COLORREF foreColor, bool enabled);
// Fills a rectangle with the item background: the pattern, or the window colour.
void FillItemBackground(HDC dc, const RECT& area, BYTE backColor);
// The background brush of WM_CTLCOLOR, the caller's to delete.
HBRUSH CreateItemBackgroundBrush(BYTE backColor);
// Below the last item, down to the bottom of the list, lies the item background too.
void FillBelowLastItem(HWND list, const RECT& item, BYTE backColor);
// A text that starts margin pixels into the item and reaches past its right edge widens the list's
// scroll range to hold it; a narrower one leaves the range as it is.
void WidenListExtent(HCTL control, const RECT& item, int margin, int textWidth);

// The text that shows: the painted limits, and CaseType.
std::string ShownText(const std::string& text, std::size_t limit, BYTE caseType);

// A tabbed line in one of the three effects, from the top of its box, each pass with its own tab
// origin.
void DrawTabbedTextLine3D(HDC dc, int x, int y, int cx, int cy, int effect, COLORREF colour, int align,
                          const char* text, int nTabs, const int* tabs);

// ---- Owner drawing ------------------------------------------------------------------------------

// The painters of VBN_DRAWITEM's three actions.
struct ItemPainters {
    using Painter = void (*)(HCTL, HWND, const DRAWITEMSTRUCT&);
    Painter entire, select, focus;
};

// VBN_DRAWITEM: an action on the control's own window goes to its painter; answers whether one ran.
bool PaintItemAction(HCTL control, HWND window, LPARAM drawItem, const ItemPainters& painters);

// ---- List and combo messages --------------------------------------------------------------------

// The messages that do one thing in the list box and in the combo box.
struct ItemMessages {
    UINT add, insert, remove, reset, count, text, textLength;
};
constexpr ItemMessages kListBoxMessages{LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT,
                                        LB_GETCOUNT,  LB_GETTEXT,      LB_GETTEXTLEN};
constexpr ItemMessages kComboBoxMessages{CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,
                                         CB_GETCOUNT,  CB_GETLBTEXT,    CB_GETLBTEXTLEN};

// An item's whole text, asked of a window; empty for an item that is not there.
std::string ItemText(HWND window, const ItemMessages& messages, int index);

// The design-time samples of a data type: "01"..., "Bitmap 01;1"..., and the text items' plainText
// with the number ("Item01" in the lists, "Item 01" in the combo).
std::string SampleItem(BYTE dataType, int number, const char* plainText);

// The byte that separates the items of a caption.
constexpr char kCaptionItemSeparator = '\xA4';
// Replaces the items by the caption's: its fields between bytes 0xA4, or the whole caption. Each goes
// to the class itself; redrawing is off while the items go in.
void ListCaptionItems(HCTL control, const ItemMessages& messages, const std::string& caption);
// Replaces the items by the 30 samples.
void ListSampleItems(HCTL control, const ItemMessages& messages, BYTE dataType, const char* plainText);

// AddItem and RemoveItem, sent to the window; answers 1 for a list of arguments too short.
LRESULT AddItem(HWND window, const ItemMessages& messages, LPARAM arguments);
LRESULT RemoveItem(HWND window, const ItemMessages& messages, LPARAM arguments);
// VBM_METHOD: AddItem, RemoveItem and Refresh; any other method is the host's.
LRESULT ItemMethod(HCTL control, HWND window, const ItemMessages& messages, WPARAM method, LPARAM arguments);

// ---- Property tables ----------------------------------------------------------------------------

inline constexpr char kDataTypeTexts[] = "0 - Text only\0"
                                         "1 - Bitmap only\0"
                                         "2 - Text and picture\0";
inline constexpr char kDisplayModeTexts[] = "0 - Auto. adjust\0"
                                            "1 - Normal\0"
                                            "3 - Use bitmap size\0";
inline constexpr char kEffect3DTexts[] = "0 - No 3D\0"
                                         "1 - Raised\0"
                                         "2 - Inset\0";
inline constexpr char kCaseTypeTexts[] = "0 - None\0"
                                         "1 - Uppercase\0"
                                         "2 - Lowercase\0";

constexpr PROPINFO StoredProperty(const char* name, DWORD type, std::size_t offset, DWORD flags = kNotified,
                                  LONG dataDefault = 0, const char* enumList = nullptr, BYTE enumMax = 0) {
    return {name, type | flags, static_cast<BYTE>(offset), 0, dataDefault, enumList, enumMax};
}

// Bitmap01 to Bitmap30 at consecutive offsets from first.
constexpr std::array<PROPINFO, kPictureCount> PictureProperties(std::size_t first) {
    constexpr const char* kNames[kPictureCount] = {
        "Bitmap01", "Bitmap02", "Bitmap03", "Bitmap04", "Bitmap05", "Bitmap06", "Bitmap07", "Bitmap08",
        "Bitmap09", "Bitmap10", "Bitmap11", "Bitmap12", "Bitmap13", "Bitmap14", "Bitmap15", "Bitmap16",
        "Bitmap17", "Bitmap18", "Bitmap19", "Bitmap20", "Bitmap21", "Bitmap22", "Bitmap23", "Bitmap24",
        "Bitmap25", "Bitmap26", "Bitmap27", "Bitmap28", "Bitmap29", "Bitmap30"};
    std::array<PROPINFO, kPictureCount> properties{};
    for (int i = 0; i < kPictureCount; ++i) {
        properties[static_cast<std::size_t>(i)] =
            StoredProperty(kNames[i], DT_PICTURE, first + static_cast<std::size_t>(i) * sizeof(HPIC));
    }
    return properties;
}

// WM_DESTROY's: each picture that a property holds goes back to the host.
template <class Record>
void ReleasePictures(HCTL control, HPIC (Record::*pictures)[kPictureCount]) {
    for (int i = 0; i < kPictureCount; ++i) {
        const HPIC picture = (Deref<Record>(control)->*pictures)[i];
        if (picture) {
            (Deref<Record>(control)->*pictures)[i] = HPIC{};
            VBFreePic(picture);
        }
    }
}
