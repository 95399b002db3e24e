/*
 * Builds the coverage map of one line of text in two passes that share the same pen arithmetic:
 * the first measures the box and the second paints glyphs into it. A character the face lacks
 * takes the metrics of the face's "0", is drawn as an outline frame and is counted. The buffer
 * keeps its capacity between calls.
 */
#include "core/text.h"

#include <algorithm>

#include "core/utf8.h"

namespace novaferry {
namespace {

// A stand-in for a character the face lacks: an outline as large as a digit,
// so that the fault shows instead of a blank.
struct MissingGlyph {
  int bearing = 0;
  int right = 0;
  int advance = 0;
  int top = 0;
  int height = 0;
};

MissingGlyph missingGlyphOf(const GlyphFace& face) {
  const Glyph* zero = face.find(U'0');
  if (zero == nullptr) {
    // With no "0" either, the box is half the line height wide and the full height tall: a
    // 16-pixel line gives right 8, advance 9 and height 16.
    return {0, face.lineHeight / 2, face.lineHeight / 2 + 1, 0, face.lineHeight};
  }
  return {zero->bearing, zero->right, zero->advance, zero->top, zero->height};
}

template <typename Each>
void forEachGlyph(const GlyphFace& face, std::string_view text, const Each& each) {
  // Both passes of lay go through here, so each glyph stands at the same pen in both.
  int pen = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Glyph* glyph = face.find(nextCharacter(text, at));
    each(glyph, pen);
    pen += glyph != nullptr ? glyph->advance : missingGlyphOf(face).advance;
  }
}

void drawOutline(LineCoverage& line, const MissingGlyph& shape, int x) {
  const int left = x + shape.bearing;
  const int right = x + shape.right - 1;
  // The frame runs one pixel wide from column bearing to right-1, and from row top to top+height-1
  // below the pen line.
  const int bottom = shape.top + shape.height - 1;
  for (int y = line.penY + shape.top; y <= line.penY + bottom; ++y) {
    for (int column = left; column <= right; ++column) {
      if (y == line.penY + shape.top || y == line.penY + bottom || column == left ||
          column == right) {
        line.coverage[static_cast<std::size_t>(y * line.width + column)] = 255;
      }
    }
  }
}

}  // namespace

const LineCoverage& LineLayout::lay(const GlyphFace& face, std::string_view text) {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = face.lineHeight;
  int pen = 0;
  forEachGlyph(face, text, [&](const Glyph* glyph, int at) {
    if (glyph == nullptr) {
      const MissingGlyph missing = missingGlyphOf(face);
      minX = std::min(minX, at + missing.bearing);
      maxX = std::max(maxX, at + missing.right);
      pen = at + missing.advance;
      return;
    }
    minX = std::min(minX, at + glyph->bearing);
    maxX = std::max(maxX, at + glyph->right);
    minY = std::min(minY, face.ascent - glyph->rise);
    maxY = std::max(maxY, face.ascent - glyph->drop);
    pen = at + glyph->advance;
  });
  // The box reaches at least to the final pen, so a trailing advance is kept. For example, a first
  // glyph with bearing -2 and a last pen of 20 give minX -2, maxX 20, width 22 and penX 2.
  maxX = std::max(maxX, pen);
  line_.width = maxX - minX;
  line_.height = maxY - minY;
  line_.penX = -minX;
  line_.penY = -minY;
  // assign keeps the vector's capacity, so a line no larger than an earlier one allocates nothing.
  line_.coverage.assign(static_cast<std::size_t>(line_.width * line_.height), 0);
  forEachGlyph(face, text, [&](const Glyph* glyph, int at) {
    const int x = line_.penX + at;
    if (glyph == nullptr) {
      ++missing_;
      drawOutline(line_, missingGlyphOf(face), x);
      return;
    }
    // Where glyphs overlap, the line covers a pixel as much as the glyph that
    // covers it most does.
    for (int row = 0; row < glyph->height; ++row) {
      const int y = line_.penY + glyph->top + row;
      if (y < 0 || y >= line_.height) {
        continue;
      }
      for (int column = 0; column < glyph->width; ++column) {
        const int lineX = x + glyph->left + column;
        if (lineX < 0 || lineX >= line_.width) {
          continue;
        }
        std::uint8_t& covered = line_.coverage[static_cast<std::size_t>(y * line_.width + lineX)];
        covered |= glyph->coverage[static_cast<std::size_t>(row * glyph->width + column)];
      }
    }
  });
  return line_;
}

}  // namespace novaferry
