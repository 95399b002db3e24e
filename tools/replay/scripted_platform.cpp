/*
 * Implements ScriptedPlatform. Each overridden Form1 call first appends a short text such as "move
 * teki1" to calls and then forwards to Form1, so the base keeps the sprite and title state that
 * sprite() and titleVisible() read back. beginEvent clears only the per-event lists; the timer
 * intervals, title drawings and random queue carry over between events.
 */
#include "tools/replay/scripted_platform.h"

#include "assets/carried_glyphs.h"
#include "core/form1_design.h"

namespace novaferry {

namespace {

std::string spriteName(SpriteArray array, int index) {
  // teki with index 1 gives "teki1". Any array other than jiki or teki is named hito.
  const char* name = array == SpriteArray::jiki   ? "jiki"
                     : array == SpriteArray::teki ? "teki"
                                                  : "hito";
  return name + std::to_string(index);
}

// The source slot of `array` that holds `picture` as designed.
int sourceSlotOf(SpriteArray array, Picture picture) {
  // The first sprite control in the design with that array and picture wins. -1 means no designed
  // slot shows that picture.
  for (const ControlDesign& control : form1Controls) {
    if (control.kind == ControlKind::sprite && control.array == array &&
        control.picture == picture) {
      return control.index;
    }
  }
  return -1;
}

// Nothing is drawn, so no picture is needed.
const PicturePixels noPictures{};

}  // namespace

ScriptedPlatform::ScriptedPlatform() : Form1(noPictures, carriedGlyphs()) {}

SpriteView ScriptedPlatform::sprite(SpriteArray array, int index) const {
  const SpriteSlot& slot = sprites().at(array, index);
  return SpriteView{slot.area.x, slot.area.y, slot.visible,
                    slot.picture ? sourceSlotOf(array, *slot.picture) : -1};
}

void ScriptedPlatform::moveSprite(SpriteArray array, int index, int x, int y) {
  record("move " + spriteName(array, index));
  Form1::moveSprite(array, index, x, y);
}

void ScriptedPlatform::setSpriteVisible(SpriteArray array, int index, bool visible) {
  record((visible ? "show " : "hide ") + spriteName(array, index));
  Form1::setSpriteVisible(array, index, visible);
}

void ScriptedPlatform::setSpritePicture(SpriteArray array, int index, int source) {
  record("pic " + spriteName(array, index) + " " + std::to_string(source));
  Form1::setSpritePicture(array, index, source);
}

void ScriptedPlatform::setTimerInterval(TimerId timer, int interval) {
  (timer == TimerId::Timer1 ? timer1 : timer2) = interval;
  record((timer == TimerId::Timer1 ? "Timer1 " : "Timer2 ") + std::to_string(interval));
  Form1::setTimerInterval(timer, interval);
}

void ScriptedPlatform::setPen(int x, int y) {
  record("pen " + std::to_string(x) + " " + std::to_string(y));
  Form1::setPen(x, y);
}

void ScriptedPlatform::print(std::string_view text) {
  printed.emplace_back(text);
  record("print");
  Form1::print(text);
}

void ScriptedPlatform::setTitleVisible(bool visible) {
  record(visible ? "show title" : "hide title");
  Form1::setTitleVisible(visible);
}

void ScriptedPlatform::drawTitleScreen() {
  ++titleDrawings;
  record("drawTitleScreen");
  Form1::drawTitleScreen();
}

void ScriptedPlatform::messageBox(std::string_view prompt, std::string_view title) {
  // Stored as (title, prompt), the reverse of the parameter order.
  messageBoxes.emplace_back(title, prompt);
  record("msgbox");
  Form1::messageBox(prompt, title);
  closeBox();
}

void ScriptedPlatform::randomize() {
  // Only recorded: Form1::randomize is not called.
  record("randomize");
}

float ScriptedPlatform::rnd() {
  // An empty queue throws before anything is recorded, so a failed draw leaves no "rnd" in calls.
  // Numbers come out in the order they were queued.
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
