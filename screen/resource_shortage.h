#pragma once

#include <optional>
#include <string>

namespace novaferry {

// A step that fails for want of memory or of file descriptors seldom says so:
// a font cannot be read, a picture seems broken, no renderer is found. Called
// after a failure, says which of the two the program is short of, if either.
std::optional<std::string> resourceShortage();

// Throws what `error` (an errno value) says the program is short of, if it
// says so: std::bad_alloc, or std::runtime_error naming the file descriptors.
void throwIfShortOf(int error);

}  // namespace novaferry
