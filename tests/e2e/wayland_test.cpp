#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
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
          milliseconds(30000))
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
  EXPECT_TRUE(weston.waitForFrame(playing, milliseconds(30000))) << "a key did not start a game";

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

// On a HiDPI output the window has pixels of the output's own size: each of
// the playfield's pixels is a whole 2 x 2 block, none blurred by the
// compositor enlarging a smaller picture.
TEST(HiDpiOnWayland, AtOutputScale2TheTitleScreenShowsInWhole2x2Blocks) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "weston manages its windows itself";
  }
  constexpr int scale = 2;
  ProgramOnWeston weston({NOVAFERRY_BINARY}, {{"SDL_VIDEODRIVER", "wayland"}}, std::nullopt, scale);
  const Frame title = enlarged(titleScreenAsTheCoreDrawsIt(), scale);
  // Weston's pointer may stand over a part of it.
  constexpr int pointer = westonPointerSize * westonPointerSize * scale * scale;
  int differing = -1;
  const bool shown = weston
                         .waitForFrame(
                             [&](const Frame& frame) {
                               differing = differingWhereTheTitleMeets(frame, title);
                               return differing <= pointer;
                             },
                             startTimeout)
                         .has_value();
  EXPECT_TRUE(shown) << differing << " of the title screen's " << title.width * title.height
                     << " device pixels are off their 2 x 2 blocks";
  EXPECT_TRUE(weston.process().running());
}

// A compositor with no seat (weston's headless one) has no keyboard to give:
// the game says so in one line and ends, as it does with no display at all.
TEST(SeatlessWayland, TheGameSaysThereIsNoSeatAndEndsWithStatus1) {
  std::string directory =
      (std::filesystem::temp_directory_path() / "novaferry-seatless-XXXXXX").string();
  ASSERT_NE(::mkdtemp(directory.data()), nullptr);
  ChildProcess weston({"/usr/bin/weston", "--backend=headless-backend.so", "--idle-time=0",
                       "--socket=wayland-seatless"},
                      {{"XDG_RUNTIME_DIR", directory}, {"WAYLAND_DISPLAY", std::nullopt}},
                      "/dev/null");
  const std::string socket = directory + "/wayland-seatless";
  const auto deadline = std::chrono::steady_clock::now() + startTimeout;
  while (::access(socket.c_str(), F_OK) != 0 && weston.running() &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  ASSERT_EQ(::access(socket.c_str(), F_OK), 0) << "weston's headless backend did not start";
  const std::string said = directory + "/said";
  ChildProcess game({NOVAFERRY_BINARY},
                    {{"XDG_RUNTIME_DIR", directory},
                     {"WAYLAND_DISPLAY", "wayland-seatless"},
                     {"DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt},
                     sanitizerOptions()},
                    said);
  const std::optional<ChildExit> ended = game.waitFor(startTimeout);
  ASSERT_TRUE(ended) << "the game did not end; it said: " << readFile(said);
  EXPECT_TRUE(WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 1)
      << "wait status " << ended->status;
  const std::string line = readFile(said);
  EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
  EXPECT_NE(line.find("offers no seat"), std::string::npos) << line;
  weston.signal(SIGTERM);
  weston.waitFor(milliseconds(30000));
  std::filesystem::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, OnWayland,
    ::testing::Values(WaylandDesktop{"AskedFor", {{"SDL_VIDEODRIVER", "wayland"}}},
                      WaylandDesktop{"WithoutX", {{"SDL_VIDEODRIVER", std::nullopt}}}),
    [](const ::testing::TestParamInfo<WaylandDesktop>& info) { return info.param.what; });

}  // namespace
}  // namespace novaferry::e2e
