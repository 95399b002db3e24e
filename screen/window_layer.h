#pragma once

#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>

#include "assets/pictures.h"
#include "core/form1_design.h"
#include "screen/canvas.h"

namespace novaferry {

// The window's own layer, behind every sprite: the background picture and the
// text printed on the window, white on an opaque black box in the window's font.
class WindowLayer {
 public:
  explicit WindowLayer(Surface background);

  void setPen(int x, int y);
  // Returns the part of the layer that changed: none when the same text is
  // printed at the same pen again.
  SDL_Rect print(TTF_Font* font, std::string_view text);
  // The window repaints `area` from its background picture: text printed there is gone.
  void repaint(const SDL_Rect& area);
  // Draws `area` of the layer into `picture`, at the same place.
  void drawOnto(SDL_Surface* picture, const SDL_Rect& area) const;

 private:
  void makeRoomFor(const SDL_Rect& area);

  Surface background_;
  // What was printed, on a copy of the background just large enough for it:
  // the text is small, the window large. None while nothing shows.
  std::optional<Canvas> printedText_;
  SDL_Rect printedArea_{};
  SDL_Point pen_{0, 0};
  SDL_Point printedAt_{-1, -1};
  std::string printed_;
};

}  // namespace novaferry
