#pragma once

#include <array>

#include "core/pixels.h"

namespace novaferry {

// The built-in pictures as the frame draws them: each GIF as the build decoded
// it, an index a pixel, read in place, with its palette in the frame's
// pixels. The icon is the window's, not the playfield's: it is left out.
class PictureStore {
 public:
  PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  const PicturePixels& pixels() const { return views_; }

 private:
  std::array<std::array<Pixel, 256>, pictureTable.size()> palettes_{};
  PicturePixels views_{};
};

}  // namespace novaferry
