/*
 * Reads the game's state off captured windows. findTaxi finds the taxi by the three colours only
 * it wears, tells its direction from where its lamps sit, and tells whether it carries a passenger
 * from black pixels in its canopy. playfieldIn undoes the window's whole-number scaling and
 * centring to recover the 500 x 350 playfield, and rejects a window that is not an exact
 * enlargement.
 */
#include "harness/playfield.h"

#include <algorithm>

namespace novaferry::e2e {

std::optional<TaxiSighting> findTaxi(const Frame& frame) {
  int left = frame.width;
  int right = -1;
  int top = frame.height;
  long lampColumns = 0;
  long lampCount = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Rgb pixel = frame.at(x, y);
      if (pixel != colour::taxiBody && pixel != colour::taxiTrim && pixel != colour::taxiLamp) {
        continue;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      if (pixel == colour::taxiLamp) {
        lampColumns += x;
        ++lampCount;
      }
    }
  }
  // No taxi colour at all, or no lamp to tell its direction by, gives none.
  if (right < 0 || lampCount == 0) {
    return std::nullopt;
  }
  // Its coloured parts span columns 1 to 30 and start on row 1 of the
  // picture; the rear lamps sit at the back.
  TaxiSighting taxi;
  taxi.x = left - 1;
  taxi.y = top - 1;
  // Facing right, the lamps' mean column lies left of the coloured span's centre. For example,
  // with left 100 and right 129 the centre is 114, so lamps averaging column 102 mean facing
  // right.
  taxi.facingRight = lampColumns < lampCount * (left + right) / 2;
  // A passenger aboard is a black figure in the white canopy, columns 19 to
  // 26 and rows 11 to 22 of the picture facing right, mirrored facing left.
  const int figureLeft = taxi.x + (taxi.facingRight ? 19 : 5);
  int black = 0;
  for (int y = taxi.y + 11; y <= taxi.y + 22 && y < frame.height; ++y) {
    for (int x = std::max(figureLeft, 0); x <= figureLeft + 7 && x < frame.width; ++x) {
      black += frame.at(x, y) == colour::black ? 1 : 0;
    }
  }
  // The box is 8 columns by 12 rows, 96 pixels; more than 30 black ones count as a passenger.
  taxi.carrying = black > 30;
  return taxi;
}

std::optional<Frame> playfieldIn(const Frame& window, int stray) {
  // A 1024 x 768 window gives factor min(2, 2) = 2, left (1024 - 1000) / 2 = 12 and top (768 -
  // 700) / 2 = 34. A window smaller than 500 x 350 still gets factor 1 and then fails on a
  // negative offset.
  const int factor =
      std::max(1, std::min(window.width / clientWidth, window.height / clientHeight));
  const int left = (window.width - clientWidth * factor) / 2;
  const int top = (window.height - clientHeight * factor) / 2;
  if (left < 0 || top < 0) {
    return std::nullopt;
  }
  Frame playfield{clientWidth, clientHeight, {}};
  playfield.pixels.reserve(static_cast<std::size_t>(clientWidth * clientHeight));
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      // Only the top-left pixel of each square is sampled; the pass below checks every other pixel
      // against it.
      playfield.pixels.push_back(window.at(left + x * factor, top + y * factor));
    }
  }
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const int px = x - left;
      const int py = y - top;
      const bool inside =
          px >= 0 && py >= 0 && px < clientWidth * factor && py < clientHeight * factor;
      const Rgb wanted = inside ? playfield.at(px / factor, py / factor) : colour::black;
      // Each mismatch uses up one of `stray`; the first mismatch beyond that allowance rejects the
      // window.
      if (window.at(x, y) != wanted && --stray < 0) {
        return std::nullopt;
      }
    }
  }
  return playfield;
}

}  // namespace novaferry::e2e
