#include "screen/font_book.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace novaferry {
namespace {

constexpr unsigned dotsPerInch = 96;

FontHandle open(const StyledFace& face, int points) {
  FontHandle font(TTF_OpenFontIndexDPI(face.file.path.c_str(), points, face.file.index, dotsPerInch,
                                       dotsPerInch));
  if (!font) {
    throw std::runtime_error("cannot read the font " + face.file.path + " (" + TTF_GetError() +
                             "); reinstall the package that holds it");
  }
  TTF_SetFontStyle(font.get(), (face.syntheticBold ? TTF_STYLE_BOLD : 0) |
                                   (face.syntheticItalic ? TTF_STYLE_ITALIC : 0));
  return font;
}

}  // namespace

FontBook::FontBook(FontFaces faces)
    : faces_(std::move(faces)), window_(open(StyledFace{faces_.window}, windowFontPoints)) {}

TTF_Font* FontBook::titleFont(int points, bool bold, bool italic) {
  const auto key = std::make_tuple(points, bold, italic);
  auto found = title_.find(key);
  if (found == title_.end()) {
    found = title_.emplace(key, open(faces_.title.style(bold, italic), points)).first;
  }
  return found->second.get();
}

}  // namespace novaferry
