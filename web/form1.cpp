#include "web/form1.h"

#include <chrono>

#include "core/title_screen.h"
#include "web/page.h"

namespace novaferry {

Form1::Form1() {
  const TickTime now = std::chrono::steady_clock::now();
  for (const ControlDesign& control : form1Controls) {
    if (control.kind == ControlKind::timer) {
      timers_.setInterval(control.timer, 0, now);
    }
  }
}

// The canvas is drawn whole when anything on it changed.
void Form1::moveSprite(SpriteArray array, int index, int x, int y) {
  changed_ = !sprites_.move(array, index, x, y).empty() || changed_;
}

void Form1::setSpriteVisible(SpriteArray array, int index, bool visible) {
  changed_ = !sprites_.setVisible(array, index, visible).empty() || changed_;
}

void Form1::setSpritePicture(SpriteArray array, int index, int source) {
  changed_ = !sprites_.setPicture(array, index, source).empty() || changed_;
}

void Form1::setTimerInterval(TimerId id, int interval) {
  timers_.setInterval(id, interval, std::chrono::steady_clock::now());
}

void Form1::setPen(int x, int y) {
  layer_.setPen(x, y);
}

void Form1::print(std::string_view text) {
  if (layer_.print(text)) {
    changed_ = true;
  }
}

void Form1::setTitleVisible(bool visible) {
  if (title_.visible() == visible) {
    return;
  }
  // What the hidden box uncovers is painted afresh from the background
  // picture, so no score of an earlier game shows through the new one.
  if (!visible) {
    layer_.repaint(title_.area());
  }
  title_.setVisible(visible);
  changed_ = true;
}

void Form1::drawTitleScreen() {
  novaferry::drawTitleScreen(title_);
  changed_ = true;
}

// The rules call the box and go on once it is dismissed, but a page cannot
// wait inside a call. So the box opens and the call returns at once, and the
// binding keeps the promise itself: until the box is dismissed, no frame is
// drawn (the canvas keeps the moment of the hit) and no key reaches the game
// (keys typed meanwhile are dropped). No tick runs either: right after the box
// the rules stop Timer1 and go back to the title screen, which the next frame
// shows once the box has closed. Waiting inside the call would need the whole
// program rebuilt to unwind and rewind its stack, a larger and slower build.
void Form1::messageBox(std::string_view prompt, std::string_view title) {
  present();
  boxOpen_ = true;
  page::showMessageBox(
      prompt, title,
      [](void* form) {
        static_cast<Form1*>(form)->boxOpen_ = false;
        static_cast<Form1*>(form)->changed_ = true;
      },
      this);
}

void Form1::randomize() {
  random_.reseedFromClock();
}

float Form1::rnd() {
  return random_.next();
}

void Form1::present() {
  if (!changed_ || boxOpen_) {
    return;
  }
  draw();
  changed_ = false;
}

void Form1::draw() {
  const Rect& box = title_.area();
  const bool covered = title_.visible() && box.x <= 0 && box.y <= 0 &&
                       box.x + box.w >= clientWidth && box.y + box.h >= clientHeight;
  // Nothing behind a title box over the whole client area can show.
  if (!covered) {
    page::drawSurface(page::Surface::screen, page::Surface::windowLayer, 0, 0);
    for (const SpriteSlot* shown : sprites_.backToFront()) {
      if (shown->visible && shown->picture) {
        page::drawPicture(page::Surface::screen, *shown->picture,
                          Rect{0, 0, shown->area.w, shown->area.h}, shown->area.x, shown->area.y);
      }
    }
  }
  if (title_.visible()) {
    page::drawSurface(page::Surface::screen, page::Surface::titleBox, box.x, box.y);
  }
}

}  // namespace novaferry
