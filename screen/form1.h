#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/form1_design.h"
#include "core/game_timers.h"
#include "core/random_source.h"
#include "core/sprite_slots.h"
#include "rules/platform.h"
#include "screen/canvas.h"
#include "screen/composition.h"
#include "screen/damage.h"
#include "screen/font_book.h"
#include "screen/gamepads.h"
#include "screen/held_alt.h"
#include "screen/playfield_target.h"
#include "screen/sdl_handles.h"
#include "screen/title_box.h"
#include "screen/window_layer.h"

namespace novaferry {

// Shows the modal game-over box over the window and returns once it is dismissed.
using MessageBoxFunction =
    std::function<void(SDL_Window* parent, std::string_view prompt, std::string_view title)>;

// The window Form1 with its controls, as the rules see it through the platform.
class Form1 final : public Platform {
 public:
  // Creates the window, hidden, centred and 500 x 350 client pixels (more on
  // a desktop that draws larger), and its controls as designed: both timers
  // stopped, every sprite out of sight, the title box shown. Throws
  // std::runtime_error when the window or a picture cannot be made.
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
  // Draws the whole playfield, 500 x 350, into `picture`, as a full repaint
  // would show it.
  void drawWhole(SDL_Surface* picture) const;
  // Sends the window what changed since the last frame: only the changed
  // parts of the playfield, recomposed and enlarged by the window's whole
  // factor. Does nothing when nothing changed.
  void present();
  // The whole window needs painting again, as after it was uncovered or took
  // a new size.
  void invalidate() { damage_.addAll(); }
  // Between a borderless window over the whole screen and the framed one.
  void toggleFullscreen();
  SDL_Window* window() const { return window_.get(); }

  GameTimers& timers() { return timers_; }
  Gamepads& gamepads() { return gamepads_; }
  DesktopHeldAlt& heldAlt() { return heldAlt_; }

 private:
  void noteChanges(const SpriteChanges& changes);
  void presentAll(SDL_Surface* window, SDL_Surface* picture, int factor, const SDL_Point& origin);

  FontBook& fonts_;
  MessageBoxFunction showMessageBox_;
  WindowHandle window_;
  SpritePictures pictures_{};  // the sprites' only
  WindowLayer layer_;
  SpriteSlots sprites_;
  TitleBox title_;
  GameTimers timers_;
  Gamepads gamepads_;
  DesktopHeldAlt heldAlt_;
  RandomSource random_;
  // Where the playfield is composed, and what changed in it since the last frame.
  PlayfieldTarget target_;
  Damage damage_;
  // Where the window was before it covered the screen itself, if it does.
  std::optional<SDL_Rect> coveringTheScreen_;
  std::array<SDL_Rect, damageCapacity> sent_{};
};

}  // namespace novaferry
