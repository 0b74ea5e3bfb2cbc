/*
 * Registers a built-in library of two functions and checks how it is loaded, searched, counted and
 * refused. Lookups are checked by comparing addresses, without calling the functions. The
 * registration outlives a single test, so the fixture makes the library available again after each
 * one and expects no load or misuse to be left over.
 */
#include "platform/census.h"
#include "platform/internal/library.h"
#include "platform/kernel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using ::testing::IsEmpty;

int calls = 0;
void First() {
    ++calls;
}
void Second() {
    calls += 10;
}

const std::array<LibraryEntry, 2> kEntries{{{3, "First", &First}, {7, "Second", &Second}}};
// This runs while globals are initialised, before any test. The result is kept so that a test can
// assert it.
const bool added = AddBuiltinLibrary("TESTLIB.DLL", kEntries);

class Libraries : public ::testing::Test {
protected:
    void TearDown() override {
        SetBuiltinLibraryAvailable("TESTLIB.DLL", true);
        EXPECT_THAT(LiveObjects(), IsEmpty());
        EXPECT_THAT(TakeMisuses(), IsEmpty());
    }
};

TEST_F(Libraries, LoadsByAnyFormOfItsNameAndBindsByNameOrOrdinal) {
    ASSERT_TRUE(added);
    EXPECT_FALSE(AddBuiltinLibrary("testlib", kEntries)); // one name, one library
    for (const char* name : {"TESTLIB.DLL", "testlib", "C:\\WINDOWS\\SYSTEM\\TestLib.dll"}) {
        SCOPED_TRACE(name);
        const HINSTANCE library = LoadLibrary(name);
        // Values below 32 are error codes, not handles.
        ASSERT_GE(library.value, 32);
        // MAKEINTRESOURCE carries an ordinal in the name pointer; 3 and 7 are the ordinals that
        // exist here.
        EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(3)), &First);
        EXPECT_EQ(GetProcAddress(library, "second"), &Second);
        EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCE(4)), nullptr);
        EXPECT_EQ(GetProcAddress(library, "Third"), nullptr);
        EXPECT_THAT(LiveObjects(), ::testing::Contains("library load: 1 alive"));
        FreeLibrary(library);
    }
}

TEST_F(Libraries, CountsLoadsUntilTheLastFree) {
    const HINSTANCE a = LoadLibrary("TESTLIB.DLL");
    const HINSTANCE b = LoadLibrary("TESTLIB.DLL");
    EXPECT_EQ(a, b);
    FreeLibrary(a);
    EXPECT_NE(GetProcAddress(b, "First"), nullptr);
    FreeLibrary(b);
    // Two loads need two frees; after the second the handle finds nothing, and a third is a
    // misuse.
    EXPECT_EQ(GetProcAddress(b, "First"), nullptr);
    FreeLibrary(b);
    EXPECT_THAT(TakeMisuses(), ::testing::ElementsAre("library load: freed a library that is not loaded"));
}

TEST_F(Libraries, AnAbsentOrUnknownLibraryFailsBelow32) {
    SetBuiltinLibraryAvailable("TESTLIB.DLL", false);
    EXPECT_LT(LoadLibrary("TESTLIB.DLL").value, 32);
    EXPECT_LT(LoadLibrary("NOSUCH.DLL").value, 32);
    EXPECT_EQ(GetProcAddress(LoadLibrary("NOSUCH.DLL"), "First"), nullptr);
}

} // namespace
