#include "assets/pictures.h"

#include <array>
#include <stdexcept>
#include <string>

#include "assets/decoded_pictures.h"

namespace novaferry {

Surface loadPicture(Picture picture) {
  const PictureInfo& info = pictureInfo(picture);
  const DecodedPicture decoded = decodedPicture(picture);
  const bool indexed = decoded.bytesPerPixel == 1;
  // SDL takes the pixels without copying them; it only ever reads a picture
  // it draws from.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<unsigned char*>(decoded.pixels.data()), info.width, info.height,
      decoded.bytesPerPixel * 8, info.width * decoded.bytesPerPixel,
      indexed ? SDL_PIXELFORMAT_INDEX8 : SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    throw std::runtime_error("cannot make the picture " + std::string(info.file) + ": " +
                             SDL_GetError());
  }
  if (indexed) {
    std::array<SDL_Color, 256> colours{};
    const int count = static_cast<int>(decoded.palette.size() / 3);
    for (int i = 0; i < count; ++i) {
      const unsigned char* rgb = decoded.palette.data() + 3 * i;
      colours[static_cast<std::size_t>(i)] = SDL_Color{rgb[0], rgb[1], rgb[2], SDL_ALPHA_OPAQUE};
    }
    // As many colours as the file has, like the decoder made it.
    surface->format->palette->ncolors = count;
    SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, count);
    if (decoded.colourKey >= 0) {
      SDL_SetColorKey(surface.get(), SDL_TRUE, static_cast<Uint32>(decoded.colourKey));
    }
  }
  return surface;
}

}  // namespace novaferry
