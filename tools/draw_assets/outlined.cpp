/*
 * Builds vehicle shapes as lists of row spans and paints them with black outlines. rect and
 * operator+ put areas together, and scaled enlarges them. drawOutlined inks every area's one-pixel
 * neighbourhood black before filling the areas in their colours, so the two passes must stay in
 * that order.
 */
#include "outlined.h"

#include <algorithm>

#include "palette.h"

namespace novaferry::draw {

Area rect(int x0, int y0, int x1, int y1) {
  Area area;
  for (int y = y0; y <= y1; ++y) {
    area.push_back({y, x0, x1});
  }
  return area;
}

Area operator+(Area a, const Area& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Area scaled(const Area& area, int from, int to) {
  Area out;
  for (const Span& span : area) {
    // Each source row or column covers the target range from its own scaled start up to the next
    // one's. For example, going from 32 to 48, the span {1, 5, 7} becomes rows 1 and 2 with x
    // 7..11, because 5*48/32 = 7 and 8*48/32 - 1 = 11.
    for (int y = span.y * to / from; y < (span.y + 1) * to / from; ++y) {
      out.push_back({y, span.x0 * to / from, (span.x1 + 1) * to / from - 1});
    }
  }
  return out;
}

Canvas drawOutlined(int size, Rgb background, const std::vector<Element>& elements) {
  Canvas canvas(size, size, background);
  for (const Element& element : elements) {
    for (const Span& span : element.area) {
      canvas.fill(std::max(span.x0 - 1, 0), std::max(span.y - 1, 0),
                  std::min(span.x1 + 1, size - 1), std::min(span.y + 1, size - 1), colour::black);
    }
  }
  for (const Element& element : elements) {
    for (const Span& span : element.area) {
      canvas.row(span.y, span.x0, span.x1, element.colour);
    }
  }
  return canvas;
}

}  // namespace novaferry::draw
