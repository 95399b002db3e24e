// The bytes of the picture files: GIF89a, one plain frame, a full global colour table
// in ascending order, nothing else.
#include <gtest/gtest.h>

#include <set>

#include "tests/assets/decoded.h"

namespace novaferry::test {
namespace {

class StorageForm : public testing::TestWithParam<BuiltInPicture> {};

unsigned le16(std::span<const unsigned char> b, std::size_t at) {
  return b[at] | static_cast<unsigned>(b[at + 1]) << 8;
}

TEST_P(StorageForm, HeaderSaysGif89aWithAFull8BitGlobalTable) {
  const auto& p = GetParam();
  const auto b = p.bytes();
  ASSERT_GT(b.size(), 800u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "GIF89a");
  EXPECT_EQ(le16(b, 6), static_cast<unsigned>(p.width()));
  EXPECT_EQ(le16(b, 8), static_cast<unsigned>(p.height()));
  // Global table present, 8-bit colour resolution, not sorted, 2^(7+1) entries.
  EXPECT_EQ(b[10], 0xF7);
  EXPECT_EQ(b[11], 0) << "background colour index";
  EXPECT_EQ(b[12], 0) << "pixel aspect";
}

TEST_P(StorageForm, ColourTableListsThePictureColoursThenWhite) {
  const auto& p = GetParam();
  for (std::size_t i = 0; i < 256; ++i) {
    const std::size_t at = 13 + 3 * i;
    const Rgb entry =
        static_cast<Rgb>(p.bytes()[at]) << 16 | p.bytes()[at + 1] << 8 | p.bytes()[at + 2];
    const Rgb expected = i < p.coloursListed.size() ? p.coloursListed[i] : white;
    EXPECT_EQ(entry, expected) << "entry " << i;
  }
}

// Walks the blocks after the colour table: exactly one image descriptor at the origin,
// no local table, not interlaced, 8-bit codes, then the trailer and nothing else.
TEST_P(StorageForm, OneFrameAndNoExtensionBlocks) {
  const auto& p = GetParam();
  const auto b = p.bytes();
  std::size_t at = 13 + 3 * 256;
  ASSERT_EQ(b[at], 0x2C) << "an image descriptor must follow the table directly";
  EXPECT_EQ(le16(b, at + 1), 0u);
  EXPECT_EQ(le16(b, at + 3), 0u);
  EXPECT_EQ(le16(b, at + 5), static_cast<unsigned>(p.width()));
  EXPECT_EQ(le16(b, at + 7), static_cast<unsigned>(p.height()));
  EXPECT_EQ(b[at + 9], 0) << "no local table, not interlaced";
  EXPECT_EQ(b[at + 10], 8) << "LZW minimum code size";
  at += 11;
  while (at < b.size() && b[at] != 0) {
    at += 1 + b[at];
  }
  ASSERT_LT(at + 1, b.size());
  EXPECT_EQ(b[at + 1], 0x3B) << "the trailer must follow the frame's data";
  EXPECT_EQ(at + 2, b.size());
}

TEST_P(StorageForm, DecodesOpaqueAtItsSizeWithItsColours) {
  const auto& p = GetParam();
  const Decoded d = picture(p.picture);
  EXPECT_EQ(d.width, p.width());
  EXPECT_EQ(d.height, p.height());
  std::set<Rgb> used(d.colours.begin(), d.colours.end());
  EXPECT_EQ(used, std::set<Rgb>(p.coloursUsed.begin(), p.coloursUsed.end()));
  for (Rgb c : used) {
    EXPECT_NE(std::find(gamePalette.begin(), gamePalette.end(), c), gamePalette.end())
        << std::hex << c << " is not a colour of the game";
  }
  EXPECT_EQ(std::count(d.alphas.begin(), d.alphas.end(), 255), p.width() * p.height())
      << "no picture has a transparent colour";
}

INSTANTIATE_TEST_SUITE_P(Pictures, StorageForm, testing::ValuesIn(builtInPictures()),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace novaferry::test
