#include <cstdio>
#include <cstring>
#include <string>

#include "core/title_screen.h"
#include "rules/score_text.h"

// novaferry-web-glyphs title|window: the characters the page prints in the
// title box's face or in the window's face (the score and the game-over box),
// so that the fonts can be cut down to them.
int main(int argc, char** argv) {
  using namespace novaferry;
  std::string text;
  if (argc == 2 && std::strcmp(argv[1], "title") == 0) {
    text = titleScreenText();
  } else if (argc == 2 && std::strcmp(argv[1], "window") == 0) {
    for (int digit = 0; digit < 10; ++digit) {
      text += ScoreText(digit).view();
    }
    text += "GAME OVER OK";
  } else {
    std::fputs("usage: novaferry-web-glyphs title|window\n", stderr);
    return 2;
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}
