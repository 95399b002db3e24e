#pragma once

#include <cstdint>
#include <span>

namespace novaferry {

// One face the game prints in: a size in points at 96 dots per inch and a style.
struct FaceStyle {
  int points = 0;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const FaceStyle&, const FaceStyle&) = default;
};

// One character of a face, drawn in advance: how much of each pixel the glyph
// covers (0 to 255), rows packed, placed relative to the pen at the top-left
// corner of the line.
struct Glyph {
  char32_t code = 0;
  std::int16_t left = 0;     // the ink's left edge, right of the pen
  std::int16_t top = 0;      // the ink's top edge, below the line's top at the pen
  std::int16_t width = 0;    // of the ink
  std::int16_t height = 0;   // of the ink
  std::int16_t bearing = 0;  // the glyph's own left edge right of the pen; may be negative
  std::int16_t right = 0;    // the glyph's own right edge right of the pen
  std::int16_t rise = 0;     // the glyph's own top edge above the baseline
  std::int16_t drop = 0;     // the glyph's own bottom edge above the baseline; below is negative
  std::int16_t advance = 0;  // where the next character's pen stands
  const std::uint8_t* coverage = nullptr;
};

struct GlyphFace {
  FaceStyle style;
  int lineHeight = 0;
  int ascent = 0;                 // from the line's top down to the baseline
  std::span<const Glyph> glyphs;  // by code, ascending

  // Null when the face lacks `code`.
  const Glyph* find(char32_t code) const;
};

using GlyphTable = std::span<const GlyphFace>;

// Null when the table has no such face.
const GlyphFace* findFace(GlyphTable table, const FaceStyle& style);

}  // namespace novaferry
