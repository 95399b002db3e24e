/*
 * Turns picture bytes held in memory into an owned SDL surface. It throws std::runtime_error
 * through broken at the first failure, with a message naming the picture. The checks run in order:
 * opening the memory stream, decoding, the pixel size, then, for an icon only, converting to
 * ARGB8888.
 */
#include "assets/decode_picture.h"

#include <SDL_image.h>

#include <stdexcept>
#include <string>

namespace novaferry {

namespace {

[[noreturn]] void broken(std::string_view name, const std::string& why) {
  throw std::runtime_error("picture " + std::string(name) + " is broken: " + why);
}

}  // namespace

Surface decodePicture(std::span<const unsigned char> bytes, PictureFormat format,
                      std::string_view name, int width, int height) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) {
    broken(name, SDL_GetError());
  }
  // Any format other than gif is decoded as an icon. The stream is closed by hand after the load
  // because neither loader here is told to close it.
  Surface decoded(format == PictureFormat::gif ? IMG_LoadGIF_RW(source) : IMG_LoadICO_RW(source));
  SDL_RWclose(source);
  if (!decoded) {
    broken(name, std::string("cannot decode it: ") + IMG_GetError());
  }
  // A picture that decodes but has the wrong size stops here, for example 32 x 32 when 16 x 16 was
  // asked for.
  if (decoded->w != width || decoded->h != height) {
    broken(name, std::to_string(decoded->w) + " x " + std::to_string(decoded->h) +
                     " pixels instead of " + std::to_string(width) + " x " +
                     std::to_string(height));
  }
  // A GIF stays as decoded, one byte a pixel; the icon's mask needs an alpha channel.
  if (format == PictureFormat::gif) {
    return decoded;
  }
  // The decoded icon is freed when decoded goes out of scope; only the converted copy is returned.
  Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) {
    broken(name, SDL_GetError());
  }
  return converted;
}

}  // namespace novaferry
