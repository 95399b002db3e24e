#pragma once

#include <span>

// The files under assets/, built into the program byte for byte.
namespace novaferry::embedded {

extern const std::span<const unsigned char> background;
extern const std::span<const unsigned char> jiki1;
extern const std::span<const unsigned char> jiki2;
extern const std::span<const unsigned char> jiki3;
extern const std::span<const unsigned char> jiki4;
extern const std::span<const unsigned char> teki2;
extern const std::span<const unsigned char> teki3;
extern const std::span<const unsigned char> hito4;
extern const std::span<const unsigned char> hito5;
extern const std::span<const unsigned char> icon;

}  // namespace novaferry::embedded
