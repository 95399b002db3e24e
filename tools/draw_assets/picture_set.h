#pragma once

#include <vector>

#include "canvas.h"
#include "core/picture_table.h"

namespace novaferry::draw {

struct DrawnPicture {
  Picture picture;  // its slot and file are in the picture table
  Canvas canvas;
  std::vector<Rgb> colourTable;  // ascending RGB; #FFFFFF fills the table after them
};

// The background and the eight sprite pictures, in the game's slot order.
std::vector<DrawnPicture> drawPictures();

}  // namespace novaferry::draw
