#pragma once

#include <string_view>

namespace novaferry {

// The three sprite arrays of the window; a sprite is addressed by array and index.
enum class SpriteArray { jiki, teki, hito };

enum class TimerId { Timer1, Timer2 };

// Everything the rules ask of the windowing platform, and nothing more.
// The platform delivers events one at a time on one thread, so no call here
// ever re-enters the game.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual void moveSprite(SpriteArray array, int index, int x, int y) = 0;
  virtual void setSpriteVisible(SpriteArray array, int index, bool visible) = 0;
  // The sprite shows the picture held by source slot `source` of the same array.
  virtual void setSpritePicture(SpriteArray array, int index, int source) = 0;

  // Interval in milliseconds; 0 stops the timer.
  virtual void setTimerInterval(TimerId timer, int interval) = 0;

  // Text printed on the window itself, top-left corner at the pen.
  virtual void setPen(int x, int y) = 0;
  virtual void print(std::string_view text) = 0;

  virtual void setTitleVisible(bool visible) = 0;
  virtual void drawTitleScreen() = 0;

  // Opens the box and returns at once; the rules stop until the player
  // dismisses it, for no timer fires and no key reaches them meanwhile.
  virtual void messageBox(std::string_view prompt, std::string_view title) = 0;

  virtual void randomize() = 0;
  // Uniform, single precision, 0 <= r < 1.
  virtual float rnd() = 0;
};

}  // namespace novaferry
