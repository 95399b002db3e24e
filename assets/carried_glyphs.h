#pragma once

#include "core/glyphs.h"

namespace novaferry {

// Every glyph the game prints, in every face it prints in, built into the
// program: no font on the player's machine changes what the game shows.
GlyphTable carriedGlyphs();

}  // namespace novaferry
