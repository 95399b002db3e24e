#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace novaferry::draw {

struct DrawnPicture {
  std::string slot;  // where the game shows it: "jiki(1)", "Form1 background"...
  std::string file;  // its file under assets/
  Canvas canvas;
  std::vector<Rgb> colourTable;  // ascending RGB; #FFFFFF fills the table after them
};

// The background and the eight sprite pictures, in the game's slot order.
std::vector<DrawnPicture> drawPictures();

inline constexpr const char* iconFile = "novaferry.ico";

}  // namespace novaferry::draw
