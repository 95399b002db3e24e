#include "tools/replay/scripted_platform.h"

namespace novaferry {

// The active sprites where the window's design creates them: below the
// client area, visible, with no picture yet.
ScriptedPlatform::ScriptedPlatform()
    : jiki_{{{176, 500}}},
      teki_{{{288, 500}, {248, 500}}},
      hito_{{{35, 500}, {440, 500}, {40, 500}, {40, 500}}} {}

SpriteView& ScriptedPlatform::active(SpriteArray array, int index) {
  switch (array) {
    case SpriteArray::jiki:
      return jiki_.at(static_cast<std::size_t>(index));
    case SpriteArray::teki:
      return teki_.at(static_cast<std::size_t>(index));
    case SpriteArray::hito:
      break;
  }
  return hito_.at(static_cast<std::size_t>(index));
}

const SpriteView& ScriptedPlatform::sprite(SpriteArray array, int index) const {
  return const_cast<ScriptedPlatform*>(this)->active(array, index);
}

void ScriptedPlatform::moveSprite(SpriteArray array, int index, int x, int y) {
  SpriteView& s = active(array, index);
  s.x = x;
  s.y = y;
}

void ScriptedPlatform::setSpriteVisible(SpriteArray array, int index, bool visible) {
  active(array, index).visible = visible;
}

void ScriptedPlatform::setSpritePicture(SpriteArray array, int index, int source) {
  active(array, index).picture = source;
}

void ScriptedPlatform::setTimerInterval(TimerId timer, int interval) {
  (timer == TimerId::Timer1 ? timer1 : timer2) = interval;
}

void ScriptedPlatform::setPen(int, int) {}

void ScriptedPlatform::print(std::string_view text) {
  printed.emplace_back(text);
}

void ScriptedPlatform::setTitleVisible(bool visible) {
  titleVisible = visible;
}

void ScriptedPlatform::drawTitleScreen() {
  ++titleDrawings;
}

void ScriptedPlatform::messageBox(std::string_view prompt, std::string_view title) {
  messageBoxes.emplace_back(title, prompt);
}

float ScriptedPlatform::rnd() {
  if (randoms_.empty()) {
    throw RandomQueueEmpty();
  }
  const float r = randoms_.front();
  randoms_.pop_front();
  return r;
}

void ScriptedPlatform::beginEvent() {
  printed.clear();
  messageBoxes.clear();
}

}  // namespace novaferry
