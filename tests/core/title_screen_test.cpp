/*
 * Checks the exact sequence of calls drawTitleScreen makes on a PictureBox. RecordingBox turns
 * each call into a text step, and the test compares the whole list in order. The box is sized and
 * moved first, then the title word is drawn, then the help lines, the prompt and the credit.
 */
#include "core/title_screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace novaferry {
namespace {

// Writes down every step the title screen takes, in order.
class RecordingBox final : public PictureBox {
 public:
  void setHeight(int h) override { log("height " + std::to_string(h)); }
  void setWidth(int w) override { log("width " + std::to_string(w)); }
  void move(int left, int top) override {
    log("move " + std::to_string(left) + " " + std::to_string(top));
  }
  void setBackColour(Colour c) override { log("back " + std::to_string(c)); }
  void setForeColour(Colour c) override { log("fore " + std::to_string(c)); }
  void setFontSize(int points) override { log("size " + std::to_string(points)); }
  void setBold(bool on) override { log(on ? "bold on" : "bold off"); }
  void setItalic(bool on) override { log(on ? "italic on" : "italic off"); }
  void setPen(int x, int y) override { log("pen " + std::to_string(x) + " " + std::to_string(y)); }
  void print(std::string_view text) override { log("print " + std::string(text)); }

  // Holds the steps in call order, for the test to read.
  std::vector<std::string> steps;

 private:
  void log(std::string step) { steps.push_back(std::move(step)); }
};

TEST(TitleScreen, DrawsItsStepsInOrder) {
  RecordingBox box;
  drawTitleScreen(box);
  // The title word is printed twice, in bold italic at size 48: first the shadow at (63, 33), then
  // the face 3 pixels up and left, so the face covers it. Each help line sets size 15 again before
  // it prints, and the pens step down 30 rows at a time.
  EXPECT_THAT(box.steps,
              testing::ElementsAre(
                  "height 360", "width 510", "move -1 -1", "back 0", "size 48", "fore 16777215",
                  "bold on", "italic on", "pen 63 33", "fore 16576", "print NOVAFERRY", "pen 60 30",
                  "fore 33023", "print NOVAFERRY", "bold off", "italic off", "fore 16777215",
                  "pen 160 120", "size 15", "print \uFF62\u2191\uFF63\uFF65\uFF65\uFF65up",
                  "pen 160 150", "size 15", "print \uFF62\u2193\uFF63\uFF65\uFF65\uFF65down",
                  "pen 160 180", "size 15", "print \uFF62\u2190\uFF63\uFF65\uFF65\uFF65left",
                  "pen 160 210", "size 15", "print \uFF62\u2192\uFF63\uFF65\uFF65\uFF65right",
                  "pen 120 250", "size 17", "print push any key to start", "pen 90 300", "size 14",
                  "print a game by the NOVAFERRY team"));
}

}  // namespace
}  // namespace novaferry
