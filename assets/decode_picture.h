#pragma once

#include <span>
#include <string_view>

#include "assets/surface.h"
#include "core/picture_table.h"

namespace novaferry {

// Decodes picture bytes with SDL2_image into a surface of exactly width x height
// pixels: a GIF in its own indexed form, the icon as 32-bit ARGB. Throws
// std::runtime_error with a one-line message naming the picture when the bytes
// do not decode or the size is wrong.
Surface decodePicture(std::span<const unsigned char> bytes, PictureFormat format,
                      std::string_view name, int width, int height);

}  // namespace novaferry
