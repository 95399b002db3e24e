/*
 * Keeps the window's layer on the page's windowLayer surface, which starts black at the client
 * size, is covered with the background picture and then gets text at the pen. It remembers the
 * last text and where it went, so a repeated print is skipped, and repaint forgets that.
 */
#include "web/window_layer.h"

#include <algorithm>

#include "web/page.h"

namespace novaferry {

WindowLayer::WindowLayer() {
  page::makeSurface(page::Surface::windowLayer, clientWidth, clientHeight, black);
  page::drawPicture(page::Surface::windowLayer, Picture::background,
                    Rect{0, 0, clientWidth, clientHeight}, 0, 0);
}

void WindowLayer::setPen(int x, int y) {
  penX_ = x;
  penY_ = y;
}

bool WindowLayer::print(std::string_view text) {
  // Printing "120" at (10, 5) twice draws only the first time.
  if (penX_ == printedX_ && penY_ == printedY_ && text == printed_) {
    return false;
  }
  printed_ = text;
  printedX_ = penX_;
  printedY_ = penY_;
  page::drawText(page::Surface::windowLayer, printed_, penX_, penY_,
                 page::TextStyle{windowFontPoints, false, false, white, black});
  return true;
}

void WindowLayer::repaint(const Rect& area) {
  // The area is clipped to the client area: x = -20 with w = 100 paints 0 to 80.
  const int left = std::max(area.x, 0);
  const int top = std::max(area.y, 0);
  const int right = std::min(area.x + area.w, clientWidth);
  const int bottom = std::min(area.y + area.h, clientHeight);
  if (left < right && top < bottom) {
    page::drawPicture(page::Surface::windowLayer, Picture::background,
                      Rect{left, top, right - left, bottom - top}, left, top);
  }
  // The repaint may have erased the last text, so the next print must draw even an identical one.
  printedX_ = -1;
  printedY_ = -1;
  printed_.clear();
}

}  // namespace novaferry
