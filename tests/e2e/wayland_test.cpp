#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

TEST(GameOverOnWayland, ZenityShowsTheBoxAndEnterBringsBackTheTitleScreen) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "weston manages its windows itself";
  }
  ProgramOnWeston weston(NOVAFERRY_BINARY, {{"SDL_VIDEODRIVER", "wayland"}});
  playToTheHit(weston);
  const pid_t game = weston.process().pid();
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(60000);
  while (!hasChildNamed(game, "zenity") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(50));
  }
  ASSERT_TRUE(hasChildNamed(game, "zenity")) << "no box within a minute";
  // Weston shows it over the game: zenity's dialog wears the background of
  // GTK's own theme, a colour the game never draws, over some 130 x 150 pixels.
  constexpr Rgb gtkBackground = 0xF6F5F4;
  EXPECT_TRUE(weston.waitForFrame(
      [](const Frame& frame) {
        return countColour(frame, gtkBackground, 0, 0, frame.width - 1, frame.height - 1) > 5000;
      },
      milliseconds(20000)))
      << "weston does not show the box";

  weston.typeKey(XK_Return);
  EXPECT_TRUE(weston.waitForFrame(titleScreenWhole, milliseconds(20000)))
      << "Enter did not bring the title screen back";
  EXPECT_FALSE(hasChildNamed(game, "zenity"));
  EXPECT_TRUE(weston.process().running());
}

// Without zenity there is no box: the score goes to the terminal, and the
// game goes on to its title screen.
TEST(GameOverOnWayland, WithoutZenityTheScoreIsWrittenAndTheTitleScreenComesBack) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "weston manages its windows itself";
  }
  std::string said = (std::filesystem::temp_directory_path() / "novaferry-said-XXXXXX").string();
  const int fd = ::mkstemp(said.data());
  ASSERT_GE(fd, 0);
  ::close(fd);
  {
    ProgramOnWeston weston(NOVAFERRY_BINARY,
                           {{"SDL_VIDEODRIVER", "wayland"}, {"PATH", "/nonexistent"}}, said);
    playToTheHit(weston);
    EXPECT_TRUE(weston.waitForFrame(titleScreenWhole, milliseconds(60000)))
        << "the title screen did not come back";
    EXPECT_TRUE(weston.process().running());
  }
  std::ifstream written(said);
  const std::string text((std::istreambuf_iterator<char>(written)),
                         std::istreambuf_iterator<char>());
  std::filesystem::remove(said);
  // One line of its own, naming what was missing.
  const std::string expected =
      "novaferry: GAME OVER, SCORE 0 (the message box could not be shown: ";
  const std::size_t line = text.find(expected);
  ASSERT_NE(line, std::string::npos) << text;
  EXPECT_TRUE(line == 0 || text[line - 1] == '\n') << text;
  const std::size_t start = line + expected.size();
  const std::string rest = text.substr(start, text.find('\n', line) - start);
  EXPECT_NE(rest.find("zenity"), std::string::npos) << text;
  EXPECT_TRUE(rest.ends_with(")")) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, OnWayland,
    ::testing::Values(WaylandDesktop{"AskedFor", {{"SDL_VIDEODRIVER", "wayland"}}},
                      WaylandDesktop{"WithoutX", {{"SDL_VIDEODRIVER", std::nullopt}}}),
    [](const ::testing::TestParamInfo<WaylandDesktop>& info) { return info.param.what; });

}  // namespace
}  // namespace novaferry::e2e
