/*
 * Turns game pictures into plain 0xRRGGBB colours and alpha values for the tests. It also lists
 * the built-in pictures with the colours each is expected to list and use.
 */
#include "tests/assets/decoded.h"

#include <stdexcept>

namespace novaferry::test {

Decoded Decoded::mirrored() const {
  Decoded out = *this;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Column x goes to width-1-x, so in a 32-wide picture x 0 lands at 31. Colour and alpha move
      // together.
      const auto to = static_cast<std::size_t>(y * width + (width - 1 - x));
      out.colours[to] = at(x, y);
      out.alphas[to] = alpha(x, y);
    }
  }
  return out;
}

Decoded decode(const Surface& picture) {
  // Converting to ARGB8888 makes each pixel one 32-bit word whatever the source format. A failed
  // conversion throws SDL's error text.
  const Surface surface(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!surface) {
    throw std::runtime_error(SDL_GetError());
  }
  Decoded d{surface->w, surface->h, {}, {}};
  for (int y = 0; y < surface->h; ++y) {
    // Rows start pitch bytes apart, which may exceed width*4, so each row is found from the byte
    // pointer.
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
      {Picture::background, gamePalette, {black, olive, silver, white}},
      {Picture::jiki1, taxi, taxi},
      {Picture::jiki2, taxi, taxi},
      {Picture::jiki3, taxi, taxi},
      {Picture::jiki4, taxi, taxi},
      {Picture::teki2, cab, cab},
      {Picture::teki3, cab, cab},
      {Picture::hito4, gamePalette, {black, white}},
      {Picture::hito5, gamePalette, {black, white}},
  };
  return all;
}

}  // namespace novaferry::test
