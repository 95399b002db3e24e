#include <cstdio>
#include <string>

#include "core/title_screen.h"
#include "rules/score_text.h"

// novaferry-web-glyphs: every character the page prints, on the title screen,
// as the score and in the game-over box, so that the font can be cut down to them.
int main() {
  using namespace novaferry;
  std::string text = titleScreenText();
  for (int digit = 0; digit < 10; ++digit) {
    text += ScoreText(digit).view();
  }
  text += "GAME OVER OK";
  std::fputs(text.c_str(), stdout);
  return 0;
}
