#include "tools/replay/scripted_platform.h"

namespace novaferry {

namespace {

std::string spriteName(SpriteArray array, int index) {
  const char* name = array == SpriteArray::jiki   ? "jiki"
                     : array == SpriteArray::teki ? "teki"
                                                  : "hito";
  return name + std::to_string(index);
}

}  // namespace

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
  record("move " + spriteName(array, index));
  s.x = x;
  s.y = y;
}

void ScriptedPlatform::setSpriteVisible(SpriteArray array, int index, bool visible) {
  active(array, index).visible = visible;
  record((visible ? "show " : "hide ") + spriteName(array, index));
}

void ScriptedPlatform::setSpritePicture(SpriteArray array, int index, int source) {
  active(array, index).picture = source;
  record("pic " + spriteName(array, index) + " " + std::to_string(source));
}

void ScriptedPlatform::setTimerInterval(TimerId timer, int interval) {
  (timer == TimerId::Timer1 ? timer1 : timer2) = interval;
  record((timer == TimerId::Timer1 ? "Timer1 " : "Timer2 ") + std::to_string(interval));
}

void ScriptedPlatform::setPen(int x, int y) {
  record("pen " + std::to_string(x) + " " + std::to_string(y));
}

void ScriptedPlatform::print(std::string_view text) {
  printed.emplace_back(text);
  record("print");
}

void ScriptedPlatform::setTitleVisible(bool visible) {
  titleVisible = visible;
  record(visible ? "show title" : "hide title");
}

void ScriptedPlatform::drawTitleScreen() {
  ++titleDrawings;
  record("drawTitleScreen");
}

void ScriptedPlatform::messageBox(std::string_view prompt, std::string_view title) {
  messageBoxes.emplace_back(title, prompt);
  record("msgbox");
}

void ScriptedPlatform::randomize() {
  record("randomize");
}

float ScriptedPlatform::rnd() {
  if (randoms_.empty()) {
    throw RandomQueueEmpty();
  }
  record("rnd");
  const float r = randoms_.front();
  randoms_.pop_front();
  return r;
}

void ScriptedPlatform::beginEvent() {
  printed.clear();
  messageBoxes.clear();
  calls.clear();
}

}  // namespace novaferry
