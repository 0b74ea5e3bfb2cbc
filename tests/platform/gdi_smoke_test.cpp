/*
 * Creates one memory DC and expects its deletion to succeed.
 */
#include "platform/gdi.h"

#include <gtest/gtest.h>

TEST(GdiSmoke, Builds) {
    const HDC dc = CreateCompatibleDC({});
    EXPECT_TRUE(DeleteDC(dc));
}
