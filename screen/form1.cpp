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
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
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
  removeResizingAndBoxes(window.get());
  openAtDesktopScale(window.get());
  return window;
}

// The software renderer draws the small window on any desktop, with or
// without a graphics driver. Every frame is drawn at 500 x 350 and shown at
// the largest whole factor the window's size allows, centred between black
// bars, so pixels stay crisp and sprites stay on their floors.
RendererHandle createRenderer(SDL_Window* window) {
  RendererHandle renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer || SDL_RenderSetLogicalSize(renderer.get(), clientWidth, clientHeight) != 0 ||
      SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE) != 0) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  return renderer;
}

std::size_t slotOf(Picture picture) {
  return static_cast<std::size_t>(picture);
}

PictureTexture textureOf(SDL_Renderer* renderer, Picture picture) {
  const Surface surface = loadPicture(picture);
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (!texture) {
    throw std::runtime_error(std::string("cannot make a texture of a picture: ") + SDL_GetError());
  }
  // A sprite is an opaque rectangle: nothing of what lies under it shows through.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  return PictureTexture{std::move(texture), surface->w, surface->h};
}

}  // namespace

Form1::Form1(FontBook& fonts, MessageBoxFunction showMessageBox)
    : fonts_(fonts),
      showMessageBox_(std::move(showMessageBox)),
      window_(createWindow()),
      renderer_(createRenderer(window_.get())),
      layer_(renderer_.get(), loadPicture(Picture::background)),
      title_(renderer_.get(), titleBoxDesign().created, titleBoxForeColour, fonts) {
  const TickTime now = std::chrono::steady_clock::now();
  for (const ControlDesign& control : form1Controls) {
    switch (control.kind) {
      case ControlKind::timer:
        timers_.setInterval(control.timer, 0, now);
        break;
      case ControlKind::titleBox:  // made before the loop, with its design values
        break;
      case ControlKind::sprite:
        createSprite(control);
        break;
    }
  }
  // The design order runs from front to back; frames are painted from the back.
  for (auto control = form1Controls.rbegin(); control != form1Controls.rend(); ++control) {
    if (control->kind == ControlKind::sprite) {
      backToFront_.push_back(&sprites_.at(control->array, control->index));
    }
  }
}

void Form1::createSprite(const ControlDesign& control) {
  SpriteSlot& slot = sprites_.at(control.array, control.index);
  slot.area = toSdlRect(control.created);
  if (control.picture) {
    PictureTexture& picture = pictures_[slotOf(*control.picture)];
    picture = textureOf(renderer_.get(), *control.picture);
    slot.picture = &picture;
    slot.area.w = picture.width;
    slot.area.h = picture.height;
  }
}

void Form1::moveSprite(SpriteArray array, int index, int x, int y) {
  SpriteSlot& sprite = sprites_.at(array, index);
  if (sprite.area.x != x || sprite.area.y != y) {
    sprite.area.x = x;
    sprite.area.y = y;
    changed_ = true;
  }
}

void Form1::setSpriteVisible(SpriteArray array, int index, bool visible) {
  SpriteSlot& sprite = sprites_.at(array, index);
  if (sprite.visible != visible) {
    sprite.visible = visible;
    changed_ = true;
  }
}

void Form1::setSpritePicture(SpriteArray array, int index, int source) {
  SpriteSlot& sprite = sprites_.at(array, index);
  const PictureTexture* picture = sprites_.at(array, source).picture;
  if (sprite.picture == picture) {
    return;
  }
  sprite.picture = picture;
  if (picture != nullptr) {
    sprite.area.w = picture->width;
    sprite.area.h = picture->height;
  }
  changed_ = true;
}

void Form1::setTimerInterval(TimerId id, int interval) {
  timers_.setInterval(id, interval, std::chrono::steady_clock::now());
}

void Form1::setPen(int x, int y) {
  layer_.setPen(x, y);
}

void Form1::print(std::string_view text) {
  if (layer_.print(fonts_.windowFont(), text)) {
    changed_ = true;
  }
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
  changed_ = true;
}

void Form1::drawTitleScreen() {
  novaferry::drawTitleScreen(title_);
  changed_ = true;
}

void Form1::messageBox(std::string_view prompt, std::string_view title) {
  // The player sees the moment of the hit behind the box.
  present();
  showMessageBox_(window_.get(), prompt, title);
  discardKeysTypedMeanwhile();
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
  if (!fullscreenCanBeGranted(window_.get())) {
    return;
  }
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  invalidate();
}

void Form1::draw() {
  compose(renderer_.get(), layer_, backToFront_, title_);
}

void Form1::present() {
  if (!changed_) {
    return;
  }
  // The bars around the playfield, after the window took a new size.
  if (bare_) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    bare_ = false;
  }
  draw();
  SDL_RenderPresent(renderer_.get());
  changed_ = false;
}

}  // namespace novaferry
