#include "screen/font_book.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

#include "screen/resource_shortage.h"

namespace novaferry {

FontBook::FontBook(FontFaces faces) : faces_(std::move(faces)) {
  windowFont();
}

TTF_Font* FontBook::font(const StyledFace& face, int points) {
  const auto key = std::make_pair(face.file.path, face.file.index);
  auto found = open_.find(key);
  if (found == open_.end()) {
    errno = 0;
    FontHandle opened(TTF_OpenFontIndexDPI(face.file.path.c_str(), points, face.file.index,
                                           dotsPerInch, dotsPerInch));
    if (!opened) {
      throwIfShortOf(errno);
      throw std::runtime_error("cannot read the font " + face.file.path + " (" + TTF_GetError() +
                               "); reinstall the package that holds it");
    }
    found = open_.emplace(key, OpenFace{std::move(opened), points}).first;
  }
  OpenFace& open = found->second;
  if (open.points != points) {
    TTF_SetFontSizeDPI(open.font.get(), points, dotsPerInch, dotsPerInch);
    open.points = points;
  }
  const int style =
      (face.syntheticBold ? TTF_STYLE_BOLD : 0) | (face.syntheticItalic ? TTF_STYLE_ITALIC : 0);
  if (TTF_GetFontStyle(open.font.get()) != style) {
    TTF_SetFontStyle(open.font.get(), style);
  }
  return open.font.get();
}

}  // namespace novaferry
