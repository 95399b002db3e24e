#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace novaferry {

// A step that fails for want of memory or of file descriptors seldom says so:
// the display cannot be opened, a picture seems broken, no renderer is found. Called
// after a failure, says which of the two the program is short of, if either.
std::optional<std::string> resourceShortage();

// Whether `bytes` more of memory can be had now.
bool memoryToSpare(std::size_t bytes);

// Throws std::runtime_error naming the file descriptors unless the game can
// open as many as it needs to run, on top of those it has. Called before SDL
// starts: once SDL fails for want of them it lets them go again and blames
// the display.
void requireFileDescriptors();

// Throws what `error` (an errno value) says the program is short of, if it
// says so: std::bad_alloc, or std::runtime_error naming the file descriptors.
void throwIfShortOf(int error);

}  // namespace novaferry
