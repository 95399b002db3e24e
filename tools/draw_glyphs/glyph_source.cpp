/*
 * Writes the drawn faces out as a C++ source file. For each face it writes one coverage array per
 * inked glyph, then a Glyph table that names those arrays; last comes a table of all faces, which
 * carriedGlyphs returns. Faces and glyphs keep the order they are given in, and the generated
 * names are built from those positions.
 */
#include "tools/draw_glyphs/glyph_source.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace novaferry {
namespace {

std::string styleName(const FaceStyle& style) {
  return std::to_string(style.points) + " points" + (style.bold ? ", bold" : "") +
         (style.italic ? ", italic" : "");
}

std::string hex(unsigned value, int digits) {
  char text[16];
  // %0*X pads with zeros to the given width: hex(10, 2) gives 0A. The 16-byte buffer has room for
  // any unsigned value.
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

void writeGlyphSource(const std::string& path, const std::vector<DrawnFace>& faces) {
  std::ostringstream out;
  out << "// The glyphs the game prints, drawn from VL Gothic (fonts-vlgothic) by\n"
         "// tools/draw_glyphs: `cmake --build <build> --target redraw-glyphs` draws them\n"
         "// again. Not to be edited by hand.\n"
         "// clang-format off\n"
         "#include \"assets/carried_glyphs.h\"\n\n"
         "#include <cstdint>\n\n"
         "namespace novaferry {\n"
         "namespace {\n";
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const DrawnFace& face = faces[f];
    out << "\n// " << styleName(face.style) << "\n";
    for (std::size_t g = 0; g < face.glyphs.size(); ++g) {
      const DrawnGlyph& glyph = face.glyphs[g];
      // A blank glyph gets no array, and its table entry below writes nullptr instead of a name.
      if (glyph.coverage.empty()) {
        continue;
      }
      // The name is built from the face and glyph positions, such as face0Glyph3, and the table
      // entry below builds the same name the same way.
      out << "constexpr std::uint8_t face" << f << "Glyph" << g << "[] = {";
      for (std::size_t i = 0; i < glyph.coverage.size(); ++i) {
        // A new indented line starts every sixteen bytes.
        out << (i % 16 == 0 ? "\n    " : " ") << "0x" << hex(glyph.coverage[i], 2) << ",";
      }
      out << "\n};\n";
    }
    out << "constexpr Glyph face" << f << "[] = {\n";
    for (std::size_t g = 0; g < face.glyphs.size(); ++g) {
      const Glyph& m = face.glyphs[g].metrics;
      // The values form a brace initializer for Glyph, so their order must follow Glyph's member
      // order.
      out << "    {U'\\x" << hex(static_cast<unsigned>(m.code), 4) << "', " << m.left << ", "
          << m.top << ", " << m.width << ", " << m.height << ", " << m.bearing << ", " << m.right
          << ", " << m.rise << ", " << m.drop << ", " << m.advance << ", "
          << (face.glyphs[g].coverage.empty()
                  ? std::string("nullptr")
                  : "face" + std::to_string(f) + "Glyph" + std::to_string(g))
          << "},\n";
    }
    out << "};\n";
  }
  out << "\nconstexpr GlyphFace faces[] = {\n";
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const FaceStyle& s = faces[f].style;
    out << "    {{" << s.points << ", " << (s.bold ? "true" : "false") << ", "
        << (s.italic ? "true" : "false") << "}, " << faces[f].lineHeight << ", " << faces[f].ascent
        << ", face" << f << "},\n";
  }
  out << "};\n\n"
         "}  // namespace\n\n"
         "GlyphTable carriedGlyphs() {\n"
         "  return faces;\n"
         "}\n\n"
         "}  // namespace novaferry\n"
         "// clang-format on\n";
  std::ofstream file(path, std::ios::binary);
  file << out.str();
  // Flushing makes a failed write show up in the stream state before it is tested.
  if (!file.flush()) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace novaferry
