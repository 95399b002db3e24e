/*
 * Picks the surface each frame is composed into: a view into the window's own pixels when drawn
 * unscaled at a non-negative origin, otherwise a black canvas made once and kept.
 */
#include "screen/playfield_target.h"

#include <stdexcept>
#include <string>

#include "core/colour.h"
#include "core/form1_design.h"

namespace novaferry {

SDL_Surface* PlayfieldTarget::surfaceFor(SDL_Surface* window, int factor, const SDL_Point& origin) {
  // A negative origin would put the view's first pixel before the window's buffer, so that case
  // also uses the canvas.
  direct_ = factor == 1 && origin.x >= 0 && origin.y >= 0;
  if (!direct_) {
    if (!canvas_) {
      canvas_.emplace(clientWidth, clientHeight, black);
    }
    return canvas_->surface();
  }
  // SDL makes a new window surface when the window takes a new size.
  if (window != viewedWindow_ || window->pixels != viewedPixels_ || origin.x != viewedOrigin_.x ||
      origin.y != viewedOrigin_.y) {
    // With origin (10, 20) and 4 bytes a pixel, the view starts 20 rows plus 40 bytes in and
    // shares the window's pitch.
    auto* atOrigin = static_cast<Uint8*>(window->pixels) + origin.y * window->pitch +
                     origin.x * window->format->BytesPerPixel;
    view_.reset(SDL_CreateRGBSurfaceWithFormatFrom(atOrigin, clientWidth, clientHeight,
                                                   window->format->BitsPerPixel, window->pitch,
                                                   window->format->format));
    if (!view_) {
      throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    viewedWindow_ = window;
    viewedPixels_ = window->pixels;
    viewedOrigin_ = origin;
  }
  return view_.get();
}

}  // namespace novaferry
