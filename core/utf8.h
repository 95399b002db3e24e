#pragma once

#include <cstddef>
#include <string_view>

namespace novaferry {

// The character of UTF-8 `text` at `at`, moving `at` past it; a malformed
// sequence gives U+FFFD and moves one byte.
constexpr char32_t nextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80         ? 1
                             : lead >> 5 == 0x6  ? 2
                             : lead >> 4 == 0xE  ? 3
                             : lead >> 3 == 0x1E ? 4
                                                 : 0;
  char32_t code = length == 1   ? lead
                  : length == 2 ? lead & 0x1Fu
                  : length == 3 ? lead & 0x0Fu
                                : lead & 0x07u;
  bool sound = length > 0 && at + length <= text.size();
  for (std::size_t k = 1; sound && k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    sound = next >> 6 == 0x2;
    code = (code << 6) | (next & 0x3Fu);
  }
  at += sound ? length : 1;
  return sound ? code : U'\uFFFD';
}

}  // namespace novaferry
