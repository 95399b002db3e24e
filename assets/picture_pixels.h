#pragma once

#include <array>
#include <vector>

#include "core/pixels.h"

namespace novaferry {

// The built-in pictures as the frame's pixels, converted once at start from
// the build's decoding. The icon is the window's, not the playfield's: it is
// left out.
class PictureStore {
 public:
  PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  const PicturePixels& pixels() const { return views_; }

 private:
  std::array<std::vector<Pixel>, pictureTable.size()> storage_;
  PicturePixels views_{};
};

}  // namespace novaferry
