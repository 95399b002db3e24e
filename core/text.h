#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/glyphs.h"

namespace novaferry {

// A line of text put together from its glyphs: how much of each pixel of the
// line's box the text covers. The box reaches from the pen, or from the left
// edge of a first glyph that leans out before it, to the last glyph's right
// edge, and from the line's top, or from the top of a glyph that reaches above
// it, down to the line's bottom or the lowest glyph's bottom edge.
struct LineCoverage {
  int width = 0;
  int height = 0;
  int penX = 0;  // where the pen stands in the box
  int penY = 0;
  std::vector<std::uint8_t> coverage;
};

// Lays out lines of text from glyphs drawn in advance. It keeps the room of the
// largest line so far, so that printing the same line again allocates nothing.
class LineLayout {
 public:
  // The line of `text` (UTF-8) in `face`. A character the face lacks shows as
  // an empty box the size of the face's "0", and is counted in `missing()`.
  const LineCoverage& lay(const GlyphFace& face, std::string_view text);

  // How many characters were printed that their face lacks, since the start.
  int missing() const { return missing_; }

 private:
  LineCoverage line_;
  int missing_ = 0;
};

}  // namespace novaferry
