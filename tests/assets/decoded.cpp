#include "tests/assets/decoded.h"

#include <stdexcept>

#include "assets/embedded_pictures.h"

namespace novaferry::test {

Decoded Decoded::mirrored() const {
  Decoded out = *this;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto to = static_cast<std::size_t>(y * width + (width - 1 - x));
      out.colours[to] = at(x, y);
      out.alphas[to] = alpha(x, y);
    }
  }
  return out;
}

Decoded decode(const Surface& picture) {
  const Surface surface(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) {
    throw std::runtime_error(SDL_GetError());
  }
  Decoded d{surface->w, surface->h, {}, {}};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      d.colours.push_back(row[x] & 0xFFFFFF);
      d.alphas.push_back(static_cast<std::uint8_t>(row[x] >> 24));
    }
  }
  return d;
}

Decoded picture(Picture p) {
  return decode(loadPicture(p));
}

const std::vector<BuiltInPicture>& builtInPictures() {
  const std::vector<Rgb> taxi = {black, lavender, silver, red, pink, white};
  const std::vector<Rgb> cab = {black, charcoal, blue, grey, aqua, silver, magenta, white};
  static const std::vector<BuiltInPicture> all = {
      {Picture::background,
       "background",
       embedded::background,
       500,
       350,
       gamePalette,
       {black, olive, silver, white}},
      {Picture::jiki1, "jiki1", embedded::jiki1, 32, 32, taxi, taxi},
      {Picture::jiki2, "jiki2", embedded::jiki2, 32, 32, taxi, taxi},
      {Picture::jiki3, "jiki3", embedded::jiki3, 32, 32, taxi, taxi},
      {Picture::jiki4, "jiki4", embedded::jiki4, 32, 32, taxi, taxi},
      {Picture::teki2, "teki2", embedded::teki2, 32, 32, cab, cab},
      {Picture::teki3, "teki3", embedded::teki3, 32, 32, cab, cab},
      {Picture::hito4, "hito4", embedded::hito4, 8, 17, gamePalette, {black, white}},
      {Picture::hito5, "hito5", embedded::hito5, 8, 17, gamePalette, {black, white}},
  };
  return all;
}

}  // namespace novaferry::test
