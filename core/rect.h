#pragma once

#include <algorithm>

namespace novaferry {

// A rectangle of pixels: top-left corner, width and height.
struct Rect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  constexpr bool empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part the two share; empty when they do not meet.
constexpr Rect intersection(const Rect& a, const Rect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w);
  const int bottom = std::min(a.y + a.h, b.y + b.h);
  return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

constexpr bool overlap(const Rect& a, const Rect& b) {
  return !intersection(a, b).empty();
}

constexpr bool contains(const Rect& outer, const Rect& inner) {
  return intersection(outer, inner) == inner;
}

// The smallest rectangle holding both.
constexpr Rect unite(const Rect& a, const Rect& b) {
  if (a.empty()) {
    return b;
  }
  if (b.empty()) {
    return a;
  }
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return Rect{left, top, std::max(a.x + a.w, b.x + b.w) - left,
              std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace novaferry
