#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "assets/surface.h"
#include "harness/pixels.h"
#include "screen/desktop.h"
#include "screen/sdl_session.h"

namespace novaferry {

inline Pixels pixelsOf(SDL_Surface* surface) {
  const Surface converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0));
  Pixels p{converted->w, converted->h, {}};
  for (int y = 0; y < p.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch);
    for (int x = 0; x < p.width; ++x) {
      p.rgb.push_back(row[x] & 0xFFFFFF);
    }
  }
  return p;
}

// The real game on the desktop on SDL's offscreen video driver, its frames
// read back from the window's software surface.
class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    session_ = std::make_unique<SdlSession>();
    session_->startGamepads();
  }
  static void TearDownTestSuite() { session_.reset(); }

  // The playfield as a full repaint shows it now.
  Pixels frame() const { return pixelsOf(form.wholeFrame()); }
  // What the window shows once it has been sent what changed.
  Pixels shown() {
    desktop.present();
    return pixelsOf(SDL_GetWindowSurface(window()));
  }
  void show() { desktop.window.show(); }
  SDL_Window* window() const { return desktop.window.window(); }

  Desktop desktop;
  Form1& form = desktop.form;
  Game& game = desktop.session.game();

 private:
  static inline std::unique_ptr<SdlSession> session_;
};

}  // namespace novaferry
