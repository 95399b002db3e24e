#pragma once

#include "assets/decode_picture.h"
#include "core/picture_table.h"

namespace novaferry {

// Decodes a built-in picture with SDL2_image: a GIF indexed as stored, the icon
// with its mask as alpha. Throws std::runtime_error with a one-line message if
// it is broken.
Surface loadPicture(Picture picture);

}  // namespace novaferry
