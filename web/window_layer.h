#pragma once

#include <string>
#include <string_view>

#include "core/form1_design.h"

namespace novaferry {

// The window's own layer, behind every sprite: the background picture and the
// text printed on the window, white on an opaque black box in the window's font.
class WindowLayer {
 public:
  WindowLayer();

  void setPen(int x, int y);
  // Returns whether the layer changed: printing the same text at the same pen
  // again changes nothing.
  bool print(std::string_view text);
  // The window repaints `area` from its background picture: text printed there is gone.
  void repaint(const Rect& area);

 private:
  int penX_ = 0;
  int penY_ = 0;
  int printedX_ = -1;
  int printedY_ = -1;
  std::string printed_;
};

}  // namespace novaferry
