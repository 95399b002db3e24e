#include "screen/form1.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/title_screen.h"
#include "screen/composition.h"
#include "screen/desktop_scale.h"
#include "screen/message_box.h"
#include "screen/window_frame.h"

namespace novaferry {
namespace {

// On a desktop that draws everything larger, the playfield opens as many
// times larger as fits the screen.
void openAtDesktopScale(SDL_Window* window) {
  SDL_Rect usable{0, 0, clientWidth, clientHeight};
  SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable);
  const int factor = startFactor(desktopScale(window), usable);
  if (factor > 1) {
    SDL_SetWindowSize(window, clientWidth * factor, clientHeight * factor);
    centreInUsableArea(window);
  }
}

WindowHandle createWindow() {
  const SDL_Point at = centredOnScreen(clientWidth, clientHeight);
  WindowHandle window(
      SDL_CreateWindow(form1Caption, at.x, at.y, clientWidth, clientHeight, SDL_WINDOW_HIDDEN));
  if (!window) {
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  SDL_SetWindowIcon(window.get(), loadPicture(Picture::icon).get());
  letTheWindowBeResized(window.get());
  openAtDesktopScale(window.get());
  return window;
}

constexpr SDL_Rect playfield{0, 0, clientWidth, clientHeight};

// Where a part of the playfield lies on a window that shows it `factor` times
// larger from `origin`.
SDL_Rect onWindow(const SDL_Rect& area, int factor, const SDL_Point& origin) {
  return SDL_Rect{origin.x + area.x * factor, origin.y + area.y * factor, area.w * factor,
                  area.h * factor};
}

void enlarge(SDL_Surface* picture, const SDL_Rect& area, SDL_Surface* window, int factor,
             const SDL_Point& origin) {
  SDL_Rect from = area;
  SDL_Rect to = onWindow(area, factor, origin);
  if (factor == 1) {
    SDL_BlitSurface(picture, &from, window, &to);
  } else {
    SDL_BlitScaled(picture, &from, window, &to);
  }
}

}  // namespace

Form1::Form1(FontBook& fonts, MessageBoxFunction showMessageBox)
    : fonts_(fonts),
      showMessageBox_(std::move(showMessageBox)),
      window_(createWindow()),
      layer_(loadPicture(Picture::background)),
      title_(titleBoxDesign().created, titleBoxForeColour, fonts) {
  const TickTime now = std::chrono::steady_clock::now();
  for (const ControlDesign& control : form1Controls) {
    if (control.kind == ControlKind::timer) {
      timers_.setInterval(control.timer, 0, now);
    } else if (control.kind == ControlKind::sprite && control.picture) {
      // A sprite is an opaque rectangle: nothing of what lies under it shows through.
      pictures_[static_cast<std::size_t>(*control.picture)] =
          opaqueCopyOf(loadPicture(*control.picture).get());
    }
  }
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
    damage_.add(toSdlRect(area));
  }
}

void Form1::setTimerInterval(TimerId id, int interval) {
  timers_.setInterval(id, interval, std::chrono::steady_clock::now());
}

void Form1::setPen(int x, int y) {
  layer_.setPen(x, y);
}

void Form1::print(std::string_view text) {
  damage_.add(layer_.print(fonts_.windowFont(), text));
}

void Form1::setTitleVisible(bool visible) {
  if (title_.visible() == visible) {
    return;
  }
  // What the hidden box uncovers is painted afresh from the background
  // picture, so no score of an earlier game shows through the new one.
  if (!visible) {
    layer_.repaint(title_.sdlArea());
  }
  title_.setVisible(visible);
  damage_.add(title_.sdlArea());
}

void Form1::drawTitleScreen() {
  novaferry::drawTitleScreen(title_);
  damage_.addAll();
}

void Form1::messageBox(std::string_view prompt, std::string_view title) {
  // The player sees the moment of the hit behind the box.
  present();
  showMessageBox_(window_.get(), prompt, title);
  discardKeysTypedMeanwhile();
  heldAlt_.forget();
  gamepads_.discardPressesMeanwhile();
}

void Form1::randomize() {
  random_.reseedFromClock();
}

float Form1::rnd() {
  return random_.next();
}

void Form1::show() {
  SDL_ShowWindow(window_.get());
  invalidate();
  present();
}

void Form1::toggleFullscreen() {
  // Asked where nobody can grant it, SDL would take the window for as large
  // as the screen while it stays as it is.
  if (coveringTheScreen_ || !fullscreenCanBeGranted(window_.get())) {
    coverTheScreen(window_.get(), coveringTheScreen_);
    invalidate();
    return;
  }
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  invalidate();
}

void Form1::drawWhole(SDL_Surface* picture) const {
  compose(picture, playfield, layer_, sprites_, pictures_, title_);
}

void Form1::present() {
  if (damage_.empty()) {
    return;
  }
  SDL_Surface* window = SDL_GetWindowSurface(window_.get());
  if (window == nullptr) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  const int factor = fittingFactor(window->w, window->h);
  const SDL_Point origin{(window->w - clientWidth * factor) / 2,
                         (window->h - clientHeight * factor) / 2};
  SDL_Surface* picture = target_.surfaceFor(window, factor, origin);
  if (damage_.all()) {
    presentAll(window, picture, factor, origin);
  } else {
    std::size_t count = 0;
    for (const SDL_Rect& area : damage_.rects()) {
      compose(picture, area, layer_, sprites_, pictures_, title_);
      if (!target_.isWindow()) {
        enlarge(picture, area, window, factor, origin);
      }
      sent_[count++] = onWindow(area, factor, origin);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), sent_.data(), static_cast<int>(count));
  }
  damage_.clear();
}

// The first frame, and every one after the window was uncovered or took a
// new size: the bars around the playfield too.
void Form1::presentAll(SDL_Surface* window, SDL_Surface* picture, int factor,
                       const SDL_Point& origin) {
  SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  drawWhole(picture);
  if (!target_.isWindow()) {
    enlarge(picture, playfield, window, factor, origin);
  }
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace novaferry
