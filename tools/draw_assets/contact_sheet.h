#pragma once

#include <string>
#include <vector>

#include "picture_set.h"

namespace novaferry::draw {

// One PNG for review: every picture and the icon enlarged four times, each labelled
// with its slot; the icon's transparent pixels show as a checkerboard.
void writeContactSheet(const std::vector<DrawnPicture>& pictures, const std::string& path);

}  // namespace novaferry::draw
