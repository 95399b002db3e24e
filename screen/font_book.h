#pragma once

#include <map>
#include <tuple>

#include "screen/font_lookup.h"
#include "screen/sdl_handles.h"

namespace novaferry {

// Sizes are in points at 96 dots per inch.
inline constexpr int windowFontPoints = 9;

// The opened fonts of the window and the title box, each opened once.
class FontBook {
 public:
  explicit FontBook(FontFaces faces);

  TTF_Font* windowFont() const { return window_.get(); }
  TTF_Font* titleFont(int points, bool bold, bool italic);

 private:
  FontFaces faces_;
  FontHandle window_;
  std::map<std::tuple<int, bool, bool>, FontHandle> title_;
};

}  // namespace novaferry
