#pragma once

#include <string_view>

#include "core/form1_design.h"
#include "core/game_timers.h"
#include "core/random_source.h"
#include "core/sprite_slots.h"
#include "rules/platform.h"
#include "web/title_box.h"
#include "web/window_layer.h"

namespace novaferry {

// The window Form1 as a canvas of the page, as the rules see it through the
// platform. The pictures and faces must be loaded before it is made.
class Form1 final : public Platform {
 public:
  // The controls as designed: both timers stopped, every sprite out of sight,
  // the title box shown.
  Form1();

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

  // Draws a new frame on the canvas, only when something on the window has
  // changed and the game-over box does not hold the picture of the hit.
  void present();
  // While the game-over box is open the game sees no key and no frame.
  bool boxOpen() const { return boxOpen_; }

  GameTimers& timers() { return timers_; }

 private:
  void draw();

  SpriteSlots sprites_;
  WindowLayer layer_;
  TitleBox title_;
  GameTimers timers_;
  RandomSource random_;
  bool changed_ = true;
  bool boxOpen_ = false;
};

}  // namespace novaferry
