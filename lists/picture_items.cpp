#include "lists/picture_items.h"

#include "framework/memory.h"
#include "framework/owners.h"
#include "framework/patterns.h"
#include "framework/strings.h"

#include <cstdlib>
#include <vector>

namespace {

// ---- Pictures ------------------------------------------------------------------------------------

struct Picture {
    HBITMAP bitmap;
    int width = 0;
    int height = 0;
};

// The picture an item names: its own, else Bitmap01; none when that is empty or not a bitmap.
bool ChoosePicture(const PictureLook& look, const std::string& numberText, Picture* picture) {
    const int number = PictureNumber(numberText.c_str());
    HPIC chosen = number > 0 ? look.pictures[static_cast<std::size_t>(number - 1)] : HPIC{};
    if (!chosen) {
        chosen = look.pictures[0];
    }
    if (!chosen) {
        return false;
    }
    PIC pic;
    VBGetPic(chosen, &pic);
    if (pic.picType != PICTYPE_BITMAP || !pic.bitmap) {
        return false;
    }
    BITMAP size;
    if (GetObject(pic.bitmap, sizeof size, &size) == 0) {
        return false;
    }
    *picture = {pic.bitmap, size.bmWidth, size.bmHeight};
    return true;
}

void CopyPicture(HDC dc, const Picture& picture, int x, int y, int cx, int cy) {
    const MemoryDC memory(dc);
    const Selection selected(memory.get(), picture.bitmap);
    BitBlt(dc, x, y, cx, cy, memory.get(), 0, 0, SRCCOPY);
}

void StretchPicture(HDC dc, const Picture& picture, int x, int y, int cx, int cy) {
    const MemoryDC memory(dc);
    const Selection selected(memory.get(), picture.bitmap);
    StretchBlt(dc, x, y, cx, cy, memory.get(), 0, 0, picture.width, picture.height, SRCCOPY);
}

void KeyedPicture(HDC dc, const Picture& picture, int x, int y) {
    DrawTransparentBitmap(dc, picture.bitmap, x, y, picture.width, picture.height, TransparentKeyColor, true);
}

// The five placements, by data type and display mode.
void DrawPicture(HDC dc, const RECT& item, const PictureLook& look, const PictureLayout& layout,
                 const std::string& text) {
    Picture picture;
    if (!ChoosePicture(look, PictureNumberText(look.dataType, text), &picture)) {
        return;
    }
    const int left = item.left;
    const int top = item.top;
    const int width = item.right - item.left;
    const int height = item.bottom - item.top;
    const int centred = top + (height - picture.height) / 2;

    if (look.displayMode == kNormal) {
        if (look.transparent) {
            KeyedPicture(dc, picture, left + look.pictureX, top + look.pictureY);
        } else {
            CopyPicture(dc, picture, left + look.pictureX, top + look.pictureY, look.pictureWidth,
                        look.pictureHeight);
        }
        return;
    }
    if (look.dataType == kBitmapOnly && look.displayMode == kAutoAdjust) {
        // Stretched over the item, transparent or not.
        StretchPicture(dc, picture, left + layout.bitmapInsetX, top + layout.bitmapInsetY,
                       width - 2 * layout.bitmapInsetX, height - 2 * layout.bitmapInsetY);
        return;
    }
    if (look.transparent) {
        KeyedPicture(dc, picture, left + 3, centred);
        return;
    }
    if (look.dataType == kBitmapOnly) { // its own size when it fits, else stretched
        if (picture.height < height - 4 && picture.width < width - 6) {
            CopyPicture(dc, picture, left + 3, top + 2, picture.width, picture.height);
        } else {
            StretchPicture(dc, picture, left + 3, top + 2, width - 6, height - 4);
        }
        return;
    }
    // A column at the item's left: centred on 24 pixels when it fits, else stretched into it.
    const int columnHeight = layout.columnFromItemHeight ? look.itemHeight : height;
    if (picture.height < columnHeight - layout.columnShrink && picture.width <= layout.columnWidth) {
        CopyPicture(dc, picture, left + 12 - picture.width / 2, top + columnHeight / 2 - picture.height / 2,
                    picture.width, picture.height);
    } else {
        StretchPicture(dc, picture, left + layout.columnX, top + layout.columnY, layout.columnWidth,
                       columnHeight - layout.columnShrink);
    }
}

// ---- Text ----------------------------------------------------------------------------------------

constexpr int kRightNarrowing = 5;

void DrawItemText(HDC dc, RECT box, const PictureLook& look, const std::string& text, const ItemInk& ink) {
    const int cx = box.right - box.left;
    const int cy = box.bottom - box.top;
    if (ink.tabs.count > 0) {
        DrawTabbedTextLine3D(dc, box.left, box.top, cx, cy, ink.effect, ink.colour, look.textAlignment,
                             text.c_str(), ink.tabs.count, ink.tabs.stops);
    } else {
        DrawTextLine3D(dc, box.left, box.top, cx, cy, ink.effect, ink.colour, look.textAlignment,
                       text.c_str());
    }
}

// The box of a text item.
RECT PlainTextBox(const RECT& item, const PictureLook& look, const PictureLayout& layout, bool selected) {
    const int width = item.right - item.left;
    const int height = item.bottom - item.top;
    RECT box = look.displayMode == kNormal ? RECT{item.left + look.textX, item.top + look.textY, 0, 0}
                                           : RECT{item.left + 2, item.top + 1, 0, 0};
    const int cx = look.displayMode == kNormal ? width - 2 * look.textX : width - 4;
    const int cy = look.displayMode == kNormal ? height - 2 * look.textY : height - 2;
    using Narrow = PictureLayout::NarrowPlainText;
    const bool narrow =
        look.textAlignment == kAlignRight && (layout.narrowRightPlainText == Narrow::Always ||
                                              (layout.narrowRightPlainText == Narrow::SelectedAtMargins &&
                                               selected && look.displayMode == kNormal));
    box.right = box.left + cx - (narrow ? kRightNarrowing : 0);
    box.bottom = box.top + cy;
    return box;
}

// The box of the text beside a picture.
RECT FieldTextBox(const RECT& item, const PictureLook& look) {
    const int width = item.right - item.left;
    const int height = item.bottom - item.top;
    const bool normal = look.displayMode == kNormal;
    RECT box{item.left + (normal ? look.textX : 24), item.top + (normal ? look.textY : 2), 0, 0};
    const int cx = normal ? width - look.textX : width - 24;
    const int cy = normal ? height - look.textY : height - 2;
    box.right = box.left + cx - (look.textAlignment == kAlignRight ? kRightNarrowing : 0);
    box.bottom = box.top + cy;
    return box;
}

std::string Field(const std::string& text, int n, std::size_t limit) {
    std::vector<char> field(text.size() + 1);
    GetListItem(field, text.c_str(), n);
    std::string value(field.data());
    if (value.size() > limit) {
        value.resize(limit);
    }
    return value;
}

} // namespace

// ---- Item texts ----------------------------------------------------------------------------------

int PictureNumber(const char* number) {
    const std::size_t length = std::string_view(number).size();
    if (length < 1 || length > 2) {
        return 0;
    }
    const int value = std::atoi(number);
    return value >= 1 && value <= kPictureCount ? value : 0;
}

std::string PictureNumberText(BYTE dataType, const std::string& item) {
    if (dataType == kBitmapOnly) {
        return item;
    }
    if (dataType == kTextAndPicture && CountChar(item.c_str(), ';') == 1) {
        std::vector<char> field(item.size() + 1);
        GetListItemSep(field, item.c_str(), ";", 2);
        return field.data();
    }
    return {};
}

// ---- The painters --------------------------------------------------------------------------------

std::string ShownText(const std::string& text, std::size_t limit, BYTE caseType) {
    std::string shown = text.substr(0, std::min(text.size(), limit));
    if (caseType == kCaseUpper) {
        AnsiUpper(shown.data());
    } else if (caseType == kCaseLower) {
        AnsiLower(shown.data());
    }
    return shown;
}

void PaintItemContent(HDC dc, const RECT& item, const PictureLook& look, const PictureLayout& layout,
                      const std::string& text, const ItemInk& ink) {
    const std::string painted = text.substr(0, std::min(text.size(), kPaintedItemText));
    const Selection font(dc, look.font);
    switch (look.dataType) {
    case kBitmapOnly:
        DrawPicture(dc, item, look, layout, painted);
        break;
    case kTextOnly:
        DrawItemText(dc, PlainTextBox(item, look, layout, ink.selected), look,
                     ShownText(painted, kPaintedItemText, look.caseType), ink);
        break;
    case kTextAndPicture: {
        const bool picture = look.alwaysBitmapped ||
                             (!Field(painted, 2, kPaintedPictureField).empty() &&
                              (!layout.pictureNeedsOneSeparator || CountChar(painted.c_str(), ';') == 1));
        if (picture) {
            DrawPicture(dc, item, look, layout, painted);
        }
        DrawItemText(dc, FieldTextBox(item, look), look,
                     ShownText(Field(painted, 1, kPaintedTextField), kPaintedTextField, look.caseType), ink);
        break;
    }
    default:
        break;
    }
}

COLORREF ItemTextColour(BYTE backColor, COLORREF foreColor, bool enabled) {
    if (backColor == 0) {
        return GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    }
    if (enabled) {
        return foreColor;
    }
    return foreColor == kGrey ? kLightGrey : kGrey;
}

void FillItemBackground(HDC dc, const RECT& area, BYTE backColor) {
    const int cx = area.right - area.left;
    const int cy = area.bottom - area.top;
    if (backColor == 0) {
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        DrawFilledRect(dc, area.left, area.top, cx, cy, window, window);
    } else {
        FillPatternRect(dc, ModuleInstance(), area.left, area.top, cx, cy,
                        MAKEINTRESOURCE(BackColorBitmapId(backColor)));
    }
}

HBRUSH CreateItemBackgroundBrush(BYTE backColor) {
    if (backColor == 0) {
        return CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    }
    return CreateResPatternBrush(MAKEINTRESOURCE(BackColorBitmapId(backColor)), ModuleInstance());
}

void FillBelowLastItem(HWND list, const RECT& item, BYTE backColor) {
    RECT client;
    GetClientRect(list, &client);
    if (item.bottom >= client.bottom) {
        return;
    }
    const WindowDC dc(list);
    FillItemBackground(dc.get(), {item.left, item.bottom, item.right, client.bottom}, backColor);
}

void WidenListExtent(HCTL control, const RECT& item, int margin, int textWidth) {
    if (item.right - margin >= textWidth) {
        return;
    }
    const int extent = std::min(margin + textWidth + 10, 0x7FFF);
    if (extent > VBSuperControlProc(control, LB_GETHORIZONTALEXTENT, 0, 0)) {
        VBSuperControlProc(control, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
    }
}

void DrawTabbedTextLine3D(HDC dc, int x, int y, int /*cx*/, int /*cy*/, int effect, COLORREF colour,
                          int /*align*/, const char* text, int nTabs, const int* tabs) {
    struct Pass {
        int dx, dy;
        COLORREF colour;
    };
    const auto draw = [&](std::initializer_list<Pass> passes) {
        if (GetBkMode(dc) != TRANSPARENT) {
            SetBkMode(dc, TRANSPARENT);
        }
        for (const Pass& pass : passes) {
            SetTextColor(dc, pass.colour);
            TabbedTextOut(dc, x + pass.dx, y + pass.dy, text, lstrlen(text), nTabs, tabs, x + pass.dx);
        }
    };
    switch (effect) {
    case kEffectPlain:
        draw({{0, 0, colour}});
        break;
    case kEffectRaised:
        draw({{0, 0, kWhite}, {2, 2, kGrey}, {1, 1, colour}});
        break;
    case kEffectInset:
        draw({{0, 0, kGrey}, {2, 2, kWhite}, {1, 1, colour}});
        break;
    default:
        break;
    }
}

// ---- Owner drawing ------------------------------------------------------------------------------

bool PaintItemAction(HCTL control, HWND window, LPARAM drawItem, const ItemPainters& painters) {
    const auto* item = FromLParam<const DRAWITEMSTRUCT>(drawItem);
    if (item->hwndItem != window) {
        return false;
    }
    switch (item->itemAction) {
    case ODA_DRAWENTIRE:
        painters.entire(control, window, *item);
        return true;
    case ODA_SELECT:
        painters.select(control, window, *item);
        return true;
    case ODA_FOCUS:
        painters.focus(control, window, *item);
        return true;
    default:
        return false;
    }
}

// ---- List and combo messages --------------------------------------------------------------------

std::string ItemText(HWND window, const ItemMessages& messages, int index) {
    const LRESULT length = SendMessage(window, messages.textLength, static_cast<WPARAM>(index), 0);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied =
        SendMessage(window, messages.text, static_cast<WPARAM>(index), ToLParam(text.data()));
    text.resize(copied > 0 ? std::min(static_cast<std::size_t>(copied), text.size() - 1) : 0);
    return text;
}

std::string SampleItem(BYTE dataType, int number, const char* plainText) {
    const char digits[] = {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10), '\0'};
    switch (dataType) {
    case kBitmapOnly:
        return digits;
    case kTextAndPicture:
        return std::string("Bitmap ") + digits + ";" + std::to_string(number);
    default:
        return plainText + std::string(digits);
    }
}

namespace {

void Add(HCTL control, const ItemMessages& messages, const char* text) {
    VBSuperControlProc(control, messages.add, 0, ToLParam(text));
}

} // namespace

void ListCaptionItems(HCTL control, const ItemMessages& messages, const std::string& caption) {
    VBSuperControlProc(control, WM_SETREDRAW, false, 0);
    VBSuperControlProc(control, messages.reset, 0, 0);
    const int separators = CountChar(caption.c_str(), kCaptionItemSeparator);
    if (separators == 0) {
        Add(control, messages, caption.c_str());
    } else {
        const char separator[] = {kCaptionItemSeparator, '\0'};
        std::vector<char> item(caption.size() + 3);
        for (int i = 1; i <= separators + 1; ++i) {
            GetListItemSep(item, caption.c_str(), separator, i);
            Add(control, messages, item.data());
        }
    }
    VBSuperControlProc(control, WM_SETREDRAW, true, 0);
}

void ListSampleItems(HCTL control, const ItemMessages& messages, BYTE dataType, const char* plainText) {
    VBSuperControlProc(control, WM_SETREDRAW, false, 0);
    if (VBSuperControlProc(control, messages.count, 0, 0) > 0) {
        VBSuperControlProc(control, messages.reset, 0, 0);
    }
    if (dataType <= kTextAndPicture) {
        for (int number = 1; number <= kPictureCount; ++number) {
            Add(control, messages, SampleItem(dataType, number, plainText).c_str());
        }
    }
    VBSuperControlProc(control, WM_SETREDRAW, true, 0);
}

LRESULT AddItem(HWND window, const ItemMessages& messages, LPARAM arguments) {
    const MethodArgList* args = MethodArgs(arguments);
    if (args == nullptr || args[0] < 2) {
        return 1;
    }
    const HSZ text{static_cast<DWORD>(args[1])};
    const LockedHsz locked(text);
    if (args[0] == 3) {
        SendMessage(window, messages.insert, static_cast<WPARAM>(static_cast<SHORT>(LOWORD(args[2]))),
                    ToLParam(locked.Text()));
    } else {
        SendMessage(window, messages.add, 0, ToLParam(locked.Text()));
    }
    return 0;
}

LRESULT RemoveItem(HWND window, const ItemMessages& messages, LPARAM arguments) {
    const MethodArgList* args = MethodArgs(arguments);
    if (args == nullptr || args[0] < 2) {
        return 1;
    }
    const auto index = static_cast<SHORT>(LOWORD(args[1]));
    if (index == -1) {
        SendMessage(window, messages.reset, 0, 0);
    } else {
        SendMessage(window, messages.remove, static_cast<WPARAM>(index), 0);
    }
    return 0;
}

LRESULT ItemMethod(HCTL control, HWND window, const ItemMessages& messages, WPARAM method, LPARAM arguments) {
    switch (method) {
    case METH_ADDITEM:
        return AddItem(window, messages, arguments);
    case METH_REMOVEITEM:
        return RemoveItem(window, messages, arguments);
    case METH_REFRESH:
        InvalidateRect(window, nullptr, true);
        RefreshBorder3D(window);
        return 0;
    default:
        return VBDefControlProc(control, window, VBM_METHOD, method, arguments);
    }
}
