#pragma once

#include <string>
#include <vector>

#include "tools/draw_glyphs/glyph_drawing.h"

namespace novaferry {

// Writes the faces as the C++ definition of `carriedGlyphs`.
void writeGlyphSource(const std::string& path, const std::vector<DrawnFace>& faces);

}  // namespace novaferry
