#pragma once

#include "assets/surface.h"
#include "core/picture_table.h"

namespace novaferry {

// A built-in picture as a surface: a GIF indexed as stored, the icon with its
// mask as alpha. The build decoded and checked it; throws std::runtime_error
// only when there is no memory for the surface. Its pixels are the program's
// own, read-only: draw from it, never into it.
Surface loadPicture(Picture picture);

}  // namespace novaferry
