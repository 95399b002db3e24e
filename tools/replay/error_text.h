#pragma once

#include <string>

namespace novaferry {

// What an errno value says, in the same words in every build: the C
// libraries word some of them differently. 0, where a failure set none,
// reads as an I/O error.
std::string errorText(int error);

}  // namespace novaferry
