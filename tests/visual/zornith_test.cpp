// The bitmap, loaded through the host: its model, a new bitmap, the picture in every display mode,
// opaque and transparent, icons, the background, its events and the Border3D frame.
#include "graphic_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace {

using graphic_test::GraphicTest;
using graphic_test::Rows;
using graphic_test::Show;
using graphic_test::WriteBitmap;
using graphic_test::WriteIcon;

constexpr RECT kPlace{10, 10, 20, 18}; // 10 by 8

// 4 by 3, with two magenta pixels to leave transparent.
const Rows kSmall = {"rrgg", "rmmg", "BBBB"};

// Tests write a small picture, open a form with one control named Thing and compare the pixels of
// its rectangle, letter by letter, with rows written out by hand. The later tests build their own
// picture files byte by byte and use the same fixture.
class Bitmap : public GraphicTest {
protected:
    // The caller's properties follow the defaults, and the later line for a property wins: with
    // BackColor = 4 added, the transparent pixels show '.' and not white.
    host::Form* Open(const std::vector<std::string>& properties, host::Mode mode = host::Mode::Run,
                     RECT place = kPlace) {
        WriteBitmap(File("small.bmp"), kSmall);
        std::vector<std::string> all = {"Picture = \"small.bmp\"", "BackColor = 1"};
        all.insert(all.end(), properties.begin(), properties.end());
        return OpenForm(mode, "ZORNITH", "QyBitmap", place, all);
    }
    // This reads the rectangle the control was given, not the one it has now. In Adjust mode a 6
    // by 6 place therefore shows the 4 by 3 picture and the form's 'n' where the window has shrunk
    // away.
    static Rows Client(host::Form* form, RECT place = kPlace) {
        return Pixels(form, place.left, place.top, place.right - place.left, place.bottom - place.top);
    }
};

TEST_F(Bitmap, RegistersItsModel) {
    const host::Library* library = LoadForDesign("ZORNITH");
    ASSERT_NE(library, nullptr);
    const std::vector<std::string> lines = WithoutValues(library);
    const std::vector<std::string> expected = {
        "class QyBitmap",
        "parent-class \"\"",
        "model-flags 0x20",
        "class-style 0x208b",
        "window-style 0x6000020",
        "record-size 24",
        "default-property 16",
        "default-event 0",
        "value-property 16",
        "property 0 CtlName standard",
        "property 1 Index standard",
        "property 2 Left standard",
        "property 3 Top standard",
        "property 4 Width standard",
        "property 5 Height standard",
        "property 6 Visible standard",
        "property 7 Parent standard",
        "property 8 DragMode standard",
        "property 9 DragIcon standard",
        "property 10 Tag standard",
        "property 11 DisplayMode type=6 flags=0x12600 offset=1 default=0",
        "property 12 XMargin type=2 flags=0x12600 offset=2 default=0",
        "property 13 YMargin type=2 flags=0x12600 offset=4 default=0",
        "property 14 PictureWidth type=2 flags=0x12600 offset=6 default=0",
        "property 15 PictureHeight type=2 flags=0x12600 offset=8 default=0",
        "property 16 Picture type=12 flags=0x12600 offset=10 default=0",
        "property 17 BackColor type=6 flags=0x12600 offset=0 default=4",
        "property 18 Border3D type=4 flags=0x12200 offset=14 default=0",
        "property 19 Help type=5 flags=0x112200 offset=16 default=0",
        "property 20 vbxAbout... type=5 flags=0x112200 offset=20 default=0",
        "property 21 Enabled standard",
        "property 22 MousePointer standard",
        "property 23 hWnd standard",
        "property 24 UseTransparentBitmap type=4 flags=0x12600 offset=12 default=0",
        "event 0 Click profile=\"\"",
        "event 1 DblClick profile=\"\"",
        "event 2 DragDrop standard",
        "event 3 DragOver standard",
        "event 4 GotFocus standard",
        "event 5 LostFocus standard",
        "event 6 MouseUp standard",
        "event 7 MouseDown standard",
    };
    // The whole description is compared, so a property added, moved or given another offset fails
    // here. Record offsets and property numbers are part of what is pinned.
    EXPECT_EQ(lines, expected);
    EXPECT_NE(library->Describe()[20].find("values=\"0 - Auto (stretch)\", \"1 - Normal\", \"2 - Center (no "
                                           "stretch)\", \"3 - Adjust (no stretch)\""),
              std::string::npos);
    EXPECT_NE(library->Describe()[26].find("values=\"0 - Use system colors\", \"1 - White\""),
              std::string::npos);
}

// Every creation writes a new bitmap's values: sized to its picture, on the button face.
TEST_F(Bitmap, ANewBitmapAdjustsItsWindowToThePicture) {
    host::Form* form = NewForm({"ZORNITH"}, 60, 40);
    host::Failure failure;
    host::Control* bitmap = Place(form, "QyBitmap", "Bitmap1", {10, 10, 30, 30});
    ASSERT_NE(bitmap, nullptr);
    const struct {
        const char* property;
        std::int64_t value;
    } expected[] = {{"XMargin", 5},        {"YMargin", 5},     {"PictureWidth", 28},
                    {"PictureHeight", 28}, {"DisplayMode", 3}, {"BackColor", 0}};
    for (const auto& [property, value] : expected) {
        EXPECT_EQ(Get(bitmap, property).number, value) << property;
    }
    // Without a picture there is nothing to adjust to, so the window keeps its size and is filled
    // with the button face, '.'.
    EXPECT_EQ(Pixels(form, 10, 10, 20, 20), Rows(20, std::string(20, '.')));

    // A picture set at design time repaints at once and sizes the window to it, and stays so.
    WriteBitmap(File("small.bmp"), kSmall);
    // The form goes through a file so that the values written at creation, DisplayMode 3 among
    // them, must survive saving and loading. The picture set afterwards is sized by the loaded
    // mode.
    const std::filesystem::path saved = File("saved.frm");
    ASSERT_TRUE(form->Save(saved, &failure)) << failure.Message();
    Finish();
    Start(host::Mode::Design, "ZORNITH");
    form = OpenFile(saved);
    ASSERT_NE(form, nullptr);
    // The form and control from before Finish are gone, so both pointers are fetched again from
    // the reopened form.
    bitmap = form->Find("Bitmap1");
    Set(bitmap, "Picture", host::Value::Text("small.bmp"));
    // One column and one row beyond the picture are read. Their '.' would look the same if the
    // window were still large, because its own background is the button face, so the Width check
    // is what proves the new size.
    EXPECT_EQ(Pixels(form, 10, 10, 5, 4), (Rows{"rrgg.", "rmmg.", "BBBB.", "....."}));
    EXPECT_EQ(Get(bitmap, "Width").number, 4);
    // In Adjust mode the picture rules the size: a width set by hand is put back to 4.
    Set(bitmap, "Width", host::Value::Number(30));
    EXPECT_EQ(Get(bitmap, "Width").number, 4);
}

// Growing to its picture while it paints, it still paints all that it grew to. In the form's corner
// nothing of the form around it is repainted, which would paint it again.
TEST_F(Bitmap, AdjustingToALargerPicturePaintsItWhole) {
    const Rows large(48, std::string(32, 'r') + std::string(32, 'B'));
    WriteBitmap(File("large.bmp"), large);
    // The form opens with the 4 by 3 picture first, so the window has to grow from a small size to
    // 64 by 48 when the larger picture is set.
    host::Form* form = Open({"DisplayMode = 3"}, host::Mode::Design, RectAt(0, 0, 20, 15));
    host::Control* bitmap = form->Find("Thing");
    Set(bitmap, "Picture", host::Value::Text("large.bmp"));
    EXPECT_EQ(Get(bitmap, "Width").number, 64);
    EXPECT_EQ(Pixels(form, 0, 0, 64, 48), large);
    // No work may be left over, or painting and resizing would keep causing each other.
    EXPECT_FALSE(desktop::Settle()); // it settled
}

TEST_F(Bitmap, DrawsThePictureInEachDisplayMode) {
    // Each picture lists the full client, so a stray pixel beside the drawing fails as well.
    // Centred in 10 by 8, the 4 by 3 picture starts at column 3 and row 3: of the 5 spare rows, 3
    // lie above and 2 below. Magenta 'm' stays when opaque and becomes the background when
    // transparent.
    const struct {
        const char* name;
        std::vector<std::string> properties;
        RECT place;
        Rows picture;
    } cases[] = {
        {"normal: cropped at the margins",
         {"DisplayMode = 1", "XMargin = 2", "YMargin = 1", "PictureWidth = 3", "PictureHeight = 2"},
         kPlace,
         {"wwwwwwwwww", "wwrrgwwwww", "wwrmmwwwww", "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww",
          "wwwwwwwwww"}},
        {"normal and transparent: whole, not cropped",
         {"DisplayMode = 1", "XMargin = 2", "YMargin = 1", "PictureWidth = 3", "PictureHeight = 2",
          "UseTransparentBitmap = True"},
         kPlace,
         {"wwwwwwwwww", "wwrrggwwww", "wwrwwgwwww", "wwBBBBwwww", "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww",
          "wwwwwwwwww"}},
        {"centred where it fits",
         {"DisplayMode = 2"},
         kPlace,
         {"wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww", "wwwrrggwww", "wwwrmmgwww", "wwwBBBBwww", "wwwwwwwwww",
          "wwwwwwwwww"}},
        {"auto and transparent: centred at its own size",
         {"DisplayMode = 0", "UseTransparentBitmap = True"},
         kPlace,
         {"wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww", "wwwrrggwww", "wwwrwwgwww", "wwwBBBBwww", "wwwwwwwwww",
          "wwwwwwwwww"}},
        {"centred and transparent where it does not fit: centred all the same",
         {"DisplayMode = 2", "UseTransparentBitmap = True"},
         {10, 10, 14, 15},
         {"wwww", "rrgg", "rwwg", "BBBB", "wwww"}},
        {"adjust: the window becomes the bitmap",
         {"DisplayMode = 3"},
         {10, 10, 16, 16},
         {"rrggnn", "rmmgnn", "BBBBnn", "nnnnnn", "nnnnnn", "nnnnnn"}},
        {"adjust and transparent",
         {"DisplayMode = 3", "UseTransparentBitmap = True", "BackColor = 4"},
         {10, 10, 16, 16},
         {"rrggnn", "r..gnn", "BBBBnn", "nnnnnn", "nnnnnn", "nnnnnn"}},
    };
    for (const auto& c : cases) {
        host::Form* form = Open(c.properties, host::Mode::Run, c.place);
        EXPECT_EQ(Client(form, c.place), c.picture) << c.name << Show(Client(form, c.place));
        // This catches drawing that spills over the control's edge, which the client's own pixels
        // cannot show.
        EXPECT_EQ(PaintedOutside(form, c.place), 0) << c.name;
        Finish();
    }
}

// Stretched where it is opaque in Auto mode, and in Center mode where it does not fit.
TEST_F(Bitmap, StretchesAnOpaquePictureOverTheClient) {
    // The picture is 4 by 3, and in Center mode a side that is merely equal already counts as not
    // fitting: a client of 4 by 20 or 20 by 3 is stretched, while 10 by 8 in the test above is
    // centred.
    const struct {
        const char* mode;
        RECT place;
    } cases[] = {{"DisplayMode = 0", kPlace},
                 {"DisplayMode = 0", {10, 10, 14, 30}},
                 {"DisplayMode = 2", {10, 10, 14, 30}},
                 {"DisplayMode = 2", {10, 10, 30, 13}}};
    for (const auto& [mode, place] : cases) {
        host::Form* form = Open({mode}, host::Mode::Run, place);
        const Rows client = Client(form, place);
        // Only the corners are compared, because the pixels between them depend on how the stretch
        // rounds. The corners must keep the picture's own: 'r' and 'g' on top, 'B' twice below.
        const std::size_t last = client[0].size() - 1;
        EXPECT_EQ(client.front().front(), 'r') << mode << Show(client);
        EXPECT_EQ(client.front()[last], 'g') << mode << Show(client);
        EXPECT_EQ(client.back().front(), 'B') << mode << Show(client);
        EXPECT_EQ(client.back()[last], 'B') << mode << Show(client);
        // A picture that was centred or drawn at its own size would leave some of the white
        // background, so no 'w' at all means the client is covered.
        EXPECT_TRUE(std::none_of(client.begin(), client.end(),
                                 [](const std::string& row) { return row.find('w') != std::string::npos; }))
            << mode << Show(client);
        Finish();
    }
}

TEST_F(Bitmap, DrawsIconsCentredAsThirtyTwoByThirtyTwoOrAtTheMargins) {
    // '_' marks transparent pixels. Three corners get three different colours, so an icon that is
    // shifted, mirrored or scaled fails at one of them.
    Rows icon(32, std::string(32, '_'));
    icon[0][0] = 'B';
    icon[31][31] = 'r';
    icon[0][31] = 'g';
    const struct {
        int mode;
        POINT origin; // where the icon's top left lies in the client
    } cases[] = {{0, {4, 4}}, {1, {3, 5}}, {2, {4, 4}}, {3, {4, 4}}};
    // Centred, the 32 pixel icon starts at (40 - 32) / 2 = 4 on both axes. Mode 1 uses the margins
    // 3 and 5, and still fits, since 5 + 32 = 37 is below 40.
    for (const auto& c : cases) {
        WriteIcon(File("icon.ico"), icon);
        const RECT place{0, 0, 40, 40};
        host::Form* form =
            OpenForm(host::Mode::Run, "ZORNITH", "QyBitmap", place,
                     {"Picture = \"icon.ico\"", "BackColor = 1", "DisplayMode = " + std::to_string(c.mode),
                      "XMargin = 3", "YMargin = 5"});
        const Rows client = Client(form, place);
        // Rows are indexed by line first, so this helper turns x, y into [y][x].
        const auto at = [&](int x, int y) { return client[y][x]; };
        EXPECT_EQ(at(c.origin.x, c.origin.y), 'B') << c.mode << Show(client);
        EXPECT_EQ(at(c.origin.x + 31, c.origin.y), 'g') << c.mode;
        EXPECT_EQ(at(c.origin.x + 31, c.origin.y + 31), 'r') << c.mode;
        // One pixel in from the corner the icon is transparent, and the white background must show
        // through.
        EXPECT_EQ(at(c.origin.x + 1, c.origin.y + 1), 'w') << c.mode;
        // Even in mode 3 the window keeps its width: an icon does not resize it as a bitmap does.
        EXPECT_EQ(Get(form->Find("Thing"), "Width").number, 40) << c.mode;
        Finish();
    }
}

TEST_F(Bitmap, FillsTheBackgroundWithItsPatternOrTheButtonFace) {
    const struct {
        int backColor;
        Rows corner;
    } cases[] = {{0, {"..", ".."}}, {16, {"BB", "BB"}}, {5, {".d", "d."}}, {2, {"kk", "kk"}}};
    for (const auto& c : cases) {
        // OpenForm is called directly because Open would add a picture, and here the background
        // alone is wanted.
        host::Form* form = OpenForm(host::Mode::Run, "ZORNITH", "QyBitmap", kPlace,
                                    {"BackColor = " + std::to_string(c.backColor), "DisplayMode = 2"});
        // Two by two pixels are enough to tell a pattern from a plain colour: background 5
        // alternates '.' and 'd' like a chessboard, while the others here are solid.
        EXPECT_EQ(Pixels(form, 10, 10, 2, 2), c.corner) << c.backColor;
        Finish();
    }
}

TEST_F(Bitmap, RepaintsAPropertyChangeAtDesignTimeOnly) {
    host::Form* form =
        Open({"DisplayMode = 1", "XMargin = 0", "YMargin = 0", "PictureWidth = 4", "PictureHeight = 3"},
             host::Mode::Design);
    host::Control* bitmap = form->Find("Thing");
    // At design time the change shows without a Refresh: the picture moves two columns to the
    // right.
    Set(bitmap, "XMargin", host::Value::Number(2));
    EXPECT_EQ(Client(form)[0], "wwrrggwwww");
    Finish();

    form = Open({"DisplayMode = 1", "XMargin = 0", "YMargin = 0", "PictureWidth = 4", "PictureHeight = 3"});
    bitmap = form->Find("Thing");
    Set(bitmap, "XMargin", host::Value::Number(2));
    // At run time the value is stored but the old pixels stay. Only the Refresh below draws the
    // picture at the new margin, which also proves that the Set was not lost.
    EXPECT_EQ(Client(form)[0], "rrggwwwwww");
    EXPECT_TRUE(Call(bitmap, "Refresh"));
    EXPECT_EQ(Client(form)[0], "wwrrggwwww");
    // Without WS_TABSTOP the Tab key does not stop at the control.
    EXPECT_EQ(GetWindowLong(bitmap->Window(), GWL_STYLE) & WS_TABSTOP, 0);
}

TEST_F(Bitmap, ADoubleClickRaisesClickThenDblClick) {
    host::Form* form = Open({"DisplayMode = 2"});
    // The full series of a double click ends with a second release, and that release must not
    // raise another Click.
    for (const auto action : {desktop::MouseAction::Down, desktop::MouseAction::Up,
                              desktop::MouseAction::DoubleDown, desktop::MouseAction::Up}) {
        desktop::Mouse(form->Window(), {12, 12}, action);
    }
    desktop::Settle();
    std::vector<std::string> own;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(own),
                 [](const std::string& e) { return e.find("Mouse") == std::string::npos; });
    EXPECT_EQ(own, (std::vector<std::string>{"event Thing.Click()", "event Thing.DblClick()"}));
}

TEST_F(Bitmap, FramesItselfOnTheFormAtRunTimeOnly) {
    host::Form* form = Open({"DisplayMode = 2", "Border3D = True"});
    // The window is at 10, 10 and the frame takes the two pixels outside it, dark at the top and
    // left. The 'w' is the client's own background, as the centred picture starts further in.
    EXPECT_EQ(Pixels(form, 8, 8, 3, 3), (Rows{"ndd", "ddd", "ddw"}));
    // The client ends before 20, 18, so 19, 17 is its last pixel. The frame is white on this side,
    // the same colour as the background, and its outer corner is again left to the form.
    EXPECT_EQ(Pixels(form, 19, 17, 3, 3), (Rows{"www", "www", "wwn"}));

    // Moved, it takes its frame along; hidden, it takes it away.
    host::Control* bitmap = form->Find("Thing");
    Set(bitmap, "Left", host::Value::Number(40));
    desktop::Settle();
    EXPECT_EQ(Pixels(form, 8, 8, 3, 3), (Rows{"nnn", "nnn", "nnn"}));
    EXPECT_EQ(Pixels(form, 19, 17, 3, 3), (Rows{"nnn", "nnn", "nnn"}));
    EXPECT_EQ(Pixels(form, 38, 8, 3, 3), (Rows{"ndd", "ddd", "ddw"}));
    // The client is now 40 to 50 by 10 to 18, and growing it by the two pixels of the frame on
    // each side gives this rectangle. Anything painted beyond it is left over from the old place.
    EXPECT_EQ(PaintedOutside(form, RECT{38, 8, 52, 20}), 0);
    Set(bitmap, "Visible", host::Value::Boolean(false));
    desktop::Settle();
    // An empty rectangle allows nothing: with the control hidden, not one pixel of control or
    // frame may remain on the form.
    EXPECT_EQ(PaintedOutside(form, RECT{}), 0);
    Finish();
    form = Open({"DisplayMode = 2", "Border3D = True"}, host::Mode::Design);
    // At design time the same property draws no frame, so nothing may lie outside the control
    // itself.
    EXPECT_EQ(PaintedOutside(form, kPlace), 0);
}

TEST_F(Bitmap, SurvivesAnySize) {
    // The places are empty, a single pixel, and narrower than the 4 pixel picture but much taller.
    // For the empty one any painted pixel counts as outside.
    for (const RECT place : {RECT{10, 10, 10, 10}, RECT{10, 10, 11, 11}, RECT{10, 10, 12, 50}}) {
        // Mode 3 is not part of the loop, because it would resize the window to the picture, past
        // these places.
        for (int mode = 0; mode <= 2; ++mode) {
            for (const char* transparent : {"UseTransparentBitmap = True", "UseTransparentBitmap = False"}) {
                host::Form* form =
                    Open({"DisplayMode = " + std::to_string(mode), transparent, "XMargin = -3"},
                         host::Mode::Run, place);
                EXPECT_EQ(PaintedOutside(form, place), 0) << mode << transparent;
                Finish();
            }
        }
    }
}

} // namespace

namespace {

// An 8-bit .bmp of the rows with a colour table of the letters used, `gap` bytes between the table and
// the pixels, and `offset` as the file header's bfOffBits (where the pixels start, or 0).
std::string PalettedBitmap(const Rows& rows, std::size_t gap, std::optional<std::uint32_t> offset = {}) {
    // Writes the low byte first, as the bitmap format wants: 70 in 4 bytes becomes 46 00 00 00 in
    // hex.
    const auto put = [](std::string& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> (8 * i) & 0xFF);
        }
    };
    // A letter's position here is its index in the colour table. For kSmall this gives "rgmB", so
    // 'r' is 0 and 'B' is 3. The table and the pixels below both depend on this order.
    std::string letters;
    for (const std::string& row : rows) {
        for (const char letter : row) {
            if (letters.find(letter) == std::string::npos) {
                letters += letter;
            }
        }
    }
    const auto width = static_cast<std::uint32_t>(rows[0].size());
    const auto height = static_cast<std::uint32_t>(rows.size());
    // Rows of a bitmap are padded to a multiple of 4 bytes: a width of 4 stays 4, and 5 becomes 8.
    const std::uint32_t stride = (width + 3) / 4 * 4;
    // File header, info header, 4 bytes for each colour, then the gap. With the 4 colours of
    // kSmall and no gap that is 14 + 40 + 16 = 70.
    const auto pixelsAt = static_cast<std::uint32_t>(14 + 40 + 4 * letters.size() + gap);
    std::string bytes = "BM";
    put(bytes, pixelsAt + stride * height, 4);
    put(bytes, 0, 4);
    // An offset of 0 given by the caller is written as 0, because value_or steps in only when
    // there is no value. That keeps "says 0" apart from "says the truth".
    put(bytes, offset.value_or(pixelsAt), 4);
    put(bytes, 40, 4);
    put(bytes, width, 4);
    // A positive height means that the bottom row comes first, which is why the rows are written
    // in reverse below.
    put(bytes, height, 4);
    put(bytes, 1, 2);
    put(bytes, 8, 2);
    put(bytes, 0, 4);       // no compression
    bytes.append(12, '\0'); // sizes
    // The number of table entries must be stated: for 8 bits a 0 would mean a full table of 256.
    put(bytes, static_cast<std::uint32_t>(letters.size()), 4);
    put(bytes, 0, 4);
    for (const char letter : letters) {
        // FromColorref yields red in the high byte and blue in the low one, so writing the low
        // byte first gives blue, green, red and a zero, the layout of a table entry.
        put(bytes, pictures::FromColorref(graphic_test::StandardPalette().at(letter)), 4);
    }
    // Read as pixels, the gap would be the last colour of the table.
    bytes.append(gap, static_cast<char>(letters.size() - 1));
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        for (const char letter : *row) {
            bytes += static_cast<char>(letters.find(letter));
        }
        bytes.append(stride - width, '\0');
    }
    return bytes;
}

// A bitmap of 16 or 32 bits a pixel, each pixel's channels where the masks say; the masks of bit fields
// follow a plain header or lie inside a later one.
struct PackedPixels {
    int bits;
    std::uint32_t compression; // 0 plain, 3 bit fields
    // 40 is the plain header, with the masks after it. The larger ones, 108 and 124, hold the
    // masks inside, at the same distance from the start.
    std::uint32_t headerSize;
    // In the order red, green, blue.
    std::uint32_t masks[3];
};

std::string MaskedBitmap(const Rows& rows, const PackedPixels& kind) {
    const auto put = [](std::string& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> (8 * i) & 0xFF);
        }
    };
    // Scales a channel of 0 to 255 to the width of its mask and moves it into place. With mask
    // 0x07E0 the shift is 5 and the largest value 63, so 255 becomes 63 << 5 = 0x07E0, and 128
    // becomes 31 << 5 = 0x03E0.
    const auto channel = [](std::uint32_t value, std::uint32_t mask) -> std::uint32_t {
        // A mask of 0 has no lowest bit: countr_zero would give 32, and shifting a 32-bit value by
        // that is undefined. One of the refused pictures has such a mask.
        if (mask == 0) {
            return 0;
        }
        const int shift = std::countr_zero(mask);
        return value * (mask >> shift) / 0xFF << shift;
    };
    const bool fieldsAfter = kind.compression == 3 && kind.headerSize == 40;
    const auto width = static_cast<std::uint32_t>(rows[0].size());
    const auto height = static_cast<std::uint32_t>(rows.size());
    // For a width of 4 this is 8 bytes at 16 bits and 16 bytes at 32 bits. Three pixels of 16 bits
    // take 6 bytes, padded to 8.
    const std::uint32_t stride = (width * static_cast<std::uint32_t>(kind.bits) / 8 + 3) / 4 * 4;
    // The three masks add 12 bytes only when they follow the header: fields with a 40 byte header
    // start their pixels at 66, with a 108 byte header at 122.
    const std::uint32_t pixelsAt = 14 + kind.headerSize + (fieldsAfter ? 12 : 0);
    std::string bytes = "BM";
    put(bytes, pixelsAt + stride * height, 4);
    put(bytes, 0, 4);
    put(bytes, pixelsAt, 4);
    put(bytes, kind.headerSize, 4);
    put(bytes, width, 4);
    put(bytes, height, 4);
    put(bytes, 1, 2);
    put(bytes, static_cast<std::uint32_t>(kind.bits), 2);
    put(bytes, kind.compression, 4);
    // The six fields from the header size to the compression take 20 bytes, and these 20 complete
    // the first 40. The masks therefore start at byte 54, whichever header it is.
    bytes.append(20, '\0'); // sizes and colour counts
    if (kind.compression == 3) {
        for (const std::uint32_t mask : kind.masks) {
            put(bytes, mask, 4);
        }
    }
    // Fills the rest of a larger header with zeros: 122 - 66 = 56 bytes for 108. With a header of
    // 40 nothing is missing and the count is 0.
    bytes.append(14 + kind.headerSize + (fieldsAfter ? 12 : 0) - bytes.size(), '\0');
    // The height is positive, so the bottom row goes first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::string line;
        for (const char letter : *row) {
            const std::uint32_t rgb = pictures::FromColorref(graphic_test::StandardPalette().at(letter));
            // The channels are put together into one number and only its low 2 or 4 bytes are
            // written, so mask bits above a 16-bit pixel are cut off here.
            put(line,
                channel(rgb >> 16 & 0xFF, kind.masks[0]) | channel(rgb >> 8 & 0xFF, kind.masks[1]) |
                    channel(rgb & 0xFF, kind.masks[2]),
                kind.bits / 8);
        }
        line.resize(stride, '\0');
        bytes += line;
    }
    return bytes;
}

} // namespace

// One picture is packed in six ways and must come out the same each time. Reading 5-6-5 as 5-5-5,
// swapping red and blue or looking for the masks in the wrong place would change the colours or
// shift the pixels.
TEST_F(Bitmap, DrawsBitmapsOfSixteenAndThirtyTwoBitsByTheirMasks) {
    const struct {
        const char* name;
        PackedPixels kind;
    } cases[] = {
        {"16 bits, 5-5-5", {16, 0, 40, {0x7C00, 0x03E0, 0x001F}}},
        {"16 bits, fields 5-6-5", {16, 3, 40, {0xF800, 0x07E0, 0x001F}}},
        {"16 bits, fields 5-6-5 in a later header", {16, 3, 108, {0xF800, 0x07E0, 0x001F}}},
        {"32 bits", {32, 0, 40, {0xFF0000, 0x00FF00, 0x0000FF}}},
        {"32 bits, fields the other way round", {32, 3, 40, {0x000000FF, 0x0000FF00, 0x00FF0000}}},
        {"32 bits, fields in a later header", {32, 3, 124, {0xFF000000, 0x00FF0000, 0x0000FF00}}},
    };
    for (const auto& c : cases) {
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the form loads it.
        std::ofstream(File("packed.bmp"), std::ios::binary) << MaskedBitmap(kSmall, c.kind);
        // Normal mode at margin 0 and full size copies pixel for pixel, with no stretching or
        // centring that could hide a wrong colour.
        host::Form* form = OpenForm(host::Mode::Run, "ZORNITH", "QyBitmap", kPlace,
                                    {"Picture = \"packed.bmp\"", "BackColor = 1", "DisplayMode = 1",
                                     "XMargin = 0", "YMargin = 0", "PictureWidth = 4", "PictureHeight = 3"});
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_EQ(Client(form), (Rows{"rrggwwwwww", "rmmgwwwwww", "BBBBwwwwww", "wwwwwwwwww", "wwwwwwwwww",
                                      "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww"}))
            << c.name << Show(Client(form));
        Finish();
    }
}

// Bit fields that are no run of bits, or that reach past the pixel, describe no colours; a JPEG or PNG
// inside a bitmap or an icon is well made, but not read, and said so.
TEST_F(Bitmap, RefusesPicturesItCannotDrawSayingWhy) {
    std::string jpeg = MaskedBitmap(kSmall, {32, 0, 40, {0xFF0000, 0x00FF00, 0x0000FF}});
    // The compression field is 16 bytes into the info header, which follows the 14 byte file
    // header. It held 0, so changing the low byte is enough to make it 4.
    jpeg[14 + 16] = 4; // the compression: a JPEG image
    std::string pngIcon = pictures::Icon(4, 4, [](int, int) { return 0u; });
    // An icon starts with a 6 byte header and one 16 byte entry for its image, so the image begins
    // at 22. Its first 8 bytes are replaced by the PNG signature, and the length stays the same.
    pngIcon.replace(6 + 16, 8, "\x89PNG\r\n\x1A\n"); // the image, past the directory
    // The three masks fail in different ways: 0xF5 has holes between its bits, 0x1F0000 lies above
    // the 16 bits of the pixel, and 0 has no bits at all.
    const std::pair<std::string, std::string> cases[] = {
        {MaskedBitmap(kSmall, {16, 3, 40, {0xF000, 0x0F00, 0x00F5}}), "a malformed bitmap"},
        {MaskedBitmap(kSmall, {16, 3, 40, {0x1F0000, 0x07E0, 0x001F}}), "a malformed bitmap"},
        {MaskedBitmap(kSmall, {16, 3, 40, {0, 0x07E0, 0x001F}}), "a malformed bitmap"},
        {jpeg, "a bitmap that holds a JPEG or PNG image, which is not read"},
        {pngIcon, "an icon whose image is a PNG, which is not read"},
    };
    for (const auto& [bytes, message] : cases) {
        // The icon is stored under a .bmp name too, and the message still speaks of an icon, so
        // the kind is told from the bytes and not from the name.
        std::ofstream(File("picture.bmp"), std::ios::binary) << bytes;
        Start(host::Mode::Run, "ZORNITH");
        const std::filesystem::path file =
            File("board.frm", form_text::Form("Board", 40, 40,
                                              form_text::Control("QyBitmap", "Pic", kPlace,
                                                                 "      Picture = \"picture.bmp\"\n")));
        host::Failure failure;
        // The host is asked directly because the failure is the result under test: no form, and a
        // message that names the file and the reason.
        EXPECT_EQ(host_->OpenForm(file, &failure), nullptr) << message;
        // Only the end is compared, which leaves room for whatever comes before the file name.
        EXPECT_THAT(failure.Message(), ::testing::EndsWith("picture.bmp: " + message));
    }
}

TEST_F(Bitmap, DrawsThePixelsFromWhereTheFileHeaderSaysTheyStart) {
    // An empty offset writes the true start, so a gap of 6 puts the pixels at 76 and one of 17 at
    // the odd address 87. In the last case the header says 0 and the pixels follow the table, so
    // the reader has to work out the start itself.
    const struct {
        const char* name;
        std::size_t gap;
        std::optional<std::uint32_t> offset;
    } cases[] = {{"right after the table", 0, {}},
                 {"after a gap of 6 bytes", 6, {}},
                 {"after a gap of 17 bytes", 17, {}},
                 {"an offset of 0", 0, 0}};
    for (const auto& c : cases) {
        std::ofstream(File("paletted.bmp"), std::ios::binary) << PalettedBitmap(kSmall, c.gap, c.offset);
        host::Form* form = OpenForm(host::Mode::Run, "ZORNITH", "QyBitmap", kPlace,
                                    {"Picture = \"paletted.bmp\"", "BackColor = 1", "DisplayMode = 1",
                                     "XMargin = 0", "YMargin = 0", "PictureWidth = 4", "PictureHeight = 3"});
        ASSERT_NE(form, nullptr) << c.name;
        // If the gap were read as pixels, the first ones would come out as 'B', the last colour of
        // the table, and the rows would shift.
        EXPECT_EQ(Client(form), (Rows{"rrggwwwwww", "rmmgwwwwww", "BBBBwwwwww", "wwwwwwwwww", "wwwwwwwwww",
                                      "wwwwwwwwww", "wwwwwwwwww", "wwwwwwwwww"}))
            << c.name << Show(Client(form));
        Finish();
    }
}
