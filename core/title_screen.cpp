#include "core/title_screen.h"

#include <array>
#include <string_view>

namespace novaferry {
namespace {

constexpr Colour darkOrange = rgb(0xC04000);  // stored as 16576
constexpr Colour orange = rgb(0xFF8000);      // stored as 33023

constexpr std::string_view titleWord = "NOVAFERRY";
// Halfwidth corner brackets around an arrow, three halfwidth middle dots, the word.
constexpr std::array<std::string_view, 4> keyHelp{
    "\uFF62\u2191\uFF63\uFF65\uFF65\uFF65up",
    "\uFF62\u2193\uFF63\uFF65\uFF65\uFF65down",
    "\uFF62\u2190\uFF63\uFF65\uFF65\uFF65left",
    "\uFF62\u2192\uFF63\uFF65\uFF65\uFF65right",
};
constexpr std::string_view prompt = "push any key to start";
constexpr std::string_view credit = "a game by the NOVAFERRY team";

}  // namespace

void drawTitleScreen(PictureBox& box) {
  box.setHeight(360);
  box.setWidth(510);
  // Reaching one pixel beyond every edge, the box covers the whole playfield.
  box.move(-1, -1);
  box.setBackColour(black);
  box.setFontSize(48);
  box.setForeColour(white);
  box.setBold(true);
  box.setItalic(true);
  // The shadow first, so that the face lies on top where they overlap.
  box.setPen(63, 33);
  box.setForeColour(darkOrange);
  box.print(titleWord);
  box.setPen(60, 30);
  box.setForeColour(orange);
  box.print(titleWord);
  box.setBold(false);
  box.setItalic(false);
  box.setForeColour(white);
  int y = 120;
  for (const std::string_view line : keyHelp) {
    box.setPen(160, y);
    box.setFontSize(15);
    box.print(line);
    y += 30;
  }
  box.setPen(120, 250);
  box.setFontSize(17);
  box.print(prompt);
  box.setPen(90, 300);
  box.setFontSize(14);
  box.print(credit);
}

}  // namespace novaferry
