#include "screen/desktop_window.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "assets/pictures.h"
#include "core/placement.h"
#include "screen/desktop_scale.h"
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

// SDL makes a Wayland window through EGL, which a desktop without a graphics
// driver cannot give; X needs none.
std::string whyNoWindow() {
  std::string why = std::string("cannot open the window: ") + SDL_GetError();
  if (const char* driver = SDL_GetCurrentVideoDriver();
      driver != nullptr && std::string_view(driver) == "wayland") {
    why +=
        "; a Wayland window needs EGL, OpenGL ES and a graphics driver (on Debian libegl1, "
        "libgles2 and libgl1-mesa-dri), or start the game on X with SDL_VIDEODRIVER=x11";
  }
  return why;
}

WindowHandle createWindow() {
  const SDL_Point at = centredOnScreen(clientWidth, clientHeight);
  // A HiDPI output gets pixels of its own size rather than a picture its
  // compositor enlarges and blurs.
  WindowHandle window(SDL_CreateWindow(form1Caption, at.x, at.y, clientWidth, clientHeight,
                                       SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    throw std::runtime_error(whyNoWindow());
  }
  SDL_SetWindowIcon(window.get(), loadPicture(Picture::icon).get());
  letTheWindowBeResized(window.get());
  openAtDesktopScale(window.get());
  return window;
}

// The frame's pixels are 0x00RRGGBB, SDL's RGB888: SDL reads them in place.
Surface viewOf(const Canvas& frame) {
  Surface view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(frame.row(0)), frame.width(), frame.height(), 32,
      frame.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGB888));
  if (!view) {
    throw std::runtime_error(std::string("cannot show the frame: ") + SDL_GetError());
  }
  SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_NONE);
  return view;
}

SDL_Rect sdlRect(const Rect& rect) {
  return SDL_Rect{rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

DesktopWindow::DesktopWindow(Form1& form)
    : form_(form), window_(createWindow()), frame_(viewOf(form.frame())) {}

void DesktopWindow::show() {
  SDL_ShowWindow(window_.get());
  invalidate();
  present();
}

void DesktopWindow::toggleFullscreen() {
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

std::optional<SDL_Point> DesktopWindow::playfieldAt(int x, int y) const {
  // The point is in the desktop's units, the playfield placed in the
  // window's pixels, more of them on a HiDPI output.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  int pixelsAcross = 0;
  int pixelsDown = 0;
  SDL_GetWindowSizeInPixels(window_.get(), &pixelsAcross, &pixelsDown);
  if (width > 0 && height > 0) {
    x = x * pixelsAcross / width;
    y = y * pixelsDown / height;
  }
  const auto pixel = novaferry::playfieldAt(wholePlacement(pixelsAcross, pixelsDown), x, y);
  if (!pixel) {
    return std::nullopt;
  }
  return SDL_Point{(*pixel)[0], (*pixel)[1]};
}

// The frame's rectangle `area`, copied into the window at its whole factor.
void DesktopWindow::send(SDL_Surface* window, const Rect& area, const Placement& at) {
  SDL_Rect from = sdlRect(area);
  SDL_Rect to = sdlRect(inWindow(at, area));
  if (at.factor == 1) {
    SDL_BlitSurface(frame_.get(), &from, window, &to);
  } else {
    SDL_BlitScaled(frame_.get(), &from, window, &to);
  }
}

void DesktopWindow::present() {
  SDL_Surface* window = SDL_GetWindowSurface(window_.get());
  if (window == nullptr) {
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  const FrameChanges changes = form_.present();
  if (!whole_ && changes.empty()) {
    return;
  }
  const Placement at = wholePlacement(window->w, window->h);
  // The first frame, and every one after the window was uncovered or took a
  // new size: the bars around the playfield too.
  if (whole_ || changes.all) {
    if (whole_) {
      for (const Rect& bar : bars(at, window->w, window->h)) {
        if (!bar.empty()) {
          const SDL_Rect fill = sdlRect(bar);
          SDL_FillRect(window, &fill, SDL_MapRGB(window->format, 0, 0, 0));
        }
      }
    }
    send(window, clientArea, at);
    if (whole_) {
      SDL_UpdateWindowSurface(window_.get());
    } else {
      sent_[0] = sdlRect(at.shown);
      SDL_UpdateWindowSurfaceRects(window_.get(), sent_.data(), 1);
    }
    whole_ = false;
    return;
  }
  std::size_t count = 0;
  for (const Rect& area : changes.rects) {
    send(window, area, at);
    sent_[count++] = sdlRect(inWindow(at, area));
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), sent_.data(), static_cast<int>(count));
}

}  // namespace novaferry
