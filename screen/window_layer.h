#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>

#include "screen/pictures.h"

namespace novaferry {

inline constexpr int clientWidth = 500;
inline constexpr int clientHeight = 350;

// The window's own layer, behind every sprite: the background picture and the
// text printed on the window, white on an opaque black box in the window's font.
class WindowLayer {
 public:
  explicit WindowLayer(SDL_Surface* background);

  void setPen(int x, int y);
  void print(TTF_Font* font, std::string_view text);
  // The window repaints `area` from its background picture: text printed there is gone.
  void repaint(const SDL_Rect& area);

  const SDL_Surface& pixels() const { return *pixels_; }
  // Grows with every change of the pixels.
  unsigned revision() const { return revision_; }

 private:
  Surface background_;
  Surface pixels_;
  SDL_Point pen_{0, 0};
  unsigned revision_ = 0;
  // The last print; printing the same text at the same pen again changes nothing.
  SDL_Point printedAt_{-1, -1};
  std::string printed_;
};

}  // namespace novaferry
