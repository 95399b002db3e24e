/*
 * Implements the platform the rules call. Sprite, text and title calls change the scene and note
 * the area in `changed_`, and `present` composes those areas into `frame_`. Areas move through
 * three Damage sets in turn: `changed_`, then `composed_`, then `told_`, which backs the span
 * `present` returns. The message box is drawn straight onto the frame, not by `compose`, so
 * composing stops while it is open and the whole frame is redone when it closes. `rnd` draws from
 * the random source or from a fed queue, and each draw also goes to the recorder.
 */
#include "core/form1.h"

#include <chrono>
#include <cstddef>

#include "core/printed_text.h"
#include "core/title_screen.h"

namespace novaferry {

TickTime steadyNow() {
  return std::chrono::steady_clock::now();
}

Form1::Form1(const PicturePixels& pictures, GlyphTable glyphs, Clock clock)
    : pictures_(pictures),
      clock_(clock),
      layer_(pictures[static_cast<std::size_t>(Picture::background)], faceOf(glyphs, windowFace)),
      title_(titleBoxDesign().created, titleBoxForeColour, glyphs),
      box_(glyphs),
      frame_(clientWidth, clientHeight, black) {
  // The first `present` must compose the whole frame, since nothing has been drawn into it yet.
  changed_.addAll();
}

void Form1::moveSprite(SpriteArray array, int index, int x, int y) {
  noteChanges(sprites_.move(array, index, x, y));
}

void Form1::setSpriteVisible(SpriteArray array, int index, bool visible) {
  noteChanges(sprites_.setVisible(array, index, visible));
}

void Form1::setSpritePicture(SpriteArray array, int index, int source) {
  noteChanges(sprites_.setPicture(array, index, source));
}

void Form1::noteChanges(const SpriteChanges& changes) {
  for (const Rect& area : changes) {
    changed_.add(area);
  }
}

void Form1::setTimerInterval(TimerId id, int interval) {
  timers_.setInterval(id, interval, clock_());
}

void Form1::setPen(int x, int y) {
  layer_.setPen(x, y);
}

void Form1::print(std::string_view text) {
  changed_.add(layer_.print(text));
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
  changed_.add(title_.area());
}

void Form1::drawTitleScreen() {
  novaferry::drawTitleScreen(title_);
  changed_.addAll();
}

void Form1::messageBox(std::string_view prompt, std::string_view title) {
  // Pending changes go in first, so the frame under the box shows the moment of the hit. Later
  // changes wait in `changed_` until the box closes.
  composeChanges();
  box_.open(prompt, title);
  box_.draw(frame_);
  composed_.add(box_.area());
}

void Form1::closeBox() {
  box_.close();
  // The box was painted over the frame itself, so everything is composed afresh to remove it.
  changed_.addAll();
}

void Form1::randomize() {
  random_.reseedFromClock();
}

float Form1::rnd() {
  float r = 0.0f;
  // Numbers are drawn from the queue only while fed; a fed, empty queue throws. Fed numbers go to
  // the recorder just as drawn ones do.
  if (!fed_) {
    r = random_.next();
  } else if (!fedRandoms_.empty()) {
    r = fedRandoms_.front();
    fedRandoms_.pop_front();
  } else {
    throw RandomsRanOut();
  }
  if (recorder_ != nullptr) {
    recorder_->drew(r);
  }
  return r;
}

Canvas Form1::wholeFrame() const {
  Canvas whole(clientWidth, clientHeight, black);
  // `compose` never draws the message box, so this frame lacks it even while it is open.
  compose(whole, clientArea);
  return whole;
}

int Form1::missingCharacters() const {
  return layer_.missingCharacters() + title_.missingCharacters() + box_.missingCharacters();
}

FrameChanges Form1::present() {
  if (!box_.isOpen()) {
    composeChanges();
  }
  // The rectangles are copied into `told_`, so the returned span stays valid after `composed_` is
  // cleared, until the next call.
  told_ = composed_;
  composed_.clear();
  return FrameChanges{told_.all(), told_.rects()};
}

void Form1::composeChanges() {
  if (changed_.all()) {
    compose(frame_, clientArea);
    composed_.addAll();
  } else {
    for (const Rect& area : changed_.rects()) {
      compose(frame_, area);
      composed_.add(area);
    }
  }
  changed_.clear();
}

// The window's layer, the visible sprites from back to front over it, and the
// title box over everything while it is shown.
void Form1::compose(Canvas& frame, const Rect& area) const {
  const Rect& box = title_.area();
  // Nothing behind a title box over the whole area can show.
  if (!title_.visible() || !contains(box, area)) {
    layer_.drawOnto(frame, area);
    for (const SpriteSlot* sprite : sprites_.backToFront()) {
      const Rect shown = intersection(sprite->area, area);
      if (sprite->visible && sprite->picture && !shown.empty()) {
        // The source rectangle is the shown part relative to the sprite. With a sprite at
        // {100,50,32,32} and area {110,40,50,50}, shown is {110,50,22,32} and the source is
        // {10,0,22,32}, drawn at (110,50).
        frame.draw(pictures_[static_cast<std::size_t>(*sprite->picture)],
                   Rect{shown.x - sprite->area.x, shown.y - sprite->area.y, shown.w, shown.h},
                   shown.x, shown.y);
      }
    }
  }
  const Rect covered = intersection(box, area);
  if (title_.visible() && !covered.empty()) {
    frame.draw(title_.canvas().view(),
               Rect{covered.x - box.x, covered.y - box.y, covered.w, covered.h}, covered.x,
               covered.y);
  }
}

}  // namespace novaferry
