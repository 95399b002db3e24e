#include <X11/keysym.h>
#include <gtest/gtest.h>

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
  EXPECT_TRUE(weston.waitForFrame(
      [](const Frame& frame) {
        const std::optional<Frame> playfield = playfieldOnScreen(frame);
        return playfield && playing(*playfield);
      },
      milliseconds(10000)))
      << "fullscreen does not show the whole playfield at twice its size";
  EXPECT_TRUE(weston.process().running());
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, OnWayland,
    ::testing::Values(WaylandDesktop{"AskedFor", {{"SDL_VIDEODRIVER", "wayland"}}},
                      WaylandDesktop{"WithoutX", {{"SDL_VIDEODRIVER", std::nullopt}}}),
    [](const ::testing::TestParamInfo<WaylandDesktop>& info) { return info.param.what; });

}  // namespace
}  // namespace novaferry::e2e
