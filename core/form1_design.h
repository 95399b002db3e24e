#pragma once

#include <array>
#include <optional>

#include "core/colour.h"
#include "core/picture_table.h"
#include "core/rect.h"
#include "rules/platform.h"

namespace novaferry {

inline constexpr const char* form1Caption = "NOVAFERRY ver1.00";

// The client area, in pixels: every position the game passes is in these.
inline constexpr int clientWidth = 500;
inline constexpr int clientHeight = 350;
inline constexpr Rect clientArea{0, 0, clientWidth, clientHeight};

enum class ControlKind { timer, titleBox, sprite };

// One control of the window as it is created.
struct ControlDesign {
  ControlKind kind;
  TimerId timer = TimerId::Timer1;        // timers only
  SpriteArray array = SpriteArray::jiki;  // sprites only
  int index = 0;                          // sprites only
  Rect created{};                         // position and size when created
  std::optional<Picture> picture{};       // picture sources only
};

// Text sizes are points at 96 dots per inch, as on the desktop the game was made for.
inline constexpr int dotsPerInch = 96;

// The window's own font, the score's, is the desktop's default at its default size.
inline constexpr int windowFontPoints = 9;

// A picture box starts in the desktop's button-face grey, in the default font
// size; the title box is given its own fore colour.
inline constexpr Colour titleBoxBackColour = rgb(0xC0C0C0);
inline constexpr int titleBoxFontPoints = 8;
inline constexpr Colour titleBoxForeColour = rgb(0xC04000);

// The eighteen controls in design order, which is also the stacking order,
// front to back. All of them are created below the client area, out of sight.
inline constexpr std::array<ControlDesign, 18> form1Controls{{
    {ControlKind::timer, TimerId::Timer2},
    {ControlKind::titleBox, {}, {}, 0, {168, 500, 41, 9}},
    {ControlKind::timer, TimerId::Timer1},
    {ControlKind::sprite, {}, SpriteArray::hito, 5, {264, 500, 8, 17}, Picture::hito5},
    {ControlKind::sprite, {}, SpriteArray::jiki, 4, {224, 500, 32, 32}, Picture::jiki4},
    {ControlKind::sprite, {}, SpriteArray::jiki, 3, {272, 500, 32, 32}, Picture::jiki3},
    {ControlKind::sprite, {}, SpriteArray::hito, 3, {40, 500, 9, 9}},
    {ControlKind::sprite, {}, SpriteArray::hito, 2, {40, 500, 9, 17}},
    {ControlKind::sprite, {}, SpriteArray::hito, 1, {440, 500, 9, 9}},
    {ControlKind::sprite, {}, SpriteArray::hito, 0, {35, 500, 9, 9}},
    {ControlKind::sprite, {}, SpriteArray::teki, 1, {248, 500, 17, 9}},
    {ControlKind::sprite, {}, SpriteArray::teki, 2, {176, 500, 32, 32}, Picture::teki2},
    {ControlKind::sprite, {}, SpriteArray::teki, 0, {288, 500, 41, 9}},
    {ControlKind::sprite, {}, SpriteArray::jiki, 2, {224, 500, 32, 32}, Picture::jiki2},
    {ControlKind::sprite, {}, SpriteArray::jiki, 0, {176, 500, 25, 9}},
    {ControlKind::sprite, {}, SpriteArray::hito, 4, {80, 500, 8, 17}, Picture::hito4},
    {ControlKind::sprite, {}, SpriteArray::teki, 3, {152, 500, 32, 32}, Picture::teki3},
    {ControlKind::sprite, {}, SpriteArray::jiki, 1, {160, 500, 32, 32}, Picture::jiki1},
}};

// The one title box among the controls.
constexpr const ControlDesign& titleBoxDesign() {
  for (const ControlDesign& control : form1Controls) {
    if (control.kind == ControlKind::titleBox) {
      return control;
    }
  }
  return form1Controls.front();
}

}  // namespace novaferry
