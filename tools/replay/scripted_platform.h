#pragma once

#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/platform.h"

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

// A headless window: records what the rules do to it, hands out random
// numbers from a scripted queue and dismisses every message box at once.
class ScriptedPlatform : public Platform {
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

  const SpriteView& sprite(SpriteArray array, int index) const;
  int timer1 = 0;
  int timer2 = 0;
  bool titleVisible = true;
  int titleDrawings = 0;
  std::vector<std::string> printed;
  std::vector<std::pair<std::string, std::string>> messageBoxes;  // title, prompt
  // Every call of the event in order, for what the state after it cannot
  // show: a step run at another point of the event, or not at all.
  std::vector<std::string> calls;

 private:
  SpriteView& active(SpriteArray array, int index);
  void record(std::string call) { calls.push_back(std::move(call)); }

  std::array<SpriteView, 1> jiki_;
  std::array<SpriteView, 2> teki_;
  std::array<SpriteView, 4> hito_;
  std::deque<float> randoms_;
};

}  // namespace novaferry
