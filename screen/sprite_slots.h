#pragma once

#include <SDL.h>

#include <array>

#include "assets/decode_picture.h"
#include "rules/platform.h"

namespace novaferry {

// A picture ready to be drawn, with its size.
struct SpritePicture {
  Surface surface;
  int width = 0;
  int height = 0;
};

// An opaque picture sprite drawn at 1:1; it takes the size of its picture.
struct SpriteSlot {
  SDL_Rect area{};
  bool visible = true;
  const SpritePicture* picture = nullptr;  // none until it is given one
};

// The window's three sprite arrays, jiki(0..4), teki(0..3) and hito(0..5).
class SpriteSlots {
 public:
  // Throws std::out_of_range for an index outside its array.
  SpriteSlot& at(SpriteArray array, int index);

 private:
  std::array<SpriteSlot, 5> jiki_{};
  std::array<SpriteSlot, 4> teki_{};
  std::array<SpriteSlot, 6> hito_{};
};

}  // namespace novaferry
