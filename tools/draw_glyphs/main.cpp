// novaferry-draw-glyphs FONT OUTPUT: draws every character the game prints, in
// each face it prints in, from FONT with SDL2_ttf as the desktop drew text
// before it carried its own glyphs, checks that the glyphs put together give
// exactly what SDL2_ttf draws for each line the game prints, and writes them as
// C++ to OUTPUT.
#include <cstdio>
#include <exception>
#include <vector>

#include "core/printed_text.h"
#include "tools/draw_glyphs/glyph_drawing.h"
#include "tools/draw_glyphs/glyph_source.h"

int main(int argc, char** argv) {
  using namespace novaferry;
  if (argc != 3) {
    std::fprintf(stderr, "usage: novaferry-draw-glyphs FONT OUTPUT\n");
    return 2;
  }
  try {
    const std::vector<PrintedLine> lines = linesTheGamePrints();
    std::vector<DrawnFace> faces = drawFaces(argv[1], lines);
    writeGlyphSource(argv[2], faces);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "novaferry-draw-glyphs: %s\n", error.what());
    return 1;
  }
}
