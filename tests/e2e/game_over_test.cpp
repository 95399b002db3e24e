#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

// A box draws its text and button once the server has shown it, over its
// plain background: wait until something is drawn and two frames are alike.
Frame paintedBox(XClient& x, Window box) {
  const auto drawn = [](const Frame& frame) {
    return std::any_of(frame.pixels.begin(), frame.pixels.end(),
                       [&](Rgb pixel) { return pixel != frame.pixels.front(); });
  };
  std::optional<Frame> frame = x.capture(box);
  for (int i = 0; frame && i < 200; ++i) {
    std::this_thread::sleep_for(milliseconds(50));
    const std::optional<Frame> again = x.capture(box);
    if (again == frame && drawn(*frame)) {
      break;
    }
    frame = again;
  }
  if (!frame) {
    throw std::runtime_error("the box went away before it could be read");
  }
  return *frame;
}

// The box a plain program shows for the same title and prompt.
Frame referenceBox(ProgramOnScreen& game, const std::string& prompt) {
  ChildProcess box({REFERENCE_BOX_BINARY, "GAME OVER", prompt},
                   {{"DISPLAY", game.display()}, {"SDL_VIDEODRIVER", "x11"}});
  const std::optional<Window> window = game.x().waitForWindow("GAME OVER", startTimeout);
  if (!window) {
    throw std::runtime_error("the reference box did not come up");
  }
  return paintedBox(game.x(), *window);
}

TEST_F(GameOnScreen, AHitShowsTheScoreInTheGameOverBoxAndThenTheSameTitleScreen) {
  std::string failure;
  const std::optional<Window> box = playUntilGameOver(failure);
  ASSERT_TRUE(box) << failure;
  const Frame shown = paintedBox(game().x(), *box);

  game().x().typeKey(*box, XK_Return);
  const std::optional<Frame> title = game().waitForFrame(
      [&](const Frame& frame) { return frame == titleAtStart_; }, milliseconds(10000));
  const std::optional<Frame> last = game().capture();
  ASSERT_TRUE(last);
  EXPECT_TRUE(title) << differingPixels(*last, titleAtStart_)
                     << " pixels differ from the title screen at start";
  EXPECT_FALSE(game().x().findWindow("GAME OVER"));

  const Frame reference = referenceBox(game(), "SCORE 0");
  EXPECT_EQ(shown.width, reference.width);
  EXPECT_EQ(shown.height, reference.height);
  EXPECT_EQ(differingPixels(shown, reference), 0) << "the box does not read \"SCORE 0\"";
}

// The box is modal for the game but the window stays alive behind it: moved
// away, the box leaves no trace in the window, which still shows the moment
// of the hit; the window manager's ping is answered; keys typed at the window
// meanwhile never reach the next game.
TEST_F(GameOnScreen, BehindTheBoxTheWindowStaysAliveAndStill) {
  std::string failure;
  const std::optional<Window> box = playUntilGameOver(failure);
  ASSERT_TRUE(box) << failure;
  const Frame boxPicture = paintedBox(game().x(), *box);
  const Rgb boxBackground = boxPicture.pixels.front();
  const std::optional<WindowGeometry> gameAt = game().x().geometry(game().window());
  ASSERT_TRUE(gameAt);
  // Dragged over the middle of the game window, wherever it came up.
  game().x().move(*box, gameAt->x + 150, gameAt->y + 120);
  std::optional<Frame> covered;
  std::optional<WindowGeometry> boxAt;
  const auto shown = std::chrono::steady_clock::now() + milliseconds(10000);
  do {
    std::this_thread::sleep_for(milliseconds(20));
    covered = game().x().captureScreenOver(game().window());
    boxAt = game().x().frameGeometry(*box);
  } while (covered && boxAt &&
           countColour(*covered, boxBackground, 0, 0, clientWidth - 1, clientHeight - 1) == 0 &&
           std::chrono::steady_clock::now() < shown);
  ASSERT_TRUE(boxAt && covered);
  // Where the box and its frame (borders a few pixels wide) lie over the game
  // window, in the window's pixels.
  constexpr int border = 4;
  const int left = std::max(boxAt->x - border - gameAt->x, 0);
  const int top = std::max(boxAt->y - border - gameAt->y, 0);
  const int right = std::min(boxAt->x + boxAt->width + border - gameAt->x, clientWidth) - 1;
  const int bottom = std::min(boxAt->y + boxAt->height + border - gameAt->y, clientHeight) - 1;
  ASSERT_TRUE(left < right && top < bottom) << "the box does not lie over the window";
  ASSERT_GT(countColour(*covered, boxBackground, left, top, right, bottom), 0);

  // Then dragged away, clear of it.
  game().x().move(*box, 0, 0);
  // A window manager may take a moment to follow the drag.
  std::optional<WindowGeometry> boxFrame;
  const auto moved = std::chrono::steady_clock::now() + milliseconds(5000);
  while ((boxFrame = game().x().frameGeometry(*box)) &&
         boxFrame->x + boxFrame->width >= gameAt->x && std::chrono::steady_clock::now() < moved) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  ASSERT_TRUE(boxFrame);
  ASSERT_LT(boxFrame->x + boxFrame->width, gameAt->x) << "the box cannot be moved clear";
  std::optional<Frame> uncovered;
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(10000);
  while ((uncovered = game().x().captureScreenOver(game().window())) &&
         countColour(*uncovered, boxBackground, 0, 0, clientWidth - 1, clientHeight - 1) > 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  ASSERT_TRUE(uncovered);
  uncovered = countColour(*uncovered, boxBackground, 0, 0, clientWidth - 1, clientHeight - 1) == 0
                  ? uncovered
                  : std::nullopt;
  ASSERT_TRUE(uncovered) << "the box left its picture in the game window";
  int changedOutside = 0;
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      const bool underBox = x >= left && x <= right && y >= top && y <= bottom;
      changedOutside += !underBox && uncovered->at(x, y) != covered->at(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(changedOutside, 0) << "the game went on behind the box";
  EXPECT_TRUE(game().x().answersPing(game().window(), milliseconds(10000)));

  game().typeKey(XK_space);
  game().typeKey(XK_Right);
  game().x().typeKey(*box, XK_Return);
  ASSERT_TRUE(game().waitForFrame([&](const Frame& frame) { return frame == titleAtStart_; },
                                  milliseconds(10000)));
  std::this_thread::sleep_for(milliseconds(500));
  const std::optional<Frame> later = game().capture();
  ASSERT_TRUE(later);
  EXPECT_EQ(differingPixels(*later, titleAtStart_), 0) << "a key typed meanwhile started a game";
}

TEST_F(GameOnScreen, ClosingTheWindowWhileTheBoxIsOpenEndsTheGameWithStatus0) {
  std::string failure;
  const std::optional<Window> box = playUntilGameOver(failure);
  ASSERT_TRUE(box) << failure;
  paintedBox(game().x(), *box);
  game().x().sendDeleteWindow(game().window());
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(5000));
  ASSERT_TRUE(ended) << "still running 5 s after the close";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 0);
  // The box goes with the game.
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(5000);
  while (game().x().findWindow("GAME OVER") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  EXPECT_FALSE(game().x().findWindow("GAME OVER"));
}

}  // namespace
}  // namespace novaferry::e2e
