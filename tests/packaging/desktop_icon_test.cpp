#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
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

Surface iconOfSize(int size) {
  const std::string file = std::string(ICON_DIR) + "/novaferry-" + std::to_string(size) + ".png";
  Surface png(IMG_Load(file.c_str()));
  EXPECT_TRUE(png) << file << ": " << IMG_GetError();
  if (png) {
    EXPECT_EQ(png->w, size) << file;
    EXPECT_EQ(png->h, size) << file;
  }
  return png;
}

// From 32 pixels up, each desktop icon is the window icon at a whole scale,
// centred, so every icon pixel is one of the window icon's, unblurred.
TEST(DesktopIcons, AreTheWindowIconAtWholeScales) {
  const Surface icon = loadPicture(Picture::icon);
  for (const int scale : {1, 2, 4, 8}) {
    const int size = icon->w * scale;
    const Surface png = iconOfSize(size);
    ASSERT_TRUE(png && png->w == size && png->h == size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        ASSERT_EQ(rgbaAt(png.get(), x, y), rgbaAt(icon.get(), x / scale, y / scale))
            << size << " at " << x << "," << y;
      }
    }
  }
}

// Half the window icon's size, and one and a half times it, give no whole
// scale: those icons are taxis drawn at their size, in the window icon's
// colours, with the same transparent corners and the same colour at the same
// place of the canopy.
TEST(DesktopIcons, TheOtherSizesAreTaxisOfTheirOwnInTheWindowIconsColours) {
  const Surface icon = loadPicture(Picture::icon);
  std::set<Uint32> colours;
  for (int y = 0; y < icon->h; ++y) {
    for (int x = 0; x < icon->w; ++x) {
      colours.insert(rgbaAt(icon.get(), x, y));
    }
  }
  for (const int size : {16, 48}) {
    const Surface png = iconOfSize(size);
    ASSERT_TRUE(png && png->w == size && png->h == size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        EXPECT_TRUE(colours.contains(rgbaAt(png.get(), x, y))) << size << " at " << x << "," << y;
      }
    }
    const int last = size - 1;
    for (const SDL_Point& at : {SDL_Point{0, 0}, SDL_Point{last, 0}, SDL_Point{0, last}}) {
      EXPECT_EQ(rgbaAt(png.get(), at.x, at.y), 0u) << size << " corner " << at.x << "," << at.y;
    }
    EXPECT_EQ(rgbaAt(png.get(), 20 * size / icon->w, 12 * size / icon->w),
              rgbaAt(icon.get(), 20, 12))
        << size << ": the canopy";
  }
}

}  // namespace
}  // namespace novaferry
