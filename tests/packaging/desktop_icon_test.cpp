#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "assets/pictures.h"

namespace novaferry {
namespace {

Uint32 rgbaAt(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  // Transparent pixels compare by transparency alone.
  return a == 0 ? 0 : (Uint32{r} << 24 | Uint32{g} << 16 | Uint32{b} << 8 | a);
}

// Each desktop icon is the window icon at a whole scale, centred, so every
// icon pixel is one of the window icon's, unblurred.
TEST(DesktopIcons, AreTheWindowIconAtWholeScales) {
  const Surface icon = loadPicture(Picture::icon);
  const struct {
    int size, scale, offset;
  } cases[] = {{32, 1, 0}, {48, 1, 8}, {64, 2, 0}, {128, 4, 0}};
  for (const auto& c : cases) {
    const std::string dim = std::to_string(c.size);
    const std::string file =
        std::string(ICON_DIR) + "/" + dim + "x" + dim + "/apps/" + APP_ID + ".png";
    const Surface png(IMG_Load(file.c_str()));
    ASSERT_TRUE(png) << file << ": " << IMG_GetError();
    ASSERT_EQ(png->w, c.size);
    ASSERT_EQ(png->h, c.size);
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        const int ix = (x - c.offset) / c.scale, iy = (y - c.offset) / c.scale;
        const bool inside = x >= c.offset && y >= c.offset && ix < icon->w && iy < icon->h;
        const Uint32 want = inside ? rgbaAt(icon.get(), ix, iy) : 0;
        ASSERT_EQ(rgbaAt(png.get(), x, y), want) << file << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace novaferry
