#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/form1_design.h"
#include "screen/font_lookup.h"
#include "screen/sdl_handles.h"

namespace novaferry {

// The fonts of the window and the title box. Each face is opened once and
// serves every size and style it is asked for, so a font is good until the
// next call.
class FontBook {
 public:
  // Throws std::runtime_error when a face cannot be read.
  explicit FontBook(FontFaces faces);

  // Asked for on every tick, it is found without a look-up.
  TTF_Font* windowFont();
  TTF_Font* titleFont(int points, bool bold, bool italic) {
    return font(faces_.title.style(bold, italic), points);
  }

 private:
  struct OpenFace {
    FontHandle font;
    int points = 0;
  };

  OpenFace& open(const FontFile& file, int points);
  TTF_Font* font(const StyledFace& face, int points);
  static TTF_Font* sized(OpenFace& face, int points, int style);

  FontFaces faces_;
  std::map<std::pair<std::string, int>, OpenFace> open_;  // by file and face index
  OpenFace* window_ = nullptr;
};

}  // namespace novaferry
