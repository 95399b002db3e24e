#include "assets/picture_pixels.h"

#include "assets/decoded_pictures.h"

namespace novaferry {

PictureStore::PictureStore() {
  for (const PictureInfo& info : pictureTable) {
    const DecodedPicture decoded = decodedPicture(info.picture);
    if (decoded.bytesPerPixel != 1) {
      continue;
    }
    // Every picture is opaque: a transparent colour shows as itself.
    std::vector<Pixel>& pixels = storage_[static_cast<std::size_t>(info.picture)];
    pixels.reserve(decoded.pixels.size());
    for (const unsigned char index : decoded.pixels) {
      const unsigned char* rgb = decoded.palette.data() + 3 * index;
      pixels.push_back(Pixel{rgb[0]} << 16 | Pixel{rgb[1]} << 8 | rgb[2]);
    }
    views_[static_cast<std::size_t>(info.picture)] = PixelPicture{info.width, info.height, pixels};
  }
}

}  // namespace novaferry
