// The window icon: a real 4-bit .ico of the empty taxi facing right, with a mask.
#include <gtest/gtest.h>

#include <map>

#include "assets/embedded_pictures.h"
#include "tests/assets/decoded.h"

namespace novaferry::test {
namespace {

const std::span<const unsigned char> iconBytes = pictureBytes(Picture::icon);

// Little-endian reads from the icon's bytes. le32 joins two le16 halves.
unsigned le16(std::size_t at) {
  return iconBytes[at] | iconBytes[at + 1] << 8;
}
unsigned le32(std::size_t at) {
  return le16(at) | le16(at + 2) << 16;
}

TEST(Icon, FileIsOne32By32FourBitIconWithTheSixteenColourTable) {
  // 6 header + 16 directory + 40 bitmap header + 64 colour table (16 x 4) + 512 pixel bytes (32
  // rows x 16 bytes at 4 bits) + 128 mask bytes (32 rows x 4) = 766 bytes.
  ASSERT_EQ(iconBytes.size(), 6u + 16 + 40 + 64 + 512 + 128);
  EXPECT_EQ(le16(0), 0u);
  EXPECT_EQ(le16(2), 1u) << "type: icon";
  EXPECT_EQ(le16(4), 1u) << "one image";
  EXPECT_EQ(iconBytes[6], 32);
  EXPECT_EQ(iconBytes[7], 32);
  EXPECT_EQ(iconBytes[8], 16) << "colour count";
  EXPECT_EQ(le16(12), 4u) << "bits per pixel in the directory";
  EXPECT_EQ(le32(18), 22u) << "image offset";
  EXPECT_EQ(le32(22), 40u) << "bitmap header size";
  EXPECT_EQ(le32(26), 32u);
  EXPECT_EQ(le32(30), 64u) << "colour rows and mask rows";
  EXPECT_EQ(le16(36), 4u) << "bits per pixel";
  EXPECT_EQ(le32(38), 0u) << "uncompressed";
  const Rgb table[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                         0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                         0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  for (std::size_t i = 0; i < 16; ++i) {
    // The table starts at 62, right after the 22 bytes of header and directory and the 40-byte
    // bitmap header.
    const std::size_t at = 62 + 4 * i;  // blue, green, red, reserved
    const Rgb entry =
        static_cast<Rgb>(iconBytes[at + 2]) << 16 | iconBytes[at + 1] << 8 | iconBytes[at];
    EXPECT_EQ(entry, table[i]) << "entry " << i;
  }
}

TEST(Icon, MaskedPixelsHoldColourZero) {
  int masked = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Pixels start at 126, right after the table, two to a byte with even x in the high nibble.
      // For example, x 5 of row y is the low nibble of byte 126 + 16y + 2.
      const std::size_t colourAt = 126 + static_cast<std::size_t>(y * 16 + x / 2);
      const int index = x % 2 ? iconBytes[colourAt] & 0x0F : iconBytes[colourAt] >> 4;
      const std::size_t maskAt = 126 + 512 + static_cast<std::size_t>(y * 4 + x / 8);
      // The mask starts 512 bytes later, 4 bytes per row, with the leftmost pixel in bit 7. For
      // example, x 9 is byte 1, bit 0x40.
      if (iconBytes[maskAt] & (0x80 >> (x % 8))) {
        ++masked;
        EXPECT_EQ(index, 0) << "bitmap row " << y << ", x " << x;
      }
    }
  }
  // The same count as the taxi picture's 211 silver background pixels.
  EXPECT_EQ(masked, 211);
}

TEST(Icon, DecodesToTheEmptyTaxiWithItsBackgroundTransparent) {
  // A taxi colour missing from this map makes at() throw, which fails the test.
  const std::map<Rgb, Rgb> mapped = {{black, 0x000000},
                                     {white, 0xFFFFFF},
                                     {lavender, 0xC0C0C0},
                                     {red, 0xFF0000},
                                     {pink, 0xFF00FF}};
  const Decoded taxi = picture(Picture::jiki1);
  const Decoded icon = decode(loadPicture(Picture::icon));
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Silver is the taxi's background, which the icon turns transparent.
      if (taxi.at(x, y) == silver) {
        EXPECT_EQ(icon.alpha(x, y), 0) << "at (" << x << ", " << y << ")";
        EXPECT_EQ(icon.at(x, y), black) << "at (" << x << ", " << y << ")";
      } else {
        EXPECT_EQ(icon.alpha(x, y), 255) << "at (" << x << ", " << y << ")";
        EXPECT_EQ(icon.at(x, y), mapped.at(taxi.at(x, y))) << "at (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace novaferry::test
