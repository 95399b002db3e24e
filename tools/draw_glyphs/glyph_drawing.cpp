/*
 * Renders, with SDL2_ttf, every character the printed lines use, once per distinct point size and
 * style, and records each glyph's metrics and trimmed alpha coverage. drawFaces groups characters
 * by FaceStyle, opens each face once and draws its glyphs in ascending code order. It then lays
 * out every line of that face again with LineLayout from those glyphs and compares the result
 * pixel by pixel with SDL2_ttf's own blended and shaded drawings, throwing on the first
 * difference. TTF_Init comes before any face is opened, and TTF_Quit comes after the last face.
 */
#include "tools/draw_glyphs/glyph_drawing.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/form1_design.h"
#include "core/text.h"

namespace novaferry {
namespace {

// These deleters make the unique_ptr aliases below release fonts and surfaces on every exit path,
// including the many throws.
struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;
using Surface = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// The face is opened at the style's point size with dotsPerInch on both axes, so points turn into
// pixels at that resolution.
Font openFace(const std::string& path, const FaceStyle& style) {
  Font font(TTF_OpenFontDPI(path.c_str(), style.points, dotsPerInch, dotsPerInch));
  if (!font) {
    throw std::runtime_error("cannot read the font " + path + ": " + TTF_GetError());
  }
  // The face has no bold or italic of its own: it is emboldened and slanted.
  TTF_SetFontStyle(font.get(),
                   (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
  return font;
}

// The code point is written as one byte below 0x80, two bytes below 0x800 and three otherwise; for
// example, U+00E9 gives 0xC3 0xA9.
std::string utf8Of(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// How much of each pixel a line drawn by SDL2_ttf covers: the alpha of its
// blended drawing, row by row.
std::vector<std::uint8_t> coverageOf(SDL_Surface* drawn) {
  // Converting to ARGB8888 puts alpha in the top byte of each 32-bit pixel, whatever format the
  // renderer returned.
  Surface argb(SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    throw std::runtime_error(std::string("cannot read a drawn line: ") + SDL_GetError());
  }
  // Coverage is packed w bytes per row with no padding, while the source rows are reached by
  // pitch, which may be larger than w*4.
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(argb->w * argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      coverage[static_cast<std::size_t>(y * argb->w + x)] = static_cast<std::uint8_t>(row[x] >> 24);
    }
  }
  return coverage;
}

Surface drawLine(TTF_Font* font, const std::string& text) {
  // White on a transparent background leaves the glyph's shape only in the alpha channel, which is
  // what coverageOf reads.
  Surface drawn(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!drawn) {
    throw std::runtime_error("cannot draw \"" + text + "\": " + TTF_GetError());
  }
  return drawn;
}

DrawnGlyph drawGlyph(TTF_Font* font, char32_t code) {
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int ownAdvance = 0;
  // A non-zero return means the font has no glyph for the code, and that ends the whole run.
  if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY,
                         &ownAdvance) != 0) {
    throw std::runtime_error("the font has no glyph for U+" + std::to_string(code));
  }
  const Surface drawn = drawLine(font, utf8Of(code));
  const std::vector<std::uint8_t> all = coverageOf(drawn.get());
  // The ink: the smallest box holding every covered pixel.
  int left = drawn->w;
  int right = -1;
  int top = drawn->h;
  int bottom = -1;
  for (int y = 0; y < drawn->h; ++y) {
    for (int x = 0; x < drawn->w; ++x) {
      if (all[static_cast<std::size_t>(y * drawn->w + x)] != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  DrawnGlyph glyph;
  glyph.metrics.code = code;
  glyph.metrics.bearing = static_cast<std::int16_t>(minX);
  glyph.metrics.right = static_cast<std::int16_t>(maxX);
  glyph.metrics.rise = static_cast<std::int16_t>(maxY);
  glyph.metrics.drop = static_cast<std::int16_t>(minY);
  // A line advances by the shaped advance, which leaves out what emboldening
  // adds to the glyph's own: the width two of them take over what one takes.
  int one = 0;
  int two = 0;
  TTF_SizeUTF8(font, utf8Of(code).c_str(), &one, nullptr);
  TTF_SizeUTF8(font, (utf8Of(code) + utf8Of(code)).c_str(), &two, nullptr);
  glyph.metrics.advance = static_cast<std::int16_t>(two - one);
  // A glyph with no ink returns with its font metrics and advance but without a box or coverage.
  if (right < 0) {
    return glyph;
  }
  // A glyph leaning out left of the pen moves the whole line right by as much.
  // One reaching above the line's top moves it down.
  const int penX = std::max(0, -minX);
  const int penY = std::max(0, maxY - TTF_FontAscent(font));
  // With minX = -2 the pen sits at x 2 of the drawing, so ink in column 0 is stored at left -2,
  // relative to the pen. top likewise counts from the line's top and not from the drawing's top.
  glyph.metrics.left = static_cast<std::int16_t>(left - penX);
  glyph.metrics.top = static_cast<std::int16_t>(top - penY);
  glyph.metrics.width = static_cast<std::int16_t>(right - left + 1);
  glyph.metrics.height = static_cast<std::int16_t>(bottom - top + 1);
  // Only the ink box is kept, width*height bytes row by row, which is the layout glyph_source
  // writes out.
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      glyph.coverage.push_back(all[static_cast<std::size_t>(y * drawn->w + x)]);
    }
  }
  return glyph;
}

// The line as the carried glyphs put it together must be what SDL2_ttf draws.
void check(TTF_Font* font, const DrawnFace& drawn, const std::string& text) {
  std::vector<Glyph> glyphs;
  for (const DrawnGlyph& glyph : drawn.glyphs) {
    glyphs.push_back(glyph.metrics);
    // Each coverage pointer points into drawn's vectors, so drawn.glyphs must stay unchanged while
    // the face and the layout are in use.
    glyphs.back().coverage = glyph.coverage.data();
  }
  const GlyphFace face{drawn.style, drawn.lineHeight, drawn.ascent, glyphs};
  LineLayout layout;
  // line refers into layout, so it is valid only while layout lives.
  const LineCoverage& line = layout.lay(face, text);
  const Surface reference = drawLine(font, text);
  const std::vector<std::uint8_t> expected = coverageOf(reference.get());
  const std::string where = "\"" + text + "\" at " + std::to_string(drawn.style.points) + " points";
  if (layout.missing() != 0) {
    throw std::runtime_error(where + ": a character has no glyph");
  }
  if (reference->w != line.width || reference->h != line.height) {
    throw std::runtime_error(where + ": SDL2_ttf draws " + std::to_string(reference->w) + " x " +
                             std::to_string(reference->h) + ", the glyphs " +
                             std::to_string(line.width) + " x " + std::to_string(line.height));
  }
  // Drawn on an opaque box, the line's colours are indexed by the same coverage.
  const Surface shaded(TTF_RenderUTF8_Shaded(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                             SDL_Color{0, 0, 0, 255}));
  if (!shaded || shaded->w != line.width || shaded->h != line.height) {
    throw std::runtime_error(where + ": drawn on a box, it has another size");
  }
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int x = static_cast<int>(i) % line.width;
    const int y = static_cast<int>(i) / line.width;
    // A shaded surface has 8 bits per pixel, so the single byte at y*pitch + x is the palette
    // index, taking pitch padding into account.
    const Uint8 index = static_cast<const Uint8*>(shaded->pixels)[y * shaded->pitch + x];
    if (expected[i] != line.coverage[i] || index != line.coverage[i]) {
      throw std::runtime_error(where + ": differs at (" + std::to_string(x) + ", " +
                               std::to_string(y) + "): " + std::to_string(expected[i]) +
                               " drawn, " + std::to_string(line.coverage[i]) + " from glyphs");
    }
  }
}

// Styles are ordered by points, then bold, then italic, so the map gathers equal styles together
// and the faces come out in that order.
struct FaceOrder {
  bool operator()(const FaceStyle& a, const FaceStyle& b) const {
    return std::tie(a.points, a.bold, a.italic) < std::tie(b.points, b.bold, b.italic);
  }
};

}  // namespace

std::vector<DrawnFace> drawFaces(const std::string& font, const std::vector<PrintedLine>& lines) {
  if (TTF_Init() != 0) {
    throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
  }
  // One set per style keeps each character once and in ascending code, which gives DrawnFace's
  // ascending glyph order.
  std::map<FaceStyle, std::set<char32_t>, FaceOrder> characters;
  for (const PrintedLine& line : lines) {
    for (const char32_t code : decodeUtf8(line.text)) {
      characters[line.style].insert(code);
    }
  }
  std::vector<DrawnFace> faces;
  for (const auto& [style, codes] : characters) {
    const Font opened = openFace(font, style);
    DrawnFace face{style, TTF_FontHeight(opened.get()), TTF_FontAscent(opened.get()), {}};
    for (const char32_t code : codes) {
      face.glyphs.push_back(drawGlyph(opened.get(), code));
    }
    // Lines are checked only after every glyph of the style is drawn, because a line may use any
    // of them.
    for (const PrintedLine& line : lines) {
      if (line.style == style) {
        check(opened.get(), face, line.text);
      }
    }
    faces.push_back(std::move(face));
  }
  TTF_Quit();
  return faces;
}

}  // namespace novaferry
