/*
 * Lists every line of text the game prints, in its face. The title screen's own drawing code is
 * run against a box that records only text and style; the score texts, the box caption and the
 * button label are added after it. decodeUtf8 turns such text into code points for comparing with
 * the built-in glyphs.
 */
#include "core/printed_text.h"

#include "core/picture_box.h"
#include "core/title_screen.h"
#include "core/utf8.h"
#include "rules/score_text.h"

namespace novaferry {
namespace {

// A title box that only notes what is printed in which face.
class PrintRecorder final : public PictureBox {
 public:
  explicit PrintRecorder(std::vector<PrintedLine>& lines) : lines_(lines) {}

  void setHeight(int) override {}
  void setWidth(int) override {}
  void move(int, int) override {}
  void setBackColour(Colour) override {}
  void setForeColour(Colour) override {}
  // Only the font calls are kept, so each print records the face set just before it.
  void setFontSize(int points) override { style_.points = points; }
  void setBold(bool bold) override { style_.bold = bold; }
  void setItalic(bool italic) override { style_.italic = italic; }
  void setPen(int, int) override {}
  void print(std::string_view text) override { lines_.push_back({style_, std::string(text)}); }

 private:
  std::vector<PrintedLine>& lines_;
  FaceStyle style_{};
};

}  // namespace

std::vector<PrintedLine> linesTheGamePrints() {
  std::vector<PrintedLine> lines;
  PrintRecorder title(lines);
  drawTitleScreen(title);
  // 0 to 9 give each digit alone. 10 and 1234567890 give multi-digit texts as ScoreText formats
  // them.
  for (const int score : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1234567890}) {
    lines.push_back({windowFace, std::string(ScoreText(score).view())});
  }
  lines.push_back({boxCaptionFace, "GAME OVER"});
  lines.push_back({boxTextFace, std::string(boxButtonText)});
  return lines;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    // The loop relies on nextCharacter moving `at` past each sequence it reads.
    out.push_back(nextCharacter(text, at));
  }
  return out;
}

}  // namespace novaferry
