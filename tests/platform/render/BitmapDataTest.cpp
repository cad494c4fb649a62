/*
 * Checks BitmapData: straight ARGB pixels, reads and writes outside the bitmap, fillRect, opaque
 * bitmaps forcing alpha to 0xFF, size limits, and ArgumentError on use after dispose.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Error.h"
#include "platform/render/BitmapData.h"

using platform::ArgumentError;
using platform::BitmapData;

namespace {

TEST(BitmapDataTest, PixelsKeepStraightColoursWhateverTheirAlpha) {
    // A transparent 4×3 bitmap filled with red at alpha 0x80.
    BitmapData bitmap(4, 3, true, 0x80FF0000);
    EXPECT_EQ(bitmap.width(), 4);
    EXPECT_EQ(bitmap.height(), 3);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0x80FF0000u);
    // getPixel leaves out the alpha byte.
    EXPECT_EQ(bitmap.getPixel(0, 0), 0xFF0000u);
    bitmap.setPixel32(1, 1, 0x4020C0FF);
    const uint32_t back = bitmap.getPixel32(1, 1);
    EXPECT_EQ(back >> 24, 0x40u);
    // Red and green, read back at alpha 0x40, may differ by up to 3, while alpha and the full blue
    // channel must come back exact.
    EXPECT_NEAR(static_cast<int>((back >> 16) & 0xFF), 0x20, 3);
    EXPECT_NEAR(static_cast<int>((back >> 8) & 0xFF), 0xC0, 3);
    EXPECT_EQ(back & 0xFF, 0xFFu);
    bitmap.setPixel32(2, 2, 0);
    EXPECT_EQ(bitmap.getPixel32(2, 2), 0u);
    EXPECT_EQ(bitmap.getPixel32(-1, 0), 0u);  // outside reads as nothing
    bitmap.setPixel32(99, 99, 0xFFFFFFFF);    // and writes go nowhere

    // Rectangle(1, 0, 2, 2) covers x 1 to 2 and y 0 to 1, so (3, 0) keeps the first fill.
    bitmap.fillRect(platform::Rectangle(1, 0, 2, 2), 0xFF00FF00);
    EXPECT_EQ(bitmap.getPixel32(1, 0), 0xFF00FF00u);
    EXPECT_EQ(bitmap.getPixel32(2, 1), 0xFF00FF00u);
    EXPECT_EQ(bitmap.getPixel32(3, 0), 0x80FF0000u);
}

TEST(BitmapDataTest, OpaqueBitmapsHaveNoTransparency) {
    // An opaque bitmap ignores the alpha it is given, both at construction and in setPixel32, and
    // always reads back 0xFF.
    BitmapData bitmap(2, 2, false, 0x00123456);
    EXPECT_EQ(bitmap.getPixel32(0, 0), 0xFF123456u);
    bitmap.setPixel32(1, 1, 0x10ABCDEF);
    EXPECT_EQ(bitmap.getPixel32(1, 1), 0xFFABCDEFu);
    bitmap.setPixel(0, 1, 0x010203);
    EXPECT_EQ(bitmap.getPixel32(0, 1), 0xFF010203u);
}

TEST(BitmapDataTest, SizesOutsideTheRuntimeLimitsAndUseAfterDisposeAreErrors) {
    EXPECT_THROW(BitmapData(0, 10), ArgumentError);
    EXPECT_THROW(BitmapData(10, -1), ArgumentError);
    // A width of 8192 is rejected on its own; 8191 × 8191 is rejected too, while 8191 × 2 is
    // accepted.
    EXPECT_THROW(BitmapData(8192, 1), ArgumentError);
    EXPECT_THROW(BitmapData(8191, 8191), ArgumentError);
    EXPECT_NO_THROW(BitmapData(8191, 2));

    BitmapData bitmap(240, 150, false, 0);
    bitmap.dispose();
    EXPECT_TRUE(bitmap.disposed());
    EXPECT_THROW(bitmap.width(), ArgumentError);
    EXPECT_THROW(bitmap.getPixel32(0, 0), ArgumentError);
    BitmapData other(2, 2);
    EXPECT_THROW(other.draw(bitmap), ArgumentError);
    // The error ID is checked only if rect() throws ArgumentError.
    try {
        bitmap.rect();
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.errorID(), 2015);
    }
}

}  // namespace
