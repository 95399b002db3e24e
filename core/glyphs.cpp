#include "core/glyphs.h"

#include <algorithm>

namespace novaferry {

const Glyph* GlyphFace::find(char32_t code) const {
  const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                                      [](const Glyph& g, char32_t c) { return g.code < c; });
  // Lower_bound gives the first glyph whose code is not below `code`, so the glyphs must be sorted
  // ascending by code; it is a hit only when the codes are equal.
  return found != glyphs.end() && found->code == code ? &*found : nullptr;
}

const GlyphFace* findFace(GlyphTable table, const FaceStyle& style) {
  // Every field of the style must be equal; with duplicates, the first face wins.
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&style](const GlyphFace& face) { return face.style == style; });
  return found != table.end() ? &*found : nullptr;
}

}  // namespace novaferry
