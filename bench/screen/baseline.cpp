// The least a program can do to show what the game shows, for the screen
// benchmark to hold the game against: a 500 x 350 window with the background
// picture and seven 32 x 32 sprites moving over it at the game's tick, paced
// by the same clock. Like the game on its title screen, it sits still until
// the first key.
#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>

#include "assets/pictures.h"
#include "core/game_timers.h"

namespace {

using novaferry::Picture;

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

int run() {
  SDL_Window* window = SDL_CreateWindow("NOVAFERRY baseline", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, clientWidth, clientHeight, 0);
  SDL_Renderer* renderer =
      window == nullptr ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    std::fprintf(stderr, "screen_baseline: cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* background =
      SDL_CreateTextureFromSurface(renderer, novaferry::loadPicture(Picture::background).get());
  SDL_Texture* taxi =
      SDL_CreateTextureFromSurface(renderer, novaferry::loadPicture(Picture::jiki1).get());
  std::array<Sprite, 7> sprites = startingSprites();
  bool playing = false;
  bool changed = true;
  novaferry::TickTime deadline{};
  for (;;) {
    if (changed) {
      SDL_RenderCopy(renderer, background, nullptr, nullptr);
      if (playing) {
        for (const Sprite& sprite : sprites) {
          SDL_RenderCopy(renderer, taxi, nullptr, &sprite.area);
        }
      }
      SDL_RenderPresent(renderer);
      changed = false;
    }
    const int wait =
        playing ? novaferry::millisecondsUntil(deadline, std::chrono::steady_clock::now()) : -1;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, wait) != 0) {
      if (event.type == SDL_QUIT) {
        break;
      }
      if (event.type == SDL_KEYDOWN && !playing) {
        playing = true;
        deadline = std::chrono::steady_clock::now() + novaferry::tickPeriod;
      }
      changed = changed ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
    }
    const novaferry::TickTime now = std::chrono::steady_clock::now();
    if (playing && now >= deadline) {
      deadline = novaferry::nextDeadline(deadline, now, novaferry::tickPeriod);
      for (Sprite& sprite : sprites) {
        move(sprite);
      }
      changed = true;
    }
  }
  SDL_DestroyTexture(taxi);
  SDL_DestroyTexture(background);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace

int main() {
  // Drawn as the game draws: the software renderer straight into the
  // window, with no graphics library behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "screen_baseline: no display: %s\n", SDL_GetError());
    return 1;
  }
  int status = 1;
  try {
    status = run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "screen_baseline: %s\n", error.what());
  }
  SDL_Quit();
  return status;
}
