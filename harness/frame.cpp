/*
 * Counts and stores window frames. Two frames can be compared pixel by pixel, or a rectangle
 * scanned for one colour. Frames go to and from PNG files through SDL_image, always as 32-bit
 * RGB888 surfaces, with the unused top byte dropped on reading so that values match the 0xRRGGBB
 * colours.
 */
#include "harness/frame.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace novaferry::e2e {

int differingPixels(const Frame& a, const Frame& b) {
  if (a.width != b.width || a.height != b.height) {
    // Frames of different sizes differ in every pixel of `a`: a 500 x 350 frame against one of any
    // other size gives 175000.
    return a.width * a.height;
  }
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    count += a.pixels[i] != b.pixels[i] ? 1 : 0;
  }
  return count;
}

int countColour(const Frame& frame, Rgb colour, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      count += frame.at(x, y) == colour ? 1 : 0;
    }
  }
  return count;
}

void savePng(const Frame& frame, const std::string& path) {
  // SDL wants a writable buffer and borrows it without copying, so the copy must outlive the
  // surface; declared first, it is destroyed last.
  std::vector<Rgb> pixels = frame.pixels;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), frame.width, frame.height, 32,
                                         frame.width * 4, SDL_PIXELFORMAT_RGB888),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
  }
}

Frame loadPng(const std::string& path) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(path.c_str()),
                                                                      &SDL_FreeSurface);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr,
      &SDL_FreeSurface);
  if (!surface) {
    throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
  }
  Frame frame{surface->w, surface->h, {}};
  for (int y = 0; y < frame.height; ++y) {
    // Rows are stepped by the surface's pitch, which may be more than width * 4.
    const auto* row = reinterpret_cast<const Rgb*>(
        static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < frame.width; ++x) {
      frame.pixels.push_back(row[x] & 0xFFFFFF);
    }
  }
  return frame;
}

}  // namespace novaferry::e2e
