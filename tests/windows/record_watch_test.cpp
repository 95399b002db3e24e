// The Windows game watching a recording and recording one under Wine: the
// recording that the desktop's tests check ends on the same frame here, and
// a minimized game stands still.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "harness/child_process.h"
#include "harness/playfield.h"
#include "tests/e2e/game_fixture.h"
#include "tests/windows/game_under_wine.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;
namespace fs = std::filesystem;

TEST(WatchedUnderWine, TheRecordingEndsOnTheDesktopsFrame) {
  const std::string recordings = NOVAFERRY_RECORDINGS;
  const Frame desktops = loadPng(recordings + "/game_over_end.png");
  Desktop desktop;
  desktop.stderrPath = windowsGameErrors();
  ProgramOnScreen game(
      windowsGameCommand({"--watch", windowsPath(recordings + "/game_over.replay")}), gameCaption,
      desktop);
  std::optional<Frame> last;
  game.waitForFrame(
      [&](const Frame& frame) {
        last = frame;
        return frame == desktops;
      },
      milliseconds(120000));
  ASSERT_TRUE(last) << "the window could not be read; the game said: "
                    << readFile(windowsGameErrors());
  ASSERT_EQ(last->width, desktops.width);
  EXPECT_EQ(differingPixels(*last, desktops), 0) << "the watched game ends elsewhere";
  EXPECT_EQ(game.x().name(game.window()), std::string(gameCaption) + " (watched: end)");
}

// Minimized, the game stands still: no tick runs, so nothing is recorded and
// no cab moves; shown again it plays on from where it stood.
TEST(RecordedUnderWine, MinimizedNoTickRunsAndShownAgainItPlaysOn) {
  if (windowManagerToUse().empty()) {
    GTEST_SKIP() << "only a window manager minimizes";
  }
  std::string folder = (fs::temp_directory_path() / "novaferry-wine-record-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string recording = folder + "/game.replay";
  struct Gone {
    ~Gone() { fs::remove_all(path); }
    std::string path;
  } gone{folder};
  Desktop desktop;
  desktop.stderrPath = windowsGameErrors();
  ProgramOnScreen game(windowsGameCommand({"--record", windowsPath(recording)}), gameCaption,
                       desktop);
  ASSERT_TRUE(game.waitForFrame(showsTitleScreen, startTimeout))
      << "the title screen did not come up; the game said: " << readFile(windowsGameErrors());
  game.typeKey(XK_space);
  ASSERT_TRUE(game.waitForFrame([](const Frame& f) { return findTaxi(f).has_value(); },
                                milliseconds(20000)));
  const std::optional<Frame> before = game.capture();
  game.x().minimize(game.window());
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(20000);
  while (game.x().wmState(game.window()) != IconicState) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window manager did not minimize";
    std::this_thread::sleep_for(milliseconds(20));
  }
  // A tick already under way when the window went may still be written.
  std::this_thread::sleep_for(milliseconds(500));
  const std::string stood = readFile(recording);
  std::this_thread::sleep_for(milliseconds(5000));
  EXPECT_EQ(readFile(recording), stood) << "ticks ran while the window was minimized";
  game.x().activate(game.window());
  std::optional<Frame> shown;
  ASSERT_TRUE(game.waitForFrame(
      [&](const Frame& f) {
        shown = f;
        return findTaxi(f).has_value();
      },
      milliseconds(20000)))
      << "the game did not come back";
  EXPECT_FALSE(showsTheBox(*shown)) << "a game over happened";
  // Where it stood: the taxi on its floor within the one tick it goes on with.
  const std::optional<TaxiSighting> then = before ? findTaxi(*before) : std::nullopt;
  const std::optional<TaxiSighting> now = findTaxi(*shown);
  ASSERT_TRUE(then && now);
  EXPECT_EQ(now->y, then->y);
  EXPECT_LE(std::abs(now->x - then->x), 30) << "the taxi moved on while minimized";
  // It plays on: ticks are recorded again.
  const auto again = std::chrono::steady_clock::now() + milliseconds(20000);
  while (readFile(recording) == stood) {
    ASSERT_LT(std::chrono::steady_clock::now(), again) << "no tick ran after the window came back";
    std::this_thread::sleep_for(milliseconds(50));
  }
}

}  // namespace
}  // namespace novaferry::e2e
