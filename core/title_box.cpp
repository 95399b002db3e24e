/*
 * Backs the title picture box with its own canvas: each print lays out the text in the box's
 * current face and blends it onto the canvas at the pen.
 */
#include "core/title_box.h"

#include "core/form1_design.h"

namespace novaferry {

GlyphFace faceOf(GlyphTable glyphs, const FaceStyle& style) {
  if (const GlyphFace* face = findFace(glyphs, style)) {
    return *face;
  }
  // With no face in the table, the points are scaled to pixels at dotsPerInch and the glyph set is
  // empty, so every character prints as a missing outline.
  const int height = style.points * dotsPerInch / 72;
  return GlyphFace{style, height, height, {}};
}

TitleBox::TitleBox(const Rect& created, Colour foreColour, GlyphTable glyphs)
    : PictureBoxBase(created, titleBoxBackColour, foreColour, titleBoxFontPoints),
      glyphs_(glyphs),
      canvas_(created.w, created.h, titleBoxBackColour) {}

void TitleBox::resizeCanvas(int width, int height, Colour backColour) {
  canvas_.resize(width, height, backColour);
}

void TitleBox::fillCanvas(Colour colour) {
  canvas_.fill(colour);
}

void TitleBox::print(std::string_view text) {
  const LineCoverage& line = layout_.lay(faceOf(glyphs_, {points(), bold(), italic()}), text);
  canvas_.blend(line, penX(), penY(), foreColour());
}

}  // namespace novaferry
