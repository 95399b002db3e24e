#pragma once

#include <deque>
#include <span>
#include <string_view>

#include "core/canvas.h"
#include "core/damage.h"
#include "core/form1_design.h"
#include "core/game_timers.h"
#include "core/glyphs.h"
#include "core/message_box.h"
#include "core/pixels.h"
#include "core/random_source.h"
#include "core/session_recorder.h"
#include "core/sprite_slots.h"
#include "core/title_box.h"
#include "core/window_layer.h"
#include "rules/platform.h"

namespace novaferry {

// The clock the timers are paced by.
using Clock = TickTime (*)();
TickTime steadyNow();

// What a frame changed on the playfield: everything, or only these rectangles.
struct FrameChanges {
  bool all = false;
  std::span<const Rect> rects;

  bool empty() const { return !all && rects.empty(); }
};

// The rules drew a number where a played recording held none.
struct RandomsRanOut {};

// The window Form1 with all its controls, as the rules see it through the
// platform, for every binding: the sprites, the title box, the window's text,
// the timers, the game-over box and the random source. It composes the
// playfield into one frame; a binding only shows the frame's changed parts and
// brings in keys and time.
class Form1 : public Platform {
 public:
  // The controls as designed: both timers stopped, every sprite out of sight,
  // the title box shown. `pictures` and `glyphs` must outlive the window.
  Form1(const PicturePixels& pictures, GlyphTable glyphs, Clock clock = &steadyNow);

  void moveSprite(SpriteArray array, int index, int x, int y) override;
  void setSpriteVisible(SpriteArray array, int index, bool visible) override;
  void setSpritePicture(SpriteArray array, int index, int source) override;
  void setTimerInterval(TimerId timer, int interval) override;
  void setPen(int x, int y) override;
  void print(std::string_view text) override;
  void setTitleVisible(bool visible) override;
  void drawTitleScreen() override;
  // The box opens over the moment of the hit, and the call returns. Until the
  // player dismisses it the frame stays as it is, with the box over it: what
  // the rules do meanwhile shows once it has closed.
  void messageBox(std::string_view prompt, std::string_view title) override;
  void randomize() override;
  float rnd() override;

  // Every number the rules draw goes to `recorder` too, while it is set.
  void recordDraws(SessionRecorder* recorder) { recorder_ = recorder; }
  // While fed, the rules draw the numbers queued here, in order, instead of
  // the random source's: a recording plays.
  void feedRandoms(bool fed) { fed_ = fed; }
  std::deque<float>& fedRandoms() { return fedRandoms_; }

  // The player dismissed the box.
  void closeBox();
  bool boxOpen() const { return box_.isOpen(); }
  const MessageBox& box() const { return box_; }

  // Composes what changed since the last call into the frame and tells what
  // that was; the rectangles stay good until the next call.
  FrameChanges present();
  const Canvas& frame() const { return frame_; }
  // The playfield as a full repaint would show it now, box or not.
  Canvas wholeFrame() const;

  GameTimers& timers() { return timers_; }
  const SpriteSlots& sprites() const { return sprites_; }
  const TitleBox& title() const { return title_; }
  // How many characters were printed that the carried glyphs lack: a fault.
  int missingCharacters() const;

 private:
  void compose(Canvas& frame, const Rect& area) const;
  void composeChanges();
  void noteChanges(const SpriteChanges& changes);

  const PicturePixels& pictures_;
  Clock clock_;
  SpriteSlots sprites_;
  WindowLayer layer_;
  TitleBox title_;
  MessageBox box_;
  GameTimers timers_;
  RandomSource random_;
  SessionRecorder* recorder_ = nullptr;
  bool fed_ = false;
  std::deque<float> fedRandoms_;
  Canvas frame_;
  // What changed in the scene and is not yet in the frame; what is in the
  // frame and not yet told; what the last call told.
  Damage changed_;
  Damage composed_;
  Damage told_;
};

}  // namespace novaferry
