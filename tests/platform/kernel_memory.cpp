/*
 * Exercises global memory blocks through their handles: allocation, nested locks, release, stale
 * handles and size limits. A block is reached by locking its handle, and the locks must be undone
 * before it can be freed. The fixture checks the census afterwards, so a test must free its blocks
 * and take the misuses it provokes.
 */
#include "platform/census.h"
#include "platform/kernel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using ::testing::IsEmpty;

class GlobalMemory : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_THAT(LiveObjects(), IsEmpty());
        EXPECT_THAT(TakeMisuses(), IsEmpty());
    }
};

TEST_F(GlobalMemory, ZeroInitialisedBlockKeepsItsBytesAcrossLocks) {
    const HGLOBAL block = GlobalAlloc(GHND, 100);
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalSize(block), 100u);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(bytes[i], 0) << i;
    }
    lstrcpyn(bytes, "kept", 100);
    EXPECT_THAT(LiveObjects(), ::testing::Contains("global lock: 1 alive"));
    // The answer tells whether the block is still locked, so false is the normal result of the
    // last unlock.
    EXPECT_FALSE(GlobalUnlock(block));

    // Unlocked, a moveable block may move; its contents stay.
    auto* again = static_cast<char*>(GlobalLock(block));
    EXPECT_STREQ(again, "kept");
    GlobalUnlock(block);
    // GlobalFree returns a null handle on success and the handle itself on failure.
    EXPECT_FALSE(GlobalFree(block));
}

TEST_F(GlobalMemory, LocksNestAndALockedBlockIsNotFreed) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    void* first = GlobalLock(block);
    EXPECT_EQ(GlobalLock(block), first); // a nested lock does not move it
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_THAT(TakeMisuses(), ::testing::ElementsAre("global block: freed while locked"));
    // Two locks were taken and the refused free removed neither, so one remains after this unlock.
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalFree(block));
}

TEST_F(GlobalMemory, StaleHandlesFailCleanlyAndAreReported) {
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, 4);
    EXPECT_FALSE(GlobalFree(block));
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GlobalFree(block), block);
    // Of the calls on the freed handle, the second free alone is recorded. Locking, measuring and
    // unlocking just fail.
    EXPECT_THAT(TakeMisuses(), ::testing::ElementsAre("global block: released twice"));
    EXPECT_FALSE(GlobalFree(HGLOBAL{}));
}

TEST_F(GlobalMemory, UnlockingAnUnlockedBlockIsAMisuse) {
    const HGLOBAL block = GlobalAlloc(GHND, 4);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_THAT(TakeMisuses(), ::testing::ElementsAre("global lock: unlocked more often than locked"));
    GlobalFree(block);
}

TEST_F(GlobalMemory, RefusesBlocksLargerThanTheOriginalMachineGave) {
    EXPECT_FALSE(GlobalAlloc(GHND, 0xFFFFFFFF));
    // One byte more than the largest block accepted below.
    EXPECT_FALSE(GlobalAlloc(GHND, 0x00FF0001));
    const HGLOBAL largest = GlobalAlloc(GMEM_MOVEABLE, 0x00FF0000);
    EXPECT_TRUE(largest);
    GlobalFree(largest);
}

TEST_F(GlobalMemory, AnEmptyBlockCanBeLocked) {
    const HGLOBAL block = GlobalAlloc(GHND, 0);
    ASSERT_TRUE(block);
    // A lock returns null on failure, so even a block of no bytes needs an address.
    EXPECT_NE(GlobalLock(block), nullptr);
    GlobalUnlock(block);
    GlobalFree(block);
}

} // namespace
