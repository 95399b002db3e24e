#pragma once

#include <array>
#include <charconv>
#include <string_view>

namespace novaferry {

// "SCORE" and the score's digits after one space; built in place so that a
// tick never allocates.
class ScoreText {
 public:
  explicit ScoreText(int score) {
    const auto end =
        std::to_chars(buf_.data() + kPrefix.size(), buf_.data() + buf_.size(), score).ptr;
    kPrefix.copy(buf_.data(), kPrefix.size());
    size_ = static_cast<std::size_t>(end - buf_.data());
  }
  std::string_view view() const { return {buf_.data(), size_}; }

 private:
  static constexpr std::string_view kPrefix = "SCORE ";
  std::array<char, 24> buf_{};
  std::size_t size_ = 0;
};

}  // namespace novaferry
