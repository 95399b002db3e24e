// Writes the window icon as the desktop's PNG icons, OUTDIR/<N>x<N>/apps/NAME.png.
// Pixel art stays sharp only at whole scales, so each size takes the largest
// whole scale that fits and centres it on a transparent square.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "assets/pictures.h"

namespace {

void writeIcon(SDL_Surface* icon, int size, const std::filesystem::path& file) {
  const int scale = size / icon->w;
  novaferry::Surface out(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) {
    throw std::runtime_error(SDL_GetError());
  }
  SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(icon, SDL_BLENDMODE_NONE);
  const int side = icon->w * scale;
  SDL_Rect dst{(size - side) / 2, (size - side) / 2, side, side};
  if (SDL_BlitScaled(icon, nullptr, out.get(), &dst) != 0) {
    throw std::runtime_error(SDL_GetError());
  }
  std::filesystem::create_directories(file.parent_path());
  if (IMG_SavePNG(out.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: novaferry-icon-png OUTDIR NAME\n");
    return 2;
  }
  try {
    const novaferry::Surface icon = novaferry::loadPicture(novaferry::Picture::icon);
    for (const int size : {32, 48, 64, 128}) {
      const std::string dir = std::to_string(size) + "x" + std::to_string(size);
      writeIcon(icon.get(), size,
                std::filesystem::path(argv[1]) / dir / "apps" / (std::string(argv[2]) + ".png"));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "novaferry-icon-png: %s\n", e.what());
    return 1;
  }
  return 0;
}
