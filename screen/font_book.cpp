/*
 * Opens each font file and face index once through SDL_ttf, at the book's fixed dots per inch, and
 * keeps it in a map by path and index. Every request then resizes and restyles that one open face
 * in place, so a pointer handed out earlier changes with the next request. The window's face is
 * opened in the constructor and its map entry kept by pointer, which stays valid because std::map
 * never moves its nodes.
 */
#include "screen/font_book.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

#include "screen/resource_shortage.h"

namespace novaferry {

FontBook::FontBook(FontFaces faces)
    : faces_(std::move(faces)), window_(&open(faces_.window, windowFontPoints)) {}

TTF_Font* FontBook::windowFont() {
  return sized(*window_, windowFontPoints, TTF_STYLE_NORMAL);
}

FontBook::OpenFace& FontBook::open(const FontFile& file, int points) {
  const auto key = std::make_pair(file.path, file.index);
  auto found = open_.find(key);
  if (found == open_.end()) {
    // Cleared so that throwIfShortOf sees only what the failed open itself set.
    errno = 0;
    FontHandle opened(
        TTF_OpenFontIndexDPI(file.path.c_str(), points, file.index, dotsPerInch, dotsPerInch));
    if (!opened) {
      throwIfShortOf(errno);
      throw std::runtime_error("cannot read the font " + file.path + " (" + TTF_GetError() +
                               "); reinstall the package that holds it");
    }
    found = open_.emplace(key, OpenFace{std::move(opened), points}).first;
  }
  return found->second;
}

TTF_Font* FontBook::font(const StyledFace& face, int points) {
  const int style =
      (face.syntheticBold ? TTF_STYLE_BOLD : 0) | (face.syntheticItalic ? TTF_STYLE_ITALIC : 0);
  return sized(open(face.file, points), points, style);
}

// A face serves every size and style: it is set to the one asked for.
TTF_Font* FontBook::sized(OpenFace& face, int points, int style) {
  if (face.points != points) {
    TTF_SetFontSizeDPI(face.font.get(), points, dotsPerInch, dotsPerInch);
    face.points = points;
  }
  if (TTF_GetFontStyle(face.font.get()) != style) {
    TTF_SetFontStyle(face.font.get(), style);
  }
  return face.font.get();
}

}  // namespace novaferry
