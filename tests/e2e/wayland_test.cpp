#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "harness/program_on_screen.h"
#include "harness/weston_on_screen.h"
#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

struct WaylandDesktop {
  const char* what;
  std::vector<EnvironmentChange> environment;
};

class OnWayland : public ::testing::TestWithParam<WaylandDesktop> {};

// Weston draws its pointer over what it shows, wherever it was left.
std::optional<Frame> playfieldOnScreen(const Frame& frame) {
  return playfieldIn(frame, westonPointerSize * westonPointerSize);
}

bool playing(const Frame& playfield) {
  return !showsTitleScreen(playfield) && findTaxi(playfield);
}

// Whether weston's output comes to show the whole playfield, twice its size,
// as `wanted` would have it.
bool fullscreenShows(ProgramOnWeston& weston, bool (*wanted)(const Frame&)) {
  return weston
      .waitForFrame(
          [wanted](const Frame& frame) {
            const std::optional<Frame> playfield = playfieldOnScreen(frame);
            return playfield && wanted(*playfield);
          },
          milliseconds(10000))
      .has_value();
}

TEST_P(OnWayland, TheGameStartsDrawsTheTitleScreenTakesKeysAndGoesFullscreen) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "weston manages its windows itself";
  }
  ProgramOnWeston weston(NOVAFERRY_BINARY, GetParam().environment);
  ASSERT_TRUE(weston.waitForFrame(showsTitleScreen, startTimeout))
      << "no title screen came up on weston";

  weston.typeKey(XK_space);
  EXPECT_TRUE(weston.waitForFrame(playing, milliseconds(10000))) << "a key did not start a game";

  weston.typeKey(XK_F11);
  EXPECT_TRUE(fullscreenShows(weston, playing))
      << "fullscreen does not show the whole playfield at twice its size";
  EXPECT_TRUE(weston.process().running());
}

// The playfield read whole from weston's output while the game is fullscreen.
std::optional<Frame> playfieldOf(ProgramOnWeston& weston) {
  const std::optional<Frame> frame = weston.capture();
  return frame ? playfieldOnScreen(*frame) : std::nullopt;
}

// The game on weston, fullscreen so that its playfield can be read, flown to
// where a cab soon hits the taxi.
void playToTheHit(ProgramOnWeston& weston) {
  ASSERT_TRUE(weston.waitForFrame(showsTitleScreen, startTimeout))
      << "no title screen came up on weston";
  weston.typeKey(XK_F11);
  ASSERT_TRUE(fullscreenShows(weston, showsTitleScreen)) << "the game did not go fullscreen";
  const std::string failure = flyToTheFootOfTheLeftShaft([&] { return playfieldOf(weston); },
                                                         [&](KeySym key) { weston.typeKey(key); });
  ASSERT_EQ(failure, "");
}

bool titleScreenWhole(const Frame& frame) {
  const std::optional<Frame> playfield = playfieldOnScreen(frame);
  return playfield && showsTitleScreen(*playfield);
}

// The game draws its game-over box in its own window, on Wayland as on X.
TEST(GameOverOnWayland, TheGameShowsItsBoxAndEnterBringsBackTheTitleScreen) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "weston manages its windows itself";
  }
  ProgramOnWeston weston(NOVAFERRY_BINARY, {{"SDL_VIDEODRIVER", "wayland"}});
  playToTheHit(weston);
  const DrawnBox drawn = boxAsTheGameDrawsIt("SCORE 0");
  // Weston's pointer may stand over a part of it.
  const auto boxShown = [&drawn](const Frame& frame) {
    const std::optional<Frame> playfield = playfieldOnScreen(frame);
    return playfield && showsTheBox(*playfield) &&
           differingPixels(partUnder(*playfield, drawn), drawn.picture) <=
               westonPointerSize * westonPointerSize;
  };
  EXPECT_TRUE(weston.waitForFrame(boxShown, milliseconds(60000))) << "weston does not show the box";

  weston.typeKey(XK_Return);
  EXPECT_TRUE(weston.waitForFrame(titleScreenWhole, milliseconds(20000)))
      << "Enter did not bring the title screen back";
  EXPECT_TRUE(weston.process().running());
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, OnWayland,
    ::testing::Values(WaylandDesktop{"AskedFor", {{"SDL_VIDEODRIVER", "wayland"}}},
                      WaylandDesktop{"WithoutX", {{"SDL_VIDEODRIVER", std::nullopt}}}),
    [](const ::testing::TestParamInfo<WaylandDesktop>& info) { return info.param.what; });

}  // namespace
}  // namespace novaferry::e2e
