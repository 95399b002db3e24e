/*
 * Maps each Picture to its embedded GIF bytes, a file name and an expected size, and decodes it on
 * request; the icon is decoded the same way from embedded ICO data.
 */
#include "screen/pictures.h"

#include <span>
#include <stdexcept>

#include "assets/decode_picture.h"
#include "assets/embedded_pictures.h"

namespace novaferry {

namespace {

struct BuiltIn {
  std::span<const unsigned char> bytes;
  const char* name;
  int width;
  int height;
};

// Every enumerator has a case, so only a value cast from outside the enum's list reaches the
// throw.
BuiltIn builtIn(Picture picture) {
  switch (picture) {
    case Picture::background:
      return {embedded::background, "background.gif", 500, 350};
    case Picture::jiki1:
      return {embedded::jiki1, "jiki1.gif", 32, 32};
    case Picture::jiki2:
      return {embedded::jiki2, "jiki2.gif", 32, 32};
    case Picture::jiki3:
      return {embedded::jiki3, "jiki3.gif", 32, 32};
    case Picture::jiki4:
      return {embedded::jiki4, "jiki4.gif", 32, 32};
    case Picture::teki2:
      return {embedded::teki2, "teki2.gif", 32, 32};
    case Picture::teki3:
      return {embedded::teki3, "teki3.gif", 32, 32};
    case Picture::hito4:
      return {embedded::hito4, "hito4.gif", 8, 17};
    case Picture::hito5:
      return {embedded::hito5, "hito5.gif", 8, 17};
  }
  throw std::invalid_argument("no such picture");
}

}  // namespace

Surface loadPicture(Picture picture) {
  const BuiltIn p = builtIn(picture);
  // The background is decoded at 500 x 350, the jiki and teki pictures at 32 x 32, the hito
  // pictures at 8 x 17.
  return decodePicture(p.bytes, PictureFormat::gif, p.name, p.width, p.height);
}

Surface loadIcon() {
  return decodePicture(embedded::icon, PictureFormat::ico, "novaferry.ico", 32, 32);
}

}  // namespace novaferry
