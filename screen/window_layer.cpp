/*
 * Keeps the window's bottom layer as the background picture plus one canvas of printed text that
 * spans only the area text has reached so far. print renders at the pen set by setPen and grows
 * that canvas through makeRoomFor. repaint wipes text back to the background and forgets the last
 * print, and drawOnto composites both layers for any area.
 */
#include "screen/window_layer.h"

#include <string>
#include <utility>

namespace novaferry {
namespace {

constexpr SDL_Rect client{0, 0, clientWidth, clientHeight};

// True when inner lies wholly inside outer. An empty rectangle makes SDL_IntersectRect fail, so it
// never counts as held.
bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  SDL_Rect both{};
  return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
}

}  // namespace

WindowLayer::WindowLayer(Surface background) : background_(std::move(background)) {}

void WindowLayer::setPen(int x, int y) {
  pen_ = SDL_Point{x, y};
}

SDL_Rect WindowLayer::print(TTF_Font* font, std::string_view text) {
  // The same text at the same pen is already on the canvas. repaint resets both values, so text it
  // wiped is printed again.
  if (pen_.x == printedAt_.x && pen_.y == printedAt_.y && text == printed_) {
    return SDL_Rect{};
  }
  // Recorded before rendering, so a failed render also counts as printed for the check above.
  printed_ = text;
  printedAt_ = pen_;
  const Surface rendered(
      TTF_RenderUTF8_Shaded(font, printed_.c_str(), toSdlColor(white), toSdlColor(black)));
  if (!rendered) {
    return SDL_Rect{};
  }
  const SDL_Rect box{pen_.x, pen_.y, rendered->w, rendered->h};
  SDL_Rect shown{};
  // Only the part inside the client area widens the canvas. E.g. with canvas {10,10,50,20} and
  // text box {40,12,30,16}, the box is not held, the union is {10,10,60,20}, and the text lands at
  // canvas (30,2).
  if (SDL_IntersectRect(&box, &client, &shown)) {
    makeRoomFor(shown);
    printedText_->draw(rendered.get(), nullptr, pen_.x - printedArea_.x, pen_.y - printedArea_.y);
  }
  return box;
}

void WindowLayer::makeRoomFor(const SDL_Rect& area) {
  if (printedText_ && holds(printedArea_, area)) {
    return;
  }
  SDL_Rect room = area;
  if (printedText_) {
    SDL_UnionRect(&printedArea_, &area, &room);
  }
  Canvas grown(room.w, room.h, black);
  // Background first, then the old canvas over it, so earlier text survives the growth.
  grown.draw(background_.get(), &room, 0, 0);
  if (printedText_) {
    grown.draw(printedText_->surface(), nullptr, printedArea_.x - room.x, printedArea_.y - room.y);
  }
  printedText_ = std::move(grown);
  printedArea_ = room;
}

void WindowLayer::repaint(const SDL_Rect& area) {
  printedAt_ = SDL_Point{-1, -1};
  printed_.clear();
  if (!printedText_) {
    return;
  }
  if (holds(area, printedArea_)) {
    printedText_.reset();
    return;
  }
  SDL_Rect cleared{};
  if (SDL_IntersectRect(&area, &printedArea_, &cleared)) {
    printedText_->draw(background_.get(), &cleared, cleared.x - printedArea_.x,
                       cleared.y - printedArea_.y);
  }
}

void WindowLayer::drawOnto(SDL_Surface* picture, const SDL_Rect& area) const {
  // SDL_BlitSurface may clip and rewrite its destination rectangle, hence the copy.
  SDL_Rect at = area;
  SDL_BlitSurface(background_.get(), &area, picture, &at);
  SDL_Rect overlap{};
  if (printedText_ && SDL_IntersectRect(&area, &printedArea_, &overlap)) {
    SDL_Rect from{overlap.x - printedArea_.x, overlap.y - printedArea_.y, overlap.w, overlap.h};
    SDL_BlitSurface(printedText_->surface(), &from, picture, &overlap);
  }
}

}  // namespace novaferry
