#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/glyphs.h"
#include "core/printed_text.h"

namespace novaferry {

struct DrawnGlyph {
  Glyph metrics;  // coverage left null
  std::vector<std::uint8_t> coverage;
};

struct DrawnFace {
  FaceStyle style;
  int lineHeight = 0;
  int ascent = 0;
  std::vector<DrawnGlyph> glyphs;  // by code, ascending
};

// Draws each face of `lines` from the font file `font` and checks the lines
// against it; throws std::runtime_error naming the first line that differs.
std::vector<DrawnFace> drawFaces(const std::string& font, const std::vector<PrintedLine>& lines);

}  // namespace novaferry
