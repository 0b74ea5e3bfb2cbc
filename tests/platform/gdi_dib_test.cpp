// Device-independent bitmaps and icons, handmade, the malformed ones included.
#include "gdi_canvas.h"

#include "platform/kernel.h"
#include "platform/module.h"

#include <cstdint>
#include <limits>

namespace {

using Bytes = std::vector<BYTE>;

// Builds bitmaps and icons byte by byte and checks what the decoders make of them, both
// well-formed and broken. Put16 and Put32 write little-endian values, Dib::Packed strings them
// into a header, palette and pixel data, and the result goes to CreateBitmapFromDib or
// CreateIconFromDib. Pixels then reads a bitmap back as colours from the top row down and deletes
// it, which keeps the census of GdiTest empty without cleanup in the tests.
void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<BYTE>(value));
    out.push_back(static_cast<BYTE>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// An uncompressed 24-bit picture of one pixel by default. The tests fill it by position, so the
// order of the fields matters. Nothing is checked or padded here: data must already hold its row
// padding, and contradictory values go out as they are, which the malformed cases rely on.
struct Dib {
    int width = 1;
    int height = 1;
    int bits = 24;
    std::uint32_t compression = 0;
    std::vector<COLORREF> palette;
    Bytes data;
    int planes = 1;
    std::uint32_t headerSize = 40;

    Bytes Packed() const {
        Bytes out;
        Put32(out, headerSize);
        Put32(out, static_cast<std::uint32_t>(width));
        // A negative height marks rows stored from the top down. The cast keeps its two's
        // complement bits, so -2 is written as 0xFFFFFFFE.
        Put32(out, static_cast<std::uint32_t>(height));
        Put16(out, static_cast<unsigned>(planes));
        Put16(out, static_cast<unsigned>(bits));
        Put32(out, compression);
        Put32(out, static_cast<std::uint32_t>(data.size()));
        Put32(out, 0);
        Put32(out, 0);
        // The number of palette entries that follow the header; zero when there is no palette.
        Put32(out, static_cast<std::uint32_t>(palette.size()));
        Put32(out, 0);
        for (const COLORREF color : palette) {
            // A COLORREF has red in its low byte, while a palette entry is stored blue, green,
            // red, zero: kRed, 0x0000FF, becomes 0, 0, 0xFF, 0.
            out.insert(out.end(), {static_cast<BYTE>(color >> 16), static_cast<BYTE>(color >> 8),
                                   static_cast<BYTE>(color), 0});
        }
        out.insert(out.end(), data.begin(), data.end());
        return out;
    }
};

class GdiDibs : public GdiTest {
protected:
    // The bitmap's pixels, row by row from the top, and whether it is monochrome.
    struct Read {
        int width = 0;
        int height = 0;
        int bitsPixel = 0;
        std::vector<COLORREF> pixels;
    };
    // Takes ownership of the bitmap and deletes it after reading. A handle that GetObject does not
    // accept gives an empty Read of width 0, which the tests use as the sign of failure.
    static Read Pixels(HBITMAP bitmap) {
        Read read;
        BITMAP info;
        if (GetObject(bitmap, sizeof info, &info) != static_cast<int>(sizeof info)) {
            return read;
        }
        read = {info.bmWidth, info.bmHeight, info.bmBitsPixel, {}};
        const HDC dc = CreateCompatibleDC({});
        const HBITMAP old = SelectObject(dc, bitmap);
        for (int y = 0; y < info.bmHeight; ++y) {
            for (int x = 0; x < info.bmWidth; ++x) {
                read.pixels.push_back(GetPixel(dc, x, y));
            }
        }
        // The bitmap has to leave the DC before either of them is deleted.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
        return read;
    }
};

constexpr COLORREF kGreen = RGB(0, 255, 0);

TEST_F(GdiDibs, DecodesEveryDepthBothWaysUp) {
    struct Case {
        const char* name;
        Dib dib;
        int bitsPixel;
        std::vector<COLORREF> expected; // from the top
    };
    // DIB rows are padded to four bytes and stored bottom row first unless the height is negative.
    // In the first case 0x40 is the lower row, black then white, and 0x80 the upper, white then
    // black. Only that black and white palette yields a monochrome bitmap; one bit with other
    // colours becomes 24. In the RLE move, 0, 2, 1, 1 goes one right and one up, so the single red
    // pixel lands second in the top row. In RLE4, 3, 0x12 alternates the two indices: red, blue,
    // red.
    const std::vector<Case> cases = {
        {"1 bit, black and white, bottom up",
         {2, 2, 1, 0, {kBlackColor, kWhiteColor}, {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
         1,
         {kWhiteColor, kBlackColor, kBlackColor, kWhiteColor}},
        {"1 bit, coloured", {2, 1, 1, 0, {kRed, kBlue}, {0x40, 0, 0, 0}}, 24, {kRed, kBlue}},
        {"4 bits",
         {3, 1, 4, 0, {kBlackColor, kRed, kGreen}, {0x12, 0x00, 0, 0}},
         24,
         {kRed, kGreen, kBlackColor}},
        {"8 bits, top down", {1, -2, 8, 0, {kRed, kBlue}, {1, 0, 0, 0, 0, 0, 0, 0}}, 24, {kBlue, kRed}},
        {"24 bits", {2, 1, 24, 0, {}, {0, 0, 0xFF, 0xFF, 0, 0, 0, 0}}, 24, {kRed, kBlue}},
        {"32 bits", {1, 1, 32, 0, {}, {0, 0xFF, 0, 0}}, 24, {kGreen}},
        // Two rows of four, the bottom one first: two runs, the end of the line, a literal, the end.
        {"RLE8",
         {4, 2, 8, 1, {kBlackColor, kRed, kBlue}, {2, 1, 2, 0, 0, 0, 0, 4, 2, 2, 2, 2, 0, 1}},
         24,
         {kBlue, kBlue, kBlue, kBlue, kRed, kRed, kBlackColor, kBlackColor}},
        {"RLE8 with a move",
         {4, 2, 8, 1, {kBlackColor, kRed}, {0, 2, 1, 1, 1, 1, 0, 1}},
         24,
         {kBlackColor, kRed, kBlackColor, kBlackColor, kBlackColor, kBlackColor, kBlackColor, kBlackColor}},
        {"RLE4",
         {4, 1, 4, 2, {kBlackColor, kRed, kBlue}, {3, 0x12, 0, 3, 0x20, 0, 0, 1}},
         24,
         {kRed, kBlue, kRed, kBlue}},
    };
    for (const Case& c : cases) {
        const Bytes packed = c.dib.Packed();
        const Read read = Pixels(CreateBitmapFromDib(packed));
        EXPECT_EQ(read.bitsPixel, c.bitsPixel) << c.name;
        EXPECT_EQ(read.pixels, c.expected) << c.name;
    }
}

TEST_F(GdiDibs, RefusesMalformedAndHostileInput) {
    const Dib good{2, 2, 8, 0, {kRed}, {0, 0, 0, 0, 0, 0, 0, 0}};
    // The unchanged picture must decode, or the refusals below would prove nothing about the
    // changes made to it.
    ASSERT_TRUE(Pixels(CreateBitmapFromDib(good.Packed())).width);
    const auto with = [&](auto change) {
        Dib dib = good;
        change(dib);
        return dib.Packed();
    };
    const Bytes whole = good.Packed();
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Most cases alter a copy of the good picture in one respect. The most negative height has no
    // positive counterpart in 32 bits, so it can't simply be negated to get a row count.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"a header cut short", Bytes(whole.begin(), whole.begin() + 20)},
        {"pixels cut short", Bytes(whole.begin(), whole.end() - 1)},
        {"an unknown header size", with([](Dib& d) { d.headerSize = 20; })},
        {"two planes", with([](Dib& d) { d.planes = 2; })},
        {"no width", with([](Dib& d) { d.width = 0; })},
        {"a negative width", with([](Dib& d) { d.width = -2; })},
        {"no height", with([](Dib& d) { d.height = 0; })},
        {"the most negative height",
         with([](Dib& d) { d.height = std::numeric_limits<std::int32_t>::min(); })},
        {"two bits", with([](Dib& d) { d.bits = 2; })},
        {"bit fields on eight bits", with([](Dib& d) { d.compression = 3; })},
        {"a huge picture", with([](Dib& d) { d.width = d.height = 1 << 15; })},
        {"more colours than the depth holds", with([](Dib& d) {
             // One bit can index two colours, so a palette of three is one too many.
             d.bits = 1;
             d.palette.assign(3, kRed);
         })},
        {"an unknown compression", with([](Dib& d) { d.compression = 7; })},
        {"RLE8 on four bits", with([](Dib& d) {
             d.bits = 4;
             d.compression = 1;
         })},
        {"RLE top down", with([](Dib& d) {
             // The data is a valid end marker on its own, which leaves the direction as the reason
             // for refusal.
             d.compression = 1;
             d.height = -2;
             d.data = {0, 1};
         })},
        {"RLE without an end", with([](Dib& d) {
             // A complete run of two pixels, but the data stops with no 0, 1 marker after it.
             d.compression = 1;
             d.data = {2, 0};
         })},
        {"RLE literal past the data", with([](Dib& d) {
             // The literal announces 200 pixels and only two bytes follow.
             d.compression = 1;
             d.data = {0, 200, 1, 2};
         })},
        {"RLE move past the data", with([](Dib& d) {
             // A move needs two bytes after its code, across and up, and here the second is
             // absent.
             d.compression = 1;
             d.data = {0, 2, 1};
         })},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CreateBitmapFromDib(c.bytes)) << c.name;
    }
}

TEST_F(GdiDibs, RunsThatOverflowThePictureAreDropped) {
    // Ten pixels on a row of two, a move far off, then the end.
    const Dib dib{2, 1, 8, 1, {kBlackColor, kRed}, {10, 1, 0, 2, 200, 200, 0, 1}};
    // Too long a run is cut, not refused: the first two of its ten pixels fill the row and the
    // other eight vanish. The move leaves the picture, but nothing is drawn after it.
    EXPECT_EQ(Pixels(CreateBitmapFromDib(dib.Packed())).pixels, (std::vector<COLORREF>{kRed, kRed}));
}

TEST_F(GdiDibs, IconsDrawThroughTheirMask) {
    // Two by one: red where the mask is 0, the destination where it is 1 (colour black there).
    Dib icon{2, 2, 24, 0, {}, {0, 0, 0xFF, 0, 0, 0, 0, 0, 0x40, 0, 0, 0}};
    const HICON handle = CreateIconFromDib(icon.Packed());
    ASSERT_TRUE(handle);
    EXPECT_EQ(GetIconSize(handle), (SIZE{2, 1}));
    const HDC dc = CreateCompatibleDC({});
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 1);
    const HBITMAP old = SelectObject(dc, bitmap);
    for (int x = 0; x < 4; ++x) {
        SetPixel(dc, x, 0, kBlue);
    }
    EXPECT_TRUE(DrawIcon(dc, 1, 0, handle));
    // The icon covers x 1 and 2. Pixel 0 lies outside it, and pixel 2 stays blue because its mask
    // bit is 1.
    EXPECT_EQ(GetPixel(dc, 0, 0), kBlue);
    EXPECT_EQ(GetPixel(dc, 1, 0), kRed);
    EXPECT_EQ(GetPixel(dc, 2, 0), kBlue);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);

    EXPECT_TRUE(DestroyIcon(handle));
    EXPECT_EQ(GetIconSize(handle), (SIZE{}));
    EXPECT_FALSE(DestroyIcon(handle));
    // The second DestroyIcon counts as a misuse. Taking it from the list here keeps TearDown,
    // which expects none, from failing.
    EXPECT_EQ(TakeMisuses().size(), 1u);

    icon.height = 3; // not colours and a mask
    EXPECT_FALSE(CreateIconFromDib(icon.Packed()));
    icon.height = 2;
    // Eight bytes hold just the colour row, with nothing left for the mask.
    icon.data.resize(8); // no mask
    EXPECT_FALSE(CreateIconFromDib(icon.Packed()));
}

TEST_F(GdiDibs, ResourcesLoadByNumber) {
    const Bytes bitmap = Dib{1, 1, 24, 0, {}, {0, 0, 0xFF, 0}}.Packed();
    const Bytes icon = Dib{1, 2, 24, 0, {}, {0, 0, 0xFF, 0, 0, 0, 0, 0}}.Packed();
    const Resource resources[] = {{ResourceType::Bitmap, 7, bitmap}, {ResourceType::Icon, 8, icon}};
    const HINSTANCE module = RegisterModule(resources);
    // Pixels deletes each loaded bitmap, so only the icon has to be destroyed by hand.
    EXPECT_EQ(Pixels(LoadBitmap(module, MAKEINTRESOURCE(7))).pixels, std::vector<COLORREF>{kRed});
    EXPECT_EQ(Pixels(LoadBitmap(module, "#7")).pixels, std::vector<COLORREF>{kRed});
    // Number 8 exists, but as an icon: the type has to match as well as the number.
    EXPECT_FALSE(LoadBitmap(module, MAKEINTRESOURCE(8)));
    EXPECT_FALSE(LoadBitmap(module, "seven"));
    const HICON loaded = LoadIcon(module, MAKEINTRESOURCE(8));
    EXPECT_EQ(GetIconSize(loaded), (SIZE{1, 1}));
    DestroyIcon(loaded);
    UnregisterModule(module);
}

TEST_F(GdiDibs, CreateBitmapReadsRowsPaddedToWords) {
    // Unlike a DIB, these rows run from the top down and are padded to two bytes: 0x80 is the
    // upper row, white then black.
    const BYTE mono[] = {0x80, 0, 0x40, 0};
    const Read one = Pixels(CreateBitmap(2, 2, 1, 1, mono));
    EXPECT_EQ(one.bitsPixel, 1);
    EXPECT_EQ(one.pixels, (std::vector<COLORREF>{kWhiteColor, kBlackColor, kBlackColor, kWhiteColor}));
    // One 24-bit pixel takes three bytes, blue first, plus one of padding, so each row is four
    // bytes long.
    const BYTE colour[] = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Pixels(CreateBitmap(1, 3, 1, 24, colour)).pixels,
              (std::vector<COLORREF>{kRed, kBlue, kBlackColor}));
    EXPECT_EQ(Pixels(CreateBitmap(0, 5, 1, 24, nullptr)).width, 1); // an empty size gives one pixel
    EXPECT_FALSE(CreateBitmap(-1, 5, 1, 24, nullptr));
    EXPECT_FALSE(CreateBitmap(1 << 15, 1 << 15, 1, 24, nullptr));
}

} // namespace
