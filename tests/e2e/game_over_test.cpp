#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

// The window shows the box as the game draws it, centred over the playfield:
// its title, "SCORE 0" and OK.
void expectTheBox(const Frame& shown) {
  const DrawnBox drawn = boxAsTheGameDrawsIt("SCORE 0");
  EXPECT_EQ(drawn.x * 2 + drawn.picture.width, clientWidth);
  EXPECT_EQ(drawn.y * 2 + drawn.picture.height, clientHeight);
  EXPECT_EQ(differingPixels(partUnder(shown, drawn), drawn.picture), 0)
      << "the box does not read \"GAME OVER\", \"SCORE 0\" and OK";
}

// Waits for the title screen of the start; fails naming how far off it is.
void expectTitleScreen(ProgramOnScreen& game, const Frame& titleAtStart, const char* after) {
  const std::optional<Frame> title = game.waitForFrame(
      [&](const Frame& frame) { return frame == titleAtStart; }, milliseconds(30000));
  const std::optional<Frame> last = game.capture();
  ASSERT_TRUE(last);
  EXPECT_TRUE(title) << differingPixels(*last, titleAtStart)
                     << " pixels differ from the title screen at start, after " << after;
}

TEST_F(GameOnScreen, AHitShowsTheScoreInTheGameOverBoxAndEnterBringsBackTheSameTitleScreen) {
  std::string failure;
  const std::optional<Frame> shown = playUntilGameOver(failure);
  ASSERT_TRUE(shown) << failure;
  expectTheBox(*shown);
  game().typeKey(XK_Return);
  expectTitleScreen(game(), titleAtStart_, "Enter");
}

// Escape closes the box as Enter does, and so does a click on its button,
// but not a click beside it; none of them starts a game.
TEST_F(GameOnScreen, EscapeAndAClickOnOkCloseTheBoxToo) {
  const DrawnBox drawn = boxAsTheGameDrawsIt("SCORE 0");
  std::string failure;
  ASSERT_TRUE(playUntilGameOver(failure)) << failure;
  game().typeKey(XK_Escape);
  expectTitleScreen(game(), titleAtStart_, "Escape");

  ASSERT_TRUE(playUntilGameOver(failure)) << failure;
  game().x().click(game().window(), drawn.x + 2, drawn.buttonY);
  std::this_thread::sleep_for(milliseconds(300));
  const std::optional<Frame> still = game().capture();
  ASSERT_TRUE(still);
  EXPECT_TRUE(showsTheBox(*still)) << "a click beside the button closed the box";
  game().x().click(game().window(), drawn.buttonX, drawn.buttonY);
  expectTitleScreen(game(), titleAtStart_, "a click on OK");
  std::this_thread::sleep_for(milliseconds(300));
  const std::optional<Frame> later = game().capture();
  ASSERT_TRUE(later);
  EXPECT_EQ(differingPixels(*later, titleAtStart_), 0) << "closing the box started a game";
}

// The box is modal for the game but the window stays alive behind it: it
// answers the window manager's ping, stays still, and the keys typed at it
// meanwhile never reach the next game.
TEST_F(GameOnScreen, BehindTheBoxTheWindowStaysAliveAndStill) {
  std::string failure;
  const std::optional<Frame> shown = playUntilGameOver(failure);
  ASSERT_TRUE(shown) << failure;
  EXPECT_TRUE(game().x().answersPing(game().window(), milliseconds(30000)));
  game().typeKey(XK_Right);
  game().typeKey(XK_a);
  std::this_thread::sleep_for(milliseconds(500));
  const std::optional<Frame> later = game().capture();
  ASSERT_TRUE(later);
  EXPECT_EQ(differingPixels(*later, *shown), 0) << "the game went on behind the box";

  game().typeKey(XK_Return);
  expectTitleScreen(game(), titleAtStart_, "Enter");
  std::this_thread::sleep_for(milliseconds(500));
  const std::optional<Frame> after = game().capture();
  ASSERT_TRUE(after);
  EXPECT_EQ(differingPixels(*after, titleAtStart_), 0) << "a key typed meanwhile started a game";
}

TEST_F(GameOnScreen, ClosingTheWindowWhileTheBoxIsOpenEndsTheGameWithStatus0) {
  std::string failure;
  ASSERT_TRUE(playUntilGameOver(failure)) << failure;
  game().x().sendDeleteWindow(game().window());
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(5000));
  ASSERT_TRUE(ended) << "still running 5 s after the close";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 0);
}

}  // namespace
}  // namespace novaferry::e2e
