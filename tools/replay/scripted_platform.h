#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/form1.h"

namespace novaferry {

// A sprite as it stands on the screen; picture is the source slot it shows
// last, -1 while it has none.
struct SpriteView {
  int x = 0;
  int y = 0;
  bool visible = true;
  int picture = -1;
};

struct RandomQueueEmpty : std::runtime_error {
  RandomQueueEmpty() : std::runtime_error("random queue empty") {}
};

// The window with no screen: the game's own Form1, with no pictures, which
// records beside it what the rules do to it, hands out random numbers from a
// scripted queue and dismisses every message box at once.
class ScriptedPlatform : public Form1 {
 public:
  ScriptedPlatform();

  void moveSprite(SpriteArray array, int index, int x, int y) override;
  void setSpriteVisible(SpriteArray array, int index, bool visible) override;
  void setSpritePicture(SpriteArray array, int index, int source) override;
  void setTimerInterval(TimerId timer, int interval) override;
  void setPen(int x, int y) override;
  void print(std::string_view text) override;
  void setTitleVisible(bool visible) override;
  void drawTitleScreen() override;
  void messageBox(std::string_view prompt, std::string_view title) override;
  void randomize() override;
  float rnd() override;

  void queueRandom(float r) { randoms_.push_back(r); }
  // Forgets what was printed and shown, ready for the next event.
  void beginEvent();

  SpriteView sprite(SpriteArray array, int index) const;
  bool titleVisible() const { return title().visible(); }
  // The intervals the rules gave the timers last.
  int timer1 = 0;
  int timer2 = 0;
  int titleDrawings = 0;
  std::vector<std::string> printed;
  std::vector<std::pair<std::string, std::string>> messageBoxes;  // title, prompt
  // Every call of the event in order, for what the state after it cannot
  // show: a step run at another point of the event, or not at all.
  std::vector<std::string> calls;

 private:
  void record(std::string call) { calls.push_back(std::move(call)); }

  std::deque<float> randoms_;
};

}  // namespace novaferry
