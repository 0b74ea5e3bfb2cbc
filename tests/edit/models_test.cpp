// The two models as the host registers them: class, styles, record size, and the properties whose
// positions, flags and record offsets forms and programs rely on.
#include "field_fixture.h"

#include <algorithm>

namespace {

// Loads a control library into a design-mode host and compares the lines of its description as
// exact strings, so a shifted offset, a changed flag or a renamed choice fails the test.
class Models : public FieldTest {
protected:
    // The host lives only for this call, so the lines are returned by value. A library that fails
    // to load records a failure and gives an empty list, which lets the test go on without
    // touching a null pointer.
    std::vector<std::string> Describe(const char* library) {
        host::Host host(host::Options{.mode = host::Mode::Design});
        host::Failure failure;
        const host::Library* loaded = host.Load(library, &failure);
        EXPECT_NE(loaded, nullptr) << failure.Message();
        return loaded != nullptr ? loaded->Describe() : std::vector<std::string>{};
    }
    // The whole line has to be equal, letter case included. Where the line stands in the list is
    // not checked; a property's position is pinned by the number inside its own line.
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(Models, TheValidatingEdit) {
    const std::vector<std::string> lines = Describe("KARVOTE");
    // Neighbouring literals without a comma between them join into one expected line, so the long
    // DataType entry is a single string. A comma added inside it would make two lines that are
    // never found.
    for (const char* line :
         {"class QyEdit", "parent-class \"Edit\"", "model-flags 0x23", "class-style 0x88",
          "window-style 0x6800080", "record-size 64", "default-property 40", "default-event 5",
          "value-property 40", "property 19 BorderStyle standard",
          "property 21 Border3D type=4 flags=0x12200 offset=25 default=0",
          "property 24 Case type=6 flags=0x212600 offset=0 default=0 values=\"0 - None\", \"1 - UpperCase\", "
          "\"2 - Lower Case\"",
          "property 29 DataType type=6 flags=0x12200 offset=9 default=0 values=\"0 - None\", \"1 - "
          "AlphaNumeric\", "
          "\"2 - Alpha\", \"3 - Numeric\", \"4 - Signed integer\", \"5 - Unsigned integer\", \"6 - Signed "
          "long\", "
          "\"7 - Unsigned long\", \"8 - Float (real)\", \"9 - Time (HH:MM)\", \"10 - Date (MM/DD/YY)\", "
          "\"11 - Date (DD/MM/YY)\", \"12 - Date (MM/DD/YYYY)\", \"13 - Date (DD/MM/YYYY)\", \"14 - Drive "
          "(A:)\", "
          "\"15 - Filename\", \"16 - Filename with dir(s)\", \"17 - Filename with existing dir(s)\", "
          "\"18 - Existing dir(s) and filename\", \"19 - Directory with final slash\", "
          "\"20 - Existing directory with slash\", \"21 - Directory without final slash\", "
          "\"22 - Existing directory without slash\", \"23 - Directory\", \"24 - Existing directory\"",
          "property 36 IsValid type=4 flags=0x5800 offset=0 default=0", "property 40 Text standard",
          "property 49 DecimalDigits type=2 flags=0x12200 offset=40 default=0", "event 0 Change profile=\"\"",
          "event 2 Update profile=\"\"", "event 11 MouseDown standard"}) {
        EXPECT_TRUE(Has(lines, line)) << line;
    }
    // The count catches additions that the lookups above would miss. The nine header lines are all
    // listed above; 50 properties agree with the last index shown, 49, and 12 events with the last
    // one, 11.
    EXPECT_EQ(lines.size(), 9u + 50u + 12u);
}

TEST_F(Models, TheMaskedEdit) {
    const std::vector<std::string> lines = Describe("PELMORA");
    // The parent class is spelled in capitals here and as "Edit" for the other model, and the
    // comparison tells them apart.
    for (const char* line :
         {"class QyMask", "parent-class \"EDIT\"", "model-flags 0x23", "class-style 0x8b",
          "window-style 0x6800080", "record-size 63", "default-property 38",
          "property 29 MaskType type=6 flags=0x12200 offset=13 default=0 values=\"0 - None\", "
          "\"1 - Numeric\", \"2 - String\"",
          "property 43 StringMask type=1 flags=0x12600 offset=25 default=0",
          "property 46 ZeroMask type=1 flags=0x12600 offset=33 default=0",
          "property 52 FormattedResult type=1 flags=0x5c00 offset=0 default=0",
          "property 56 MaxLength type=2 flags=0x12200 offset=59 default=0", "event 1 MaxText profile=\"\""}) {
        EXPECT_TRUE(Has(lines, line)) << line;
    }
    // Seven properties more than the validating edit, with MaxLength as number 56 at the end, and
    // again 12 events.
    EXPECT_EQ(lines.size(), 9u + 57u + 12u);
}

} // namespace
