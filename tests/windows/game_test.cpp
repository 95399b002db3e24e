#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>

#include "harness/playfield.h"
#include "harness/tick_rate.h"
#include "tests/e2e/game_fixture.h"
#include "tests/windows/game_under_wine.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

TEST_F(GameUnderWine, TheWindowShowsTheCoresTitleScreenToThePixel) {
  EXPECT_EQ(titleAtStart_.width, clientWidth);
  EXPECT_EQ(titleAtStart_.height, clientHeight);
  EXPECT_EQ(differingPixels(titleAtStart_, coresTitleScreen()), 0);
}

TEST_F(GameUnderWine, AKeyStartsAGameAndTheTaxiFliesLeftThenRightTurnsIt) {
  game().typeKey(XK_space);
  std::optional<TaxiSighting> start;
  std::optional<TaxiSighting> outward;
  game().waitForFrame(
      [&](const Frame& frame) {
        const std::optional<TaxiSighting> taxi = findTaxi(frame);
        if (taxi && !start) {
          start = taxi;
        }
        outward = taxi;
        return taxi && taxi->x <= start->x - 50;
      },
      milliseconds(10000));
  ASSERT_TRUE(start) << "the taxi never showed";
  ASSERT_TRUE(outward);
  EXPECT_FALSE(outward->facingRight);
  EXPECT_EQ(outward->y, floorLine(0));
  EXPECT_LE(outward->x, start->x - 50) << "the taxi did not fly left";
  EXPECT_EQ((start->x - outward->x) % 5, 0);

  game().typeKey(XK_Right);
  std::optional<TaxiSighting> turned;
  game().waitForFrame(
      [&](const Frame& frame) {
        turned = findTaxi(frame);
        return turned && turned->facingRight && turned->x >= outward->x + 50;
      },
      milliseconds(10000));
  ASSERT_TRUE(turned);
  EXPECT_TRUE(turned->facingRight) << "Right did not turn the taxi";
  EXPECT_GE(turned->x, outward->x + 50) << "the taxi did not fly back right";
}

TEST_F(GameUnderWine, AHitShowsTheGameOverBoxWithTheScoreAndEnterBringsTheTitleBack) {
  const std::string failure = flyToTheFootOfTheLeftShaft(
      [this] { return game().capture(); }, [this](KeySym key) { game().typeKey(key); });
  ASSERT_EQ(failure, "");
  const std::optional<Frame> shown = game().waitForFrame(showsTheBox, milliseconds(60000));
  ASSERT_TRUE(shown) << "no cab hit the taxi within a minute";
  const DrawnBox drawn = boxAsTheGameDrawsIt("SCORE 0");
  EXPECT_EQ(differingPixels(partUnder(*shown, drawn), drawn.picture), 0)
      << "the box does not read \"GAME OVER\", \"SCORE 0\" and OK";
  game().typeKey(XK_Return);
  const Frame title = coresTitleScreen();
  EXPECT_TRUE(
      game().waitForFrame([&](const Frame& frame) { return frame == title; }, milliseconds(10000)))
      << "Enter did not bring the title screen back";
}

// The close button, Alt+F4, and Windows ending the session as the player logs off.
enum class Closing { closeButton, altF4, endOfSession };

class ClosingTheWindow : public GameUnderWine, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTheWindow, EndsTheGameWithStatus0) {
  switch (GetParam()) {
    case Closing::closeButton:
      game().x().sendDeleteWindow(game().window());
      break;
    case Closing::altF4:
      game().typeKey(XK_F4, XK_Alt_L);
      break;
    case Closing::endOfSession: {
      ChildProcess wineboot(
          {"/bin/sh", "-c", "exec \"$0\" wineboot --end-session > /dev/null 2>&1", wineLoader()},
          {});
      const std::optional<ChildExit> done = wineboot.waitFor(milliseconds(60000));
      ASSERT_TRUE(done) << "wineboot --end-session still running 60 s later";
      ASSERT_TRUE(WIFEXITED(done->status) && WEXITSTATUS(done->status) == 0)
          << "wineboot --end-session ended with wait status " << done->status;
      break;
    }
  }
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(10000));
  ASSERT_TRUE(ended) << "still running 10 s later";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTheWindow,
                         ::testing::Values(Closing::closeButton, Closing::altF4,
                                           Closing::endOfSession),
                         [](const ::testing::TestParamInfo<Closing>& way) {
                           switch (way.param) {
                             case Closing::closeButton:
                               return "CloseButton";
                             case Closing::altF4:
                               return "AltF4";
                             case Closing::endOfSession:
                               return "EndOfSession";
                           }
                           return "";
                         });

// The figure itself is the benchmark's (bench/windows); here only its bounds.
TEST_F(GameUnderWine, TicksRun64ASecondWithin1PercentOver5Seconds) {
  std::string failure;
  const TickRate rate = measureTickRate(game(), milliseconds(5000), milliseconds(60000), failure);
  ASSERT_EQ(failure, "");
  EXPECT_NEAR(rate.medianLegTicksPerSecond, 64.0, 0.64)
      << "in the median leg; " << rate.ticksPerSecond << " over all " << rate.legs << " legs, "
      << rate.secondsFlown << " s";
}

}  // namespace
}  // namespace novaferry::e2e
