#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "harness/child_process.h"
#include "harness/playfield.h"
#include "harness/tick_rate.h"
#include "tests/e2e/game_fixture.h"
#include "tests/windows/game_under_wine.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

// The first frames read back may catch the window while Wine still copies
// the picture into it: the test waits for the picture to settle.
TEST_F(GameUnderWine, TheWindowShowsTheCoresTitleScreenToThePixel) {
  const Frame title = titleScreenAsTheCoreDrawsIt();
  std::optional<Frame> last;
  game().waitForFrame(
      [&](const Frame& frame) {
        last = frame;
        return frame == title;
      },
      milliseconds(20000));
  ASSERT_TRUE(last) << "the window could not be read";
  EXPECT_EQ(last->width, clientWidth);
  EXPECT_EQ(last->height, clientHeight);
  if (last->width == clientWidth && last->height == clientHeight) {
    EXPECT_EQ(differingPixels(*last, title), 0) << "20 s after the title screen showed";
  }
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
      milliseconds(30000));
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
      milliseconds(30000));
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
  const Frame title = titleScreenAsTheCoreDrawsIt();
  EXPECT_TRUE(
      game().waitForFrame([&](const Frame& frame) { return frame == title; }, milliseconds(30000)))
      << "Enter did not bring the title screen back";
}

// Waits for the window to show the title screen whole, centred between black
// bars, at a size `wanted` accepts; says what it saw when it gives up.
void expectWholeTitle(ProgramOnScreen& game, const std::string& when,
                      const std::function<bool(const Frame&)>& wanted) {
  const Frame title = titleScreenAsTheCoreDrawsIt();
  std::optional<Frame> last;
  const bool whole = game.waitForFrame(
                             [&](const Frame& frame) {
                               last = frame;
                               return wanted(frame) && playfieldIn(frame) == title;
                             },
                             milliseconds(20000))
                         .has_value();
  const std::optional<WindowGeometry> at = game.x().geometry(game.window());
  EXPECT_TRUE(whole) << when << ": the window is "
                     << (last && at
                             ? std::to_string(last->width) + " x " + std::to_string(last->height) +
                                   " at " + std::to_string(at->x) + ", " + std::to_string(at->y)
                             : std::string("not on screen"))
                     << ", not the title screen whole between black bars";
}

std::function<bool(const Frame&)> sized(int width, int height) {
  return [=](const Frame& frame) { return frame.width == width && frame.height == height; };
}

// Asks the window manager for a size until the window takes it, for up to
// 20 s. Once in a few dozen runs the first request just after a restore was
// lost, the window left at 500 x 350: when a configure event reaches Wine
// while its own window is still maximized, Wine restores the window instead
// of taking the event's size, and the restore puts back the size from before
// (and Wine skips events older than a configure of its own). A player
// dragging the border asks again at every move; so does this.
void resizeUntilTaken(ProgramOnScreen& game, Window window, int width, int height) {
  for (int asked = 0; asked < 10; ++asked) {
    game.x().resize(window, width, height);
    if (game.waitForFrame(sized(width, height), milliseconds(2000))) {
      return;
    }
  }
}

// Under a window manager, as on a desktop: maximized, restored and resized
// by the border, the window shows the playfield at the largest whole factor
// that fits, centred between black bars, and it never takes a size below the
// playfield's.
TEST_F(GameUnderWine, MaximizedOrResizedTheWindowShowsThePlayfieldWholeAndCentred) {
  if (!game().underWindowManager()) {
    GTEST_SKIP() << "only a window manager maximizes and resizes";
  }
  const Window window = game().window();
  game().x().changeState(window, true, "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ");
  expectWholeTitle(game(), "maximized", [](const Frame& frame) {
    return frame.width >= 2 * clientWidth && frame.height >= 2 * clientHeight;
  });
  game().x().changeState(window, false, "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ");
  expectWholeTitle(game(), "restored", sized(clientWidth, clientHeight));

  // Within the screen from where the window stands, centred on it.
  resizeUntilTaken(game(), window, 760, 540);
  expectWholeTitle(game(), "at 760 x 540, 1:1", sized(760, 540));
  // The window keeps the playfield's size: Wine shows the corner of it that
  // the smaller X window holds.
  game().x().resize(window, 300, 200);
  const Frame title = titleScreenAsTheCoreDrawsIt();
  Frame corner{300, 200, {}};
  for (int y = 0; y < corner.height; ++y) {
    for (int x = 0; x < corner.width; ++x) {
      corner.pixels.push_back(title.at(x, y));
    }
  }
  EXPECT_TRUE(
      game().waitForFrame([&](const Frame& frame) { return frame == corner; }, milliseconds(20000)))
      << "asked for 300 x 200, the window does not keep the playfield at 1:1";
  resizeUntilTaken(game(), window, clientWidth, clientHeight);
  expectWholeTitle(game(), "back at 500 x 350", sized(clientWidth, clientHeight));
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
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(30000));
  ASSERT_TRUE(ended) << "still running 30 s later; it said: " << readFile(windowsGameErrors());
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

// The figure itself is the benchmark's (bench/windows); here only bounds that a
// busy machine keeps, whose stalls drop ticks by design: never faster than 64 a
// second (a period of 15 ms would run 66.7), nor as slow as a tick every other
// period of Windows' coarse timer (32).
TEST_F(GameUnderWine, TicksRunNoFasterThan64ASecondNorSlowerThan48) {
  std::string failure;
  const TickRate rate = measureTickRate(game(), milliseconds(5000), milliseconds(60000), failure);
  ASSERT_EQ(failure, "");
  EXPECT_LE(rate.medianLegTicksPerSecond, 64.0 * 1.02);
  EXPECT_GE(rate.medianLegTicksPerSecond, 48.0)
      << "in the median leg; " << rate.ticksPerSecond << " over all " << rate.legs << " legs, "
      << rate.secondsFlown << " s";
}

}  // namespace
}  // namespace novaferry::e2e
