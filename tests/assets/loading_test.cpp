// Decoding a built-in picture: damaged bytes end in a one-line error naming the picture.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/decode_picture.h"
#include "assets/embedded_pictures.h"

namespace novaferry {
namespace {

// Returns the runtime_error's message, or a text that fails the name check when decoding succeeds.
std::string errorOf(std::span<const unsigned char> bytes, PictureFormat format, int w, int h) {
  try {
    // Every case passes the same name, so each message must carry it.
    decodePicture(bytes, format, "jiki1.gif", w, h);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no error";
}

TEST(Loading, BrokenPicturesGiveAOneLineErrorNamingThem) {
  // 100 bytes of 0x55, fed both as a GIF and as an icon.
  const std::vector<unsigned char> garbage(100, 0x55);
  // A real picture cut to its first 12 bytes.
  const std::vector<unsigned char> truncated(pictureBytes(Picture::jiki1).begin(),
                                             pictureBytes(Picture::jiki1).begin() + 12);
  const struct {
    const char* what;
    std::string message;
  } cases[] = {
      {"empty", errorOf({}, PictureFormat::gif, 32, 32)},
      {"garbage", errorOf(garbage, PictureFormat::gif, 32, 32)},
      {"garbage icon", errorOf(garbage, PictureFormat::ico, 32, 32)},
      {"truncated", errorOf(truncated, PictureFormat::gif, 32, 32)},
      {"wrong size", errorOf(pictureBytes(Picture::jiki1), PictureFormat::gif, 32, 31)},
  };
  for (const auto& c : cases) {
    EXPECT_NE(c.message.find("picture jiki1.gif is broken"), std::string::npos)
        << c.what << ": " << c.message;
    EXPECT_EQ(c.message.find('\n'), std::string::npos) << c.what;
  }
  // cases[4] decodes a whole 32 x 32 picture against a requested 32 x 31, so its message must
  // state both sizes.
  EXPECT_NE(cases[4].message.find("32 x 32 pixels instead of 32 x 31"), std::string::npos);
}

}  // namespace
}  // namespace novaferry
