/*
 * Builds, once, a view of each indexed built-in picture for the frame to draw from. The pixels are
 * read in place from the decoded arrays, and each palette is turned into Pixel values stored in
 * the object itself. Each view points at its own object's palettes, which is why copying is
 * deleted.
 */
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
    std::array<Pixel, 256>& palette = palettes_[static_cast<std::size_t>(info.picture)];
    for (std::size_t i = 0; i < decoded.palette.size() / 3 && i < palette.size(); ++i) {
      const unsigned char* rgb = decoded.palette.data() + 3 * i;
      // Packs a colour as 0xRRGGBB, so (255, 128, 0) gives 0xFF8000. At most 256 colours are kept.
      palette[i] = Pixel{rgb[0]} << 16 | Pixel{rgb[1]} << 8 | rgb[2];
    }
    views_[static_cast<std::size_t>(info.picture)] =
        PixelPicture{info.width, info.height, {}, decoded.pixels, palette.data()};
  }
}

}  // namespace novaferry
