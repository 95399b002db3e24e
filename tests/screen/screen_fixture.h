#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "core/title_screen.h"
#include "screen/font_book.h"
#include "screen/font_lookup.h"
#include "screen/form1.h"
#include "screen/sdl_session.h"

namespace novaferry {

// The pixels of one frame or picture, as 0xRRGGBB.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;

  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
  bool operator==(const Pixels&) const = default;
};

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

// How many pixels tell two images apart; all of them when their sizes differ.
inline int differences(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height) {
    return std::max(a.width * a.height, b.width * b.height);
  }
  int count = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) {
    count += a.rgb[i] != b.rgb[i];
  }
  return count;
}

inline Pixels pictureOf(Picture picture) {
  return pixelsOf(loadPicture(picture).get());
}

// The playfield as a full repaint of the window draws it now.
inline Pixels frameOf(const Form1& form) {
  Canvas picture(clientWidth, clientHeight, black);
  form.drawWhole(picture.surface());
  return pixelsOf(picture.surface());
}

// What the window shows once it has been sent what changed.
inline Pixels shownOf(Form1& form) {
  form.present();
  return pixelsOf(SDL_GetWindowSurface(form.window()));
}

// A real Form1 on SDL's offscreen video driver, its frames read back from the
// software renderer. Its message box only records what it was asked to show.
class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    session_ = std::make_unique<SdlSession>();
    session_->startGamepads();
    fonts_ = std::make_unique<FontBook>(lookUpFonts(titleScreenText()));
  }
  static void TearDownTestSuite() {
    fonts_.reset();
    session_.reset();
  }

  struct ShownBox {
    std::string prompt;
    std::string title;
  };

  static FontBook& fonts() { return *fonts_; }
  Pixels frame() { return frameOf(form); }

  std::vector<ShownBox> boxes;
  // Runs while the message box is open.
  std::function<void()> whileBoxOpen;
  Form1 form{*fonts_, [this](SDL_Window*, std::string_view prompt, std::string_view title) {
               boxes.push_back({std::string(prompt), std::string(title)});
               if (whileBoxOpen) {
                 whileBoxOpen();
               }
             }};

 private:
  static inline std::unique_ptr<SdlSession> session_;
  static inline std::unique_ptr<FontBook> fonts_;
};

}  // namespace novaferry
