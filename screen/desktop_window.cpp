#include "screen/desktop_window.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "assets/pictures.h"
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

// The window's pixels hold the frame as it is: 500 x 350 of 0x00RRGGBB,
// rows packed.
bool holdsThePlayfield(const SDL_Surface* window) {
  return window->w == clientWidth && window->h == clientHeight &&
         window->format->format == SDL_PIXELFORMAT_RGB888 &&
         window->pitch == clientWidth * static_cast<int>(sizeof(Pixel));
}

}  // namespace

DesktopWindow::DesktopWindow(Form1& form)
    : form_(form), window_(createWindow()), frame_(viewOf(form.frame())) {
  SDL_AddEventWatch(&watch, this);
}

DesktopWindow::~DesktopWindow() {
  SDL_DelEventWatch(&watch, this);
  if (form_.frame().placed()) {
    form_.dropFrame();
  }
}

// SDL frees the window's pixels at the first look at the window after it took
// a new size: the frame must be out of them before then, so it leaves as the
// news arrives.
int DesktopWindow::watch(void* self, SDL_Event* event) {
  auto& window = *static_cast<DesktopWindow*>(self);
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      event->window.windowID == SDL_GetWindowID(window.window_.get())) {
    window.takeFrameBack();
  }
  return 1;
}

void DesktopWindow::takeFrameBack() {
  if (form_.frame().placed()) {
    form_.placeFrame({});
    frame_ = viewOf(form_.frame());
  }
}

void DesktopWindow::placeFrame(SDL_Surface* window) {
  if (!holdsThePlayfield(window)) {
    takeFrameBack();
  } else if (!form_.frame().placed()) {
    form_.placeFrame({static_cast<Pixel*>(window->pixels),
                      static_cast<std::size_t>(clientWidth * clientHeight)});
  }
}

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

DesktopWindow::Placement DesktopWindow::placement(const SDL_Surface* window) const {
  const int factor = fittingFactor(window->w, window->h);
  return Placement{factor, SDL_Point{(window->w - clientWidth * factor) / 2,
                                     (window->h - clientHeight * factor) / 2}};
}

std::optional<SDL_Point> DesktopWindow::playfieldAt(int x, int y) const {
  // The point is in the desktop's units, the playfield placed in the
  // window's pixels, more of them on a HiDPI output.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  SDL_Surface size{};
  SDL_GetWindowSizeInPixels(window_.get(), &size.w, &size.h);
  if (width > 0 && height > 0) {
    x = x * size.w / width;
    y = y * size.h / height;
  }
  const Placement at = placement(&size);
  const int px = (x - at.origin.x) / at.factor;
  const int py = (y - at.origin.y) / at.factor;
  if (x < at.origin.x || y < at.origin.y || px >= clientWidth || py >= clientHeight) {
    return std::nullopt;
  }
  return SDL_Point{px, py};
}

void DesktopWindow::send(SDL_Surface* window, const Rect& area, const Placement& at) {
  if (form_.frame().placed()) {
    return;
  }
  SDL_Rect from{area.x, area.y, area.w, area.h};
  SDL_Rect to{at.origin.x + area.x * at.factor, at.origin.y + area.y * at.factor,
              area.w * at.factor, area.h * at.factor};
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
  // Placed first, so that the frame is composed where it is shown.
  placeFrame(window);
  const FrameChanges changes = form_.present();
  if (!whole_ && changes.empty()) {
    return;
  }
  const Placement at = placement(window);
  // The first frame, and every one after the window was uncovered or took a
  // new size: the bars around the playfield too.
  if (whole_ || changes.all) {
    if (whole_ && !form_.frame().placed()) {
      SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    }
    send(window, clientArea, at);
    if (whole_) {
      SDL_UpdateWindowSurface(window_.get());
    } else {
      sent_[0] =
          SDL_Rect{at.origin.x, at.origin.y, clientWidth * at.factor, clientHeight * at.factor};
      SDL_UpdateWindowSurfaceRects(window_.get(), sent_.data(), 1);
    }
    whole_ = false;
    return;
  }
  std::size_t count = 0;
  for (const Rect& area : changes.rects) {
    send(window, area, at);
    sent_[count++] = SDL_Rect{at.origin.x + area.x * at.factor, at.origin.y + area.y * at.factor,
                              area.w * at.factor, area.h * at.factor};
  }
  SDL_UpdateWindowSurfaceRects(window_.get(), sent_.data(), static_cast<int>(count));
}

}  // namespace novaferry
