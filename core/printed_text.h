#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/glyphs.h"

namespace novaferry {

// The window's own font, the score's: the desktop's default at its default size.
inline constexpr FaceStyle windowFace{9, false, false};
// The game-over box: its caption in bold, its prompt and button as the window's text.
inline constexpr FaceStyle boxCaptionFace{9, true, false};
inline constexpr FaceStyle boxTextFace = windowFace;
inline constexpr std::string_view boxButtonText = "OK";

// One line the game prints, in its face.
struct PrintedLine {
  FaceStyle style;
  std::string text;  // UTF-8
};

// Every line the game can print, with every character it can print in each
// face: the title screen's lines, the score with every digit, the game-over
// box's caption, prompt and button. The glyphs built into the program are
// drawn for these and checked against them.
std::vector<PrintedLine> linesTheGamePrints();

// The characters of UTF-8 text; a malformed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace novaferry
