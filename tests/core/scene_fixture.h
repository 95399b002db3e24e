#pragma once

#include <gtest/gtest.h>

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/form1.h"
#include "harness/pixels.h"

namespace novaferry {

// The game's built-in pictures, converted once for every test.
inline const PictureStore& builtInPictures() {
  static const PictureStore store;
  return store;
}

inline Pixels pictureOf(Picture picture) {
  return pixelsOf(builtInPictures().pixels()[static_cast<std::size_t>(picture)]);
}

// A real Form1 with the built-in pictures and glyphs.
class SceneTest : public ::testing::Test {
 protected:
  // The playfield as a full repaint shows it now.
  Pixels frame() const { return pixelsOf(form.wholeFrame()); }
  // The frame once what changed has been composed into it.
  Pixels presented() {
    form.present();
    return pixelsOf(form.frame());
  }

  Form1 form{builtInPictures().pixels(), carriedGlyphs()};
};

}  // namespace novaferry
