#include "assets/pictures.h"

#include "assets/embedded_pictures.h"

namespace novaferry {

Surface loadPicture(Picture picture) {
  const PictureInfo& p = pictureInfo(picture);
  return decodePicture(pictureBytes(picture), p.format, p.file, p.width, p.height);
}

}  // namespace novaferry
