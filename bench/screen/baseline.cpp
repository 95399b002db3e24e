// The least a program can do to show what the game shows, for the screen
// benchmark to hold the game against: a 500 x 350 window with the background
// picture and seven 32 x 32 sprites moving over it at the game's tick, paced
// by the same clock. Like the game on its title screen, it sits still until
// the first key. Two ways to get the picture to the window:
//
//   screen_baseline full    every tick, the whole frame through SDL's
//                           software renderer
//   screen_baseline rects   every tick, only the changed rectangles, drawn
//                           into the window surface and sent alone
#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "assets/pictures.h"
#include "core/game_timers.h"

namespace {

using novaferry::Picture;
using novaferry::Surface;

constexpr int clientWidth = 500;
constexpr int clientHeight = 350;

struct Sprite {
  SDL_Rect area;
  int dx;
};

// Seven sprites on the four floors, flying at the taxi's and the cabs' speeds
// and turning at the end walls.
std::array<Sprite, 7> startingSprites() {
  std::array<Sprite, 7> sprites{};
  for (int i = 0; i < 7; ++i) {
    sprites[static_cast<std::size_t>(i)] =
        Sprite{{60 + 50 * i, 75 + 70 * (i % 4), 32, 32}, i % 2 == 0 ? 5 : -3};
  }
  return sprites;
}

void move(Sprite& sprite) {
  sprite.area.x += sprite.dx;
  if (sprite.area.x < 60 || sprite.area.x > 404) {
    sprite.dx = -sprite.dx;
    sprite.area.x += 2 * sprite.dx;
  }
}

// The whole frame every tick: the background and the sprites copied by the
// software renderer, opaque, from textures in the window's own format.
class FullFrames {
 public:
  explicit FullFrames(SDL_Window* window)
      : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)),
        background_(textureOf(Picture::background)),
        taxi_(textureOf(Picture::jiki1)) {}
  ~FullFrames() {
    SDL_DestroyTexture(taxi_);
    SDL_DestroyTexture(background_);
    SDL_DestroyRenderer(renderer_);
  }
  FullFrames(const FullFrames&) = delete;
  FullFrames& operator=(const FullFrames&) = delete;

  void draw(const std::array<Sprite, 7>& sprites, bool playing, bool) {
    SDL_RenderCopy(renderer_, background_, nullptr, nullptr);
    if (playing) {
      for (const Sprite& sprite : sprites) {
        SDL_RenderCopy(renderer_, taxi_, nullptr, &sprite.area);
      }
    }
    SDL_RenderPresent(renderer_);
  }
  void moved(const SDL_Rect&) {}

 private:
  SDL_Texture* textureOf(Picture picture) {
    if (renderer_ == nullptr) {
      return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTextureFromSurface(renderer_, novaferry::loadPicture(picture).get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
  }

  SDL_Renderer* renderer_;
  SDL_Texture* background_;
  SDL_Texture* taxi_;
};

// Only what changed: the background put back where a sprite was, the sprite
// drawn where it is, each rectangle sent to the window alone.
class ChangedRects {
 public:
  explicit ChangedRects(SDL_Window* window)
      : window_(window),
        background_(inWindowFormat(Picture::background)),
        taxi_(inWindowFormat(Picture::jiki1)) {}

  void draw(const std::array<Sprite, 7>& sprites, bool playing, bool whole) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (whole) {
      SDL_BlitSurface(background_.get(), nullptr, surface, nullptr);
    }
    if (playing) {
      for (const Sprite& sprite : sprites) {
        SDL_Rect at = sprite.area;
        SDL_BlitSurface(taxi_.get(), nullptr, surface, &at);
        add(sprite.area);
      }
    }
    if (whole) {
      SDL_UpdateWindowSurface(window_);
    } else {
      SDL_UpdateWindowSurfaceRects(window_, changed_.data(), count_);
    }
    count_ = 0;
  }
  // Before a sprite moves away, the background shows again where it was.
  void moved(const SDL_Rect& from) {
    SDL_Rect at = from;
    SDL_BlitSurface(background_.get(), &from, SDL_GetWindowSurface(window_), &at);
    add(from);
  }

 private:
  Surface inWindowFormat(Picture picture) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    Surface converted(surface == nullptr ? nullptr
                                         : SDL_ConvertSurface(novaferry::loadPicture(picture).get(),
                                                              surface->format, 0));
    SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
    return converted;
  }
  void add(const SDL_Rect& area) {
    if (count_ < static_cast<int>(changed_.size())) {
      changed_[static_cast<std::size_t>(count_++)] = area;
    }
  }

  SDL_Window* window_;
  Surface background_;
  Surface taxi_;
  std::array<SDL_Rect, 14> changed_{};
  int count_ = 0;
};

template <typename Frames>
int run(SDL_Window* window) {
  Frames frames(window);
  std::array<Sprite, 7> sprites = startingSprites();
  bool playing = false;
  bool changed = true;
  bool whole = true;
  novaferry::TickTime deadline{};
  for (;;) {
    if (changed) {
      frames.draw(sprites, playing, whole);
      changed = false;
      whole = false;
    }
    const int wait =
        playing ? novaferry::millisecondsUntil(deadline, std::chrono::steady_clock::now()) : -1;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, wait) != 0) {
      if (event.type == SDL_QUIT) {
        return 0;
      }
      if (event.type == SDL_KEYDOWN && !playing) {
        playing = true;
        changed = true;
        deadline = std::chrono::steady_clock::now() + novaferry::tickPeriod;
      }
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        changed = true;
        whole = true;
      }
    }
    const novaferry::TickTime now = std::chrono::steady_clock::now();
    if (playing && now >= deadline) {
      deadline = novaferry::nextDeadline(deadline, now, novaferry::tickPeriod);
      for (Sprite& sprite : sprites) {
        frames.moved(sprite.area);
        move(sprite);
      }
      changed = true;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 2 ? argv[1] : "";
  if (mode != "full" && mode != "rects") {
    std::fprintf(stderr, "usage: screen_baseline full|rects\n");
    return 2;
  }
  // Drawn as the game draws: straight into the window, with no graphics
  // library behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "screen_baseline: no display: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  SDL_Window* window =
      SDL_CreateWindow(("NOVAFERRY baseline " + mode).c_str(), SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, clientWidth, clientHeight, 0);
  try {
    if (window == nullptr) {
      std::fprintf(stderr, "screen_baseline: cannot open the window: %s\n", SDL_GetError());
    } else {
      status = mode == "full" ? run<FullFrames>(window) : run<ChangedRects>(window);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "screen_baseline: %s\n", error.what());
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
