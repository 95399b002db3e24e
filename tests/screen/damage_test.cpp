#include <SDL.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "rules/game.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

// Whether the window shows the playfield `picture` at `factor` from its
// top-left corner, pixel for pixel.
bool windowShows(SDL_Surface* window, const Canvas& picture, int factor) {
  for (int y = 0; y < clientHeight * factor; ++y) {
    const auto* shown = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(window->pixels) + y * window->pitch);
    const Pixel* drawn = picture.row(y / factor);
    for (int x = 0; x < clientWidth * factor; ++x) {
      if ((shown[x] ^ drawn[x / factor]) & 0xFFFFFF) {
        return false;
      }
    }
  }
  return true;
}

class DamageTest : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  DamageTest() { game.Form_Load(); }
};

// A long random game: keys of every kind at random moments, the running
// timer's ticks, game overs, their boxes closed by a key, and new games.
// After every event the window, sent only what changed, shows the frame, and
// the frame, composed only where something changed, a full repaint.
TEST_P(DamageTest, AfterEveryEventOfALongRandomGameTheWindowShowsAFullRepaint) {
  const int factor = GetParam();
  SDL_SetWindowSize(window(), clientWidth * factor, clientHeight * factor);
  show();
  ASSERT_EQ(SDL_GetWindowSurface(window())->format->format, SDL_PIXELFORMAT_RGB888);
  constexpr std::array<std::uint16_t, 6> keys{37, 38, 39, 40, 32, 65};
  std::mt19937 random(20240611);
  int games = 0;
  for (int event = 0; event < 2000; ++event) {
    const bool ticking =
        form.timers().running(TimerId::Timer1) || form.timers().running(TimerId::Timer2);
    if (!ticking || random() % 8 == 0) {
      std::uint16_t key = keys[random() % keys.size()];
      games += game.state().started == 0;
      desktop.session.keyDown(key, 0);
    } else if (form.timers().running(TimerId::Timer1)) {
      game.Timer1_Timer();
    } else {
      game.Timer2_Timer();
    }
    desktop.present();
    // The window shows the frame; the frame, but for an open box, a full repaint.
    ASSERT_TRUE(windowShows(SDL_GetWindowSurface(window()), form.frame(), factor))
        << "after event " << event;
    if (!form.boxOpen()) {
      ASSERT_EQ(differences(pixelsOf(form.frame()), frame()), 0) << "after event " << event;
    }
  }
  EXPECT_GT(games, 1) << "no game ended";
}

INSTANTIATE_TEST_SUITE_P(Factors, DamageTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "TimesLarger" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace novaferry
