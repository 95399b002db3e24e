/*
 * Keeps the window's background and one canvas that holds printed text over a copy of the
 * background, sized to the union of all printed areas. print grows that canvas through
 * makeRoomFor, repaint clears text back to the background, and drawOnto composes both into a
 * frame.
 */
#include "core/window_layer.h"

#include <utility>

#include "core/form1_design.h"

namespace novaferry {

WindowLayer::WindowLayer(const PixelPicture& background, const GlyphFace& font)
    : background_(background), font_(font) {
  // Room for the longest score from the start, so that printing it in play
  // never allocates.
  const LineCoverage& longest = layout_.lay(font_, "SCORE 2147483647");
  // This first layout also counts any characters the font lacks in missingCharacters.
  const auto room = static_cast<std::size_t>(longest.width * longest.height);
  printedText_.reserve(room);
  spare_.reserve(room);
}

void WindowLayer::setPen(int x, int y) {
  penX_ = x;
  penY_ = y;
}

Rect WindowLayer::print(std::string_view text) {
  // A repeat of the last print is skipped until repaint forgets it.
  if (penX_ == printedX_ && penY_ == printedY_ && text == printed_) {
    return Rect{};
  }
  printed_ = text;
  printedX_ = penX_;
  printedY_ = penY_;
  const LineCoverage& line = layout_.lay(font_, text);
  const Rect box{penX_, penY_, line.width, line.height};
  const Rect shown = intersection(box, clientArea);
  if (!shown.empty()) {
    makeRoomFor(shown);
    printedText_.shade(line, penX_ - printedArea_.x, penY_ - printedArea_.y, white, black);
  }
  return box;
}

void WindowLayer::makeRoomFor(const Rect& area) {
  if (contains(printedArea_, area)) {
    return;
  }
  // For example, printed area (10,10,50,20) and a new area (40,40,30,10) give room (10,10,60,40),
  // with the old text copied at offset (0,0). Swapping the canvases keeps the storage of both.
  const Rect room = unite(printedArea_, area);
  spare_.reset(room.w, room.h, black);
  spare_.draw(background_, room, 0, 0);
  if (!printedArea_.empty()) {
    spare_.draw(printedText_.view(), printedText_.area(), printedArea_.x - room.x,
                printedArea_.y - room.y);
  }
  std::swap(printedText_, spare_);
  printedArea_ = room;
}

void WindowLayer::repaint(const Rect& area) {
  // Forgets the last print, so the same text is drawn again after a repaint.
  printedX_ = -1;
  printedY_ = -1;
  printed_.clear();
  if (printedArea_.empty()) {
    return;
  }
  if (contains(area, printedArea_)) {
    printedArea_ = Rect{};
    return;
  }
  const Rect cleared = intersection(area, printedArea_);
  if (!cleared.empty()) {
    printedText_.draw(background_, cleared, cleared.x - printedArea_.x, cleared.y - printedArea_.y);
  }
}

void WindowLayer::drawOnto(Canvas& frame, const Rect& area) const {
  frame.draw(background_, area, area.x, area.y);
  const Rect overlap = intersection(area, printedArea_);
  if (!overlap.empty()) {
    frame.draw(printedText_.view(),
               Rect{overlap.x - printedArea_.x, overlap.y - printedArea_.y, overlap.w, overlap.h},
               overlap.x, overlap.y);
  }
}

}  // namespace novaferry
