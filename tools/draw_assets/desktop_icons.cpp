/*
 * Produces the desktop icons. A 16-pixel taxi is drawn from a character grid. desktopIcon picks
 * the widest given taxi whose side divides the icon size and enlarges it by repeating pixels.
 * writeIconPng turns the taxi's colours into the icon's colours, and silver becomes fully
 * transparent.
 */
#include "desktop_icons.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "icon.h"
#include "palette.h"

namespace novaferry::draw {

namespace {

// The 32-pixel taxi's parts at half size: the tail fin and body pillar (L),
// the canopy (W), the ladder of rear lamps (R), the hull with its stripe (P)
// and the skid, all outlined in black (#).
constexpr std::array<std::string_view, 16> smallTaxi = {
    "..##............",  //
    "..#L#...........",  //
    "..#L#######.....",  //
    "..#L#WWWWWW##...",  //
    "###L#WWWWWWWW#..",  //
    "#R#L#WWWWWWWWW#.",  //
    "###L#WWWWWWWWWW#",  //
    "#R#L#WWWWWWWWWW#",  //
    "###L#WWWWWWWWWW#",  //
    "#R#L############",  //
    "###LLLLLLLLLLLL#",  //
    "#R#PPPPPPPPPPPP#",  //
    "################",  //
    "...#PPPPPPPPPP#.",  //
    "...############.",  //
    "................",  //
};

Rgb colourOf(char c) {
  switch (c) {
    case '#':
      return colour::black;
    case 'L':
      return colour::lavender;
    case 'W':
      return colour::white;
    case 'R':
      return colour::red;
    case 'P':
      return colour::pink;
    default:
      // Any other character, '.' included, maps to silver, which iconColour treats as transparent.
      return colour::silver;
  }
}

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

Canvas drawSmallTaxi() {
  Canvas taxi(16, 16, colour::silver);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      taxi.set(x, y, colourOf(smallTaxi[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
  }
  return taxi;
}

Canvas desktopIcon(int size, std::span<const Canvas> taxis) {
  const Canvas* drawn = nullptr;
  for (const Canvas& taxi : taxis) {
    // For size 48 with taxis 16 and 32 wide, only 16 divides, giving factor 3. For 64 both divide,
    // and the wider 32 wins with factor 2.
    if (size % taxi.width() == 0 && (!drawn || taxi.width() > drawn->width())) {
      drawn = &taxi;
    }
  }
  if (!drawn) {
    // A size that no taxi width divides, such as 20 with taxis 16 and 32 wide, leaves nothing to
    // enlarge.
    throw std::logic_error("no taxi is drawn to fit a " + std::to_string(size) + "-pixel icon");
  }
  const int factor = size / drawn->width();
  Canvas icon(size, size, colour::silver);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Integer division repeats each taxi pixel factor times in each direction: with factor 2,
      // icon pixels 0 and 1 both read taxi pixel 0.
      icon.set(x, y, drawn->at(x / factor, y / factor));
    }
  }
  return icon;
}

void writeIconPng(const Canvas& icon, const std::string& path) {
  const std::unique_ptr<SDL_Surface, SurfaceFree> surface(
      SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    throw std::runtime_error(std::string("cannot make an icon: ") + SDL_GetError());
  }
  for (int y = 0; y < icon.height(); ++y) {
    // pitch is in bytes and may exceed width * 4, so each row is found by pitch / 4 Uint32 steps
    // and not by the width.
    auto* row = static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4;
    for (int x = 0; x < icon.width(); ++x) {
      const std::optional<Rgb> c = iconColour(icon.at(x, y));
      // Transparent pixels get alpha 0 and all others alpha 255, so the PNG has no partial
      // transparency.
      row[x] = c ? SDL_MapRGBA(surface->format, c->r, c->g, c->b, 255)
                 : SDL_MapRGBA(surface->format, 0, 0, 0, 0);
    }
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
  }
}

}  // namespace novaferry::draw
