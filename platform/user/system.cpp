// System colours, metrics and cursors.
#include "platform/desktop.h"
#include "platform/kernel.h"
#include "platform/user/shell.h"
#include "platform/user/state.h"

#include <array>
#include <cstring>
#include <map>
#include <string_view>

namespace user {
namespace {

// The colours of Windows 3.1's own scheme.
constexpr std::array<COLORREF, COLOR_COUNT> kColors = {
    RGB(0xC0, 0xC0, 0xC0), // scroll bar
    RGB(0xC0, 0xC0, 0xC0), // background
    RGB(0x00, 0x00, 0x80), // active caption
    RGB(0xFF, 0xFF, 0xFF), // inactive caption
    RGB(0xFF, 0xFF, 0xFF), // menu
    RGB(0xFF, 0xFF, 0xFF), // window
    RGB(0x00, 0x00, 0x00), // window frame
    RGB(0x00, 0x00, 0x00), // menu text
    RGB(0x00, 0x00, 0x00), // window text
    RGB(0xFF, 0xFF, 0xFF), // caption text
    RGB(0xC0, 0xC0, 0xC0), // active border
    RGB(0xC0, 0xC0, 0xC0), // inactive border
    RGB(0xFF, 0xFF, 0xFF), // application workspace
    RGB(0x00, 0x00, 0x80), // highlight
    RGB(0xFF, 0xFF, 0xFF), // highlight text
    RGB(0xC0, 0xC0, 0xC0), // button face
    RGB(0x80, 0x80, 0x80), // button shadow
    RGB(0x80, 0x80, 0x80), // grey text
    RGB(0x00, 0x00, 0x00), // button text
    RGB(0x00, 0x00, 0x00), // inactive caption text
    RGB(0xFF, 0xFF, 0xFF), // button highlight
};

// A decoded picture: `argb` holds width times height pixels, top row first, one 0xAARRGGBB value
// each, where 0 is clear. Both Draw and Decode fill it in this layout, and ShowCursor hands it to
// the shell as it stands.
struct Cursor {
    int width = 0;
    int height = 0;
    POINT hotSpot;
    std::vector<std::uint32_t> argb;
};

// Built on first use, so it is ready whatever order other statics are constructed in. System
// cursors and module cursors share this one table; the two maps below only remember which handle
// belongs to which name.
HandleTable<HCURSOR, Cursor>& Cursors() {
    static HandleTable<HCURSOR, Cursor> table("cursor");
    return table;
}

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// A picture: 'X' black, 'o' white, anything else clear; '+' marks the hot spot (black).
Cursor Draw(std::initializer_list<std::string_view> rows) {
    // The width is the longest row's, so rows may differ in length: the pixels past the end of a
    // short row keep the 0 that `assign` gave them and stay clear.
    Cursor cursor;
    cursor.height = static_cast<int>(rows.size());
    for (std::string_view row : rows) {
        cursor.width = std::max(cursor.width, static_cast<int>(row.size()));
    }
    cursor.argb.assign(static_cast<std::size_t>(cursor.width * cursor.height), 0);
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            // Rows are stored one after another: in a picture 11 wide, x = 5 on row 2 is pixel 2 *
            // 11 + 5 = 27.
            std::uint32_t& pixel = cursor.argb[static_cast<std::size_t>(y * cursor.width + x)];
            switch (row[static_cast<std::size_t>(x)]) {
            case '+':
                cursor.hotSpot = {x, y};
                [[fallthrough]];
            case 'X':
                pixel = kOpaqueBlack;
                break;
            case 'o':
                pixel = kOpaqueWhite;
                break;
            default:
                break;
            }
        }
        ++y;
    }
    return cursor;
}

// The cases are the numbers behind the IDC_ names. Any number not listed gets the arrow, 32512
// included, so callers that must refuse unknown numbers have to check first, as LoadCursor does.
Cursor SystemPicture(std::uintptr_t id) {
    switch (id) {
    case 32513: // I-beam
        return Draw({"XXX.XXX", "...X...", "...X...", "...X...", "...X...", "...X...", "...+...", "...X...",
                     "...X...", "...X...", "...X...", "...X...", "...X...", "XXX.XXX"});
    case 32514: // hourglass
        return Draw({"XXXXXXXXXXX", "XoooooooooX", ".XoooooooX.", "..XoooooX..", "...XoooX...", "....X+X....",
                     "...XoooX...", "..XoXoXoX..", ".XoXoXoXoX.", "XoXoXoXoXoX", "XXXXXXXXXXX"});
    case 32515: // cross
        return Draw({".....X.....", ".....X.....", ".....X.....", ".....X.....", ".....X.....", "XXXXX+XXXXX",
                     ".....X.....", ".....X.....", ".....X.....", ".....X.....", ".....X....."});
    case 32516: // up arrow
        return Draw({"....+....", "...XoX...", "..XoooX..", ".XoooooX.", "XXXoooXXX", "..XoooX..",
                     "..XoooX..", "..XoooX..", "..XoooX..", "..XXXXX.."});
    case 32640: // four-way size
        return Draw({".....X.....", "....XoX....", "...XoooX...", ".....o.....", ".X...o...X.", "XooooXooooX",
                     ".X...o...X.", ".....o.....", "...XoooX...", "....XoX....", ".....X....."});
    case 32641: // icon
        return Draw({"XXXXXXXXXXXXXXXX", "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX",
                     "XooooooooooooooX", "XooooooooooooooX", "XooooooooooooooX", "XXXXXXXX+XXXXXXX"});
    case 32648: // no
        return Draw({"....XXXXX....", "..XXoooooXX..", ".XooXXXXXooX.", ".XoX....XXoX.", "XoX....XXXoX.",
                     "XoX...XXX.oX.", "XoX..X+X..oX.", "XoX.XXX...oX.", "XoXXX....XoX.", ".XoXX....XoX.",
                     ".XooXXXXXooX.", "..XXoooooXX..", "....XXXXX...."});
    default: // arrow
        return Draw({"+...........", "XX..........", "XoX.........", "XooX........", "XoooX.......",
                     "XooooX......", "XoooooX.....", "XooooooX....", "XoooooooX...", "XooooooooX..",
                     "XoooooXXXXX.", "XooXooX.....", "XoX.XooX....", "XX..XooX....", "X....XooX...",
                     ".....XooX...", "......XooX..", "......XooX..", ".......XX..."});
    }
}

// System cursors already drawn, by IDC_ number, so that each is drawn once and keeps the same
// handle; SetCursor relies on equal handles to see that nothing changed.
std::map<std::uintptr_t, HCURSOR>& SystemCursors() {
    static std::map<std::uintptr_t, HCURSOR> cursors;
    return cursors;
}

// Cursors already decoded from resources. The module's handle is part of the key because two
// modules may number their resources alike.
std::map<std::pair<WORD, ResourceId>, HCURSOR>& ModuleCursors() {
    static std::map<std::pair<WORD, ResourceId>, HCURSOR> cursors;
    return cursors;
}

// Reads a little-endian number of 2 or 4 bytes, byte by byte, so `at` needs no alignment. Two
// bytes are sign-extended: FF FF gives -1, not 65535. The caller must have checked that the bytes
// are there.
int ReadInt(std::span<const BYTE> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= std::uint32_t{bytes[at + i]} << (8 * i);
    }
    return size == 2 ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
}

// A cursor resource: the hot spot as two words, then a DIB of twice the height, colours and AND mask.
bool Decode(std::span<const BYTE> bytes, Cursor* out) {
    // The size of a BITMAPINFOHEADER. With the 4 bytes of hot spot before it, this is the least
    // that the fixed reads below need; an empty resource fails here too.
    constexpr std::size_t kHeader = 40;
    if (bytes.size() < 4 + kHeader) {
        return false;
    }
    const POINT hotSpot{ReadInt(bytes, 0, 2), ReadInt(bytes, 2, 2)};
    const std::span<const BYTE> dib = bytes.subspan(4);
    const int headerSize = ReadInt(dib, 0, 4);
    const int width = ReadInt(dib, 4, 4);
    // The stored height counts the colour rows and the mask rows together: 64 means a cursor 32
    // high. A top-down bitmap, whose height is negative, is refused by the check below.
    const int height = ReadInt(dib, 8, 4) / 2;
    const int bits = ReadInt(dib, 14, 2);
    const int compression = ReadInt(dib, 16, 4);
    int used = ReadInt(dib, 32, 4);
    // These limits also keep the arithmetic that follows small: at 256 by 256 and 32 bits a row is
    // 1024 bytes, so no product of width, height and depth overflows an int.
    if (headerSize < static_cast<int>(kHeader) || width <= 0 || width > 256 || height <= 0 || height > 256 ||
        compression != 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return false;
    }
    // Zero stands for a full colour table in a DIB, and a count beyond what the depth can address
    // is taken the same way: 4 bits give 16 entries.
    if (bits <= 8 && (used <= 0 || used > (1 << bits))) {
        used = 1 << bits;
    }
    const std::size_t table = static_cast<std::size_t>(headerSize);
    // Only depths up to 8 bits have a table to skip, at 4 bytes an entry; for 24 and 32 bits the
    // pixels are taken to follow the header at once.
    const std::size_t colors = table + (bits <= 8 ? static_cast<std::size_t>(used) * 4 : 0);
    // DIB rows are padded to a multiple of 4 bytes: 33 pixels of 1 bit take (33 + 31) / 32 = 2
    // double words, 8 bytes.
    const auto stride = [](int w, int b) { return static_cast<std::size_t>(((w * b + 31) / 32) * 4); };
    const std::size_t xorStride = stride(width, bits);
    const std::size_t andStride = stride(width, 1);
    const std::size_t mask = colors + xorStride * static_cast<std::size_t>(height);
    // The one check that covers every read in the loops. A 32 by 32 cursor of 1 bit with a 40-byte
    // header has its colours at 48, its mask at 48 + 128 = 176, and needs 176 + 128 = 304 bytes.
    if (dib.size() < mask + andStride * static_cast<std::size_t>(height)) {
        return false;
    }
    Cursor cursor;
    cursor.width = width;
    cursor.height = height;
    // A hot spot outside the picture is moved to the nearest pixel inside it.
    cursor.hotSpot = {std::clamp(hotSpot.x, 0, width - 1), std::clamp(hotSpot.y, 0, height - 1)};
    cursor.argb.assign(static_cast<std::size_t>(width * height), 0);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(height - 1 - y); // bottom up
        for (int x = 0; x < width; ++x) {
            // The mask has one bit a pixel, the leftmost in the highest bit: x = 10 is bit 5 of
            // the row's second byte. A set bit lets the screen through.
            const bool clear =
                (dib[mask + row * andStride + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1;
            const std::size_t at = colors + row * xorStride;
            std::uint32_t rgb = 0;
            if (bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x * bits);
                // Pixels are packed from the high bits down. With 4 bits, x = 2 starts at bit 8
                // and is the high half of byte 1 (shift 4); x = 3 starts at bit 12 and is the low
                // half (shift 0).
                const int index =
                    (dib[at + bit / 8] >> (8 - bits - static_cast<int>(bit % 8))) & ((1 << bits) - 1);
                // An index past a shortened table takes its last entry, so the read never strays
                // into the pixels. Entries are stored blue, green, red, hence the order of the
                // shifts.
                const std::size_t entry = table + static_cast<std::size_t>(std::min(index, used - 1)) * 4;
                rgb = std::uint32_t{dib[entry + 2]} << 16 | std::uint32_t{dib[entry + 1]} << 8 | dib[entry];
            } else {
                // Whole bytes here, 3 or 4 a pixel, again blue first; the fourth byte of a 32-bit
                // pixel is ignored, since the mask decides what is clear.
                const std::size_t pixel = at + static_cast<std::size_t>(x * bits / 8);
                rgb = std::uint32_t{dib[pixel + 2]} << 16 | std::uint32_t{dib[pixel + 1]} << 8 | dib[pixel];
            }
            // Clear with colour inverts the screen: shown as black, the nearest a picture can do.
            std::uint32_t& pixel = cursor.argb[static_cast<std::size_t>(y * width + x)];
            pixel = !clear ? 0xFF000000 | rgb : rgb != 0 ? kOpaqueBlack : 0;
        }
    }
    *out = std::move(cursor);
    return true;
}

} // namespace

// `name` is a number in a pointer's clothes and is never read as text. The picture is drawn at the
// first request and found in the map from then on.
HCURSOR SystemCursor(const char* name) {
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    auto& cursors = SystemCursors();
    if (const auto found = cursors.find(id); found != cursors.end()) {
        return found->second;
    }
    const HCURSOR cursor = Cursors().AddPermanent(SystemPicture(id));
    cursors[id] = cursor;
    return cursor;
}

// Does nothing for a handle the table does not know or when the shell offers no `setCursor`; the
// picture on the screen is then left as it was. It does not touch Current: that is SetCursor's
// part.
void ShowCursor(HCURSOR handle) {
    const Cursor* cursor = Cursors().Find(handle);
    if (cursor != nullptr && TheShell().setCursor) {
        TheShell().setCursor({cursor->width, cursor->height, cursor->hotSpot, cursor->argb});
    }
}

namespace {
// The cursor last given to SetCursor, empty at the start and after ResetCursor.
HCURSOR& Current() {
    static HCURSOR cursor;
    return cursor;
}
} // namespace

// Only forgets; the shell is not told. The next SetCursor with a real cursor then differs from the
// empty one and is shown, even if it is the cursor that was up before.
void ResetCursor() {
    Current() = {};
}

} // namespace user

using namespace user;

// The index is a COLOR_ constant and the table is in their order, so entries cannot be moved. An
// index out of range answers 0, which is also a real colour, black.
COLORREF GetSysColor(int index) {
    return index >= 0 && index < COLOR_COUNT ? kColors[static_cast<std::size_t>(index)] : 0;
}

// Only the screen's size is asked of the desktop; the rest are fixed pixel counts. An index not
// listed answers 0, so a caller cannot tell it from a metric that is zero.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return ScreenSize().cx;
    case SM_CYSCREEN:
        return ScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 20;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    default:
        return 0;
    }
}

UINT GetDoubleClickTime() {
    return 500;
}

// Answers an empty handle for a textual name, an unknown system number, or a resource that is
// absent or does not decode. Without an instance the number means a system cursor, otherwise a
// resource of that module.
HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
    if (!IS_INTRESOURCE(name)) {
        return {}; // resources are named by number
    }
    if (!instance) {
        const auto id = reinterpret_cast<std::uintptr_t>(name);
        // SystemPicture would draw an arrow for any other number, so unknown ones are turned away
        // here.
        const bool known = id == 32512 || id == 32513 || id == 32514 || id == 32515 || id == 32516 ||
                           id == 32640 || id == 32641 || id == 32648;
        return known ? SystemCursor(name) : HCURSOR{};
    }
    const auto id = static_cast<ResourceId>(reinterpret_cast<std::uintptr_t>(name));
    auto& cursors = ModuleCursors();
    const auto key = std::make_pair(WORD{instance.value}, id);
    // A module may come and go with the same handle: look again at its bytes each time it is unknown.
    if (const auto found = cursors.find(key); found != cursors.end() && Cursors().Find(found->second)) {
        return found->second;
    }
    Cursor cursor;
    if (!Decode(FindResource(instance, ResourceType::Cursor, id), &cursor)) {
        return {};
    }
    const HCURSOR handle = Cursors().AddPermanent(std::move(cursor));
    cursors[key] = handle;
    return handle;
}

HCURSOR SetCursor(HCURSOR cursor) {
    // The new cursor is recorded before it is shown, and the shell is called only on a change, so
    // a window may set the same cursor at every mouse move at little cost.
    const HCURSOR old = std::exchange(Current(), cursor);
    if (cursor != old) {
        ShowCursor(cursor);
    }
    return old;
}
