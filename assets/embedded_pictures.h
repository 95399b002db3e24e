#pragma once

#include <span>

#include "core/picture_table.h"

namespace novaferry {

// A file under assets/, built into the program byte for byte.
std::span<const unsigned char> pictureBytes(Picture picture);

}  // namespace novaferry
