#pragma once

#include <string>
#include <string_view>

namespace novaferry {

struct FontFile {
  std::string path;
  int index = 0;  // face within a font collection
};

// A face for one style: where the family has no bold or italic face of its
// own, the plain face is drawn emboldened or slanted.
struct StyledFace {
  FontFile file;
  bool syntheticBold = false;
  bool syntheticItalic = false;
};

struct TitleFaces {
  StyledFace plain;
  StyledFace bold;
  StyledFace italic;
  StyledFace boldItalic;

  const StyledFace& style(bool isBold, bool isItalic) const;
};

struct FontFaces {
  FontFile window;  // the window's own small plain face, for the score
  TitleFaces title;
};

// Asks fontconfig, in its order of preference for sans-serif, for the first
// scalable face that shows Latin text and every character of `titleText`
// (UTF-8). Throws std::runtime_error, naming the package to install, when none does.
FontFaces lookUpFonts(std::string_view titleText);

}  // namespace novaferry
