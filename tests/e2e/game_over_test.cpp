#include <X11/keysym.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace novaferry::e2e
