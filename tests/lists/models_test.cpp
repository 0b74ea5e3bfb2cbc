// The three models as the host reads them: the places of the properties that the controls act on by
// position, and the flags that decide when values arrive.
#include "list_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::IsSupersetOf;

class Models : public ListFixture {};

// Loads each library into a host started for it in design mode and compares the lines that
// Describe() gives. IsSupersetOf wants the listed lines in whatever order and lets further lines
// pass, so an unlisted property may change unnoticed, while a listed line must match to the last
// character.
TEST_F(Models, PlaceEachPropertyWhereTheControlLooksForIt) {
    struct Case {
        const char* library;
        std::vector<std::string> lines;
    };
    // The number after "property" is the position, and it differs between the libraries:
    // ItemHeight is 11, 9 and 27 in turn. The default-property line uses the same numbers, so 28
    // in LOTHRIM is the entry for Caption. A property added ahead of these would shift the
    // positions and fail the case.
    const Case cases[] = {
        {"LOTHRIM",
         {"class QyList", "parent-class \"LISTBOX\"", "class-style 0x2088", "window-style 0x56a000e0",
          "default-property 28", "value-property 13",
          "property 11 ItemHeight type=2 flags=0x12600 offset=14 default=0",
          "property 12 UseHorzScrollBar type=4 flags=0x212600 offset=10 default=0",
          "property 21 Sort type=4 flags=0x212600 offset=2 default=0", "property 28 Caption standard",
          "property 32 ForeColor standard", "property 34 TabStop standard",
          "property 38 Bitmap01 type=12 flags=0x12600 offset=45 default=0",
          "property 70 ModeTest type=4 flags=0x12e00 offset=43 default=0",
          "property 74 ParentNotify type=4 flags=0x212600 offset=12 default=0",
          "property 79 SetSel type=3 flags=0x400 offset=0 default=0",
          "event 2 SelChange profile=\"ID as integer\""}},
        {"LOTHRIM2",
         {"class QyTabList", "class-style 0x88", "default-property 26", "value-property 11",
          "property 9 ItemHeight type=2 flags=0x12600 offset=19 default=0", "property 26 Caption standard",
          "property 30 ForeColor standard", "property 68 ModeTest type=4 flags=0x12e00 offset=48 default=0",
          "property 78 TabList type=2 flags=0xd00 offset=0 default=0",
          "property 82 SysRefresh type=2 flags=0x2000c00 offset=0 default=0",
          "property 83 WinfileDDrop type=4 flags=0x212200 offset=132 default=0",
          "property 84 DroppedFilename type=1 flags=0x5900 offset=0 default=0",
          "event 12 FileDropped profile=\"Files as Integer, ItemIndex as Long\""}},
        {"TRESOLA",
         {"class QyCombo", "parent-class \"ComboBox\"", "window-style 0x40200323", "default-property 11",
          "value-property 38", "property 11 Caption standard",
          "property 27 ItemHeight type=2 flags=0x12200 offset=2 default=0",
          "property 29 StaticHeight type=2 flags=0x212600 offset=0 default=0",
          "property 30 InitialValue type=3 flags=0x212600 offset=37 default=0",
          "property 32 OutValue type=1 flags=0x4800 offset=0 default=0",
          "property 42 TestMode type=4 flags=0x12600 offset=33 default=0",
          "property 47 Bitmap01 type=12 flags=0x12600 offset=43 default=0",
          "event 3 SelChange profile=\"ID as integer, Buffer as String\""}},
    };
    for (const Case& c : cases) {
        host::Failure failure;
        // The failure is declared anew in each pass, so the message below belongs to this library
        // alone.
        const host::Library* library = Start(host::Mode::Design, c.library).Load(c.library, &failure);
        // A library that does not load ends the whole test, since the next line reads through the
        // pointer. A missing line is merely reported, and the loop goes on to the next library.
        ASSERT_NE(library, nullptr) << failure.Message();
        EXPECT_THAT(library->Describe(), IsSupersetOf(c.lines)) << c.library;
    }
}

} // namespace
