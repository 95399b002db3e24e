#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "core/form1_design.h"
#include "core/game_timers.h"
#include "core/random_source.h"
#include "rules/platform.h"
#include "screen/font_book.h"
#include "screen/gamepads.h"
#include "screen/sdl_handles.h"
#include "screen/sprite_slots.h"
#include "screen/title_box.h"
#include "screen/window_layer.h"

namespace novaferry {

// Shows the modal game-over box over the window and returns once it is dismissed.
using MessageBoxFunction =
    std::function<void(SDL_Window* parent, std::string_view prompt, std::string_view title)>;

// The window Form1 with its controls, as the rules see it through the platform.
class Form1 final : public Platform {
 public:
  // Creates the window, hidden, centred and 500 x 350 client pixels, and its
  // controls as designed: both timers stopped, every sprite out of sight, the
  // title box shown. Throws std::runtime_error when the window or a picture
  // cannot be made.
  Form1(FontBook& fonts, MessageBoxFunction showMessageBox);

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

  void show();
  // Draws the frame into the renderer without presenting it.
  void draw();
  // Presents a new frame, only when something on the window has changed.
  void present();
  // The whole window needs painting again, as after it was uncovered or took
  // a new size.
  void invalidate() {
    changed_ = true;
    bare_ = true;
  }
  // Between a borderless window over the whole screen and the framed one.
  void toggleFullscreen();
  SDL_Window* window() const { return window_.get(); }

  GameTimers& timers() { return timers_; }
  Gamepads& gamepads() { return gamepads_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  void createSprite(const ControlDesign& control);

  FontBook& fonts_;
  MessageBoxFunction showMessageBox_;
  WindowHandle window_;
  RendererHandle renderer_;
  std::array<PictureTexture, pictureTable.size()> pictures_{};  // by Picture, sprites' only
  WindowLayer layer_;
  SpriteSlots sprites_;
  std::vector<const SpriteSlot*> backToFront_;
  TitleBox title_;
  GameTimers timers_;
  Gamepads gamepads_;
  RandomSource random_;
  bool changed_ = true;
  bool bare_ = true;
};

}  // namespace novaferry
