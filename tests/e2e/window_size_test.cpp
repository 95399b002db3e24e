#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>

#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds settleTimeout{30000};

struct StateChange {
  const char* what;
  const char* state;
  const char* secondState;
};

// Waits for the window to show `playfield` whole at a size `wanted` accepts.
std::optional<Frame> waitForWhole(ProgramOnScreen& game, const Frame& playfield,
                                  const std::function<bool(const Frame&)>& wanted) {
  return game.waitForFrame(
      [&](const Frame& frame) { return wanted(frame) && playfieldIn(frame) == playfield; },
      settleTimeout);
}

bool enlarged(const Frame& frame) {
  return frame.width >= 2 * clientWidth && frame.height >= 2 * clientHeight;
}

bool fullScreen(const Frame& frame) {
  return frame.width == 1024 && frame.height == 768;
}

bool firstSize(const Frame& frame) {
  return frame.width == clientWidth && frame.height == clientHeight;
}

TEST_F(GameOnScreen, MaximizedOrFullscreenTheTitleScreenIsWholeAtTwiceItsSize) {
  if (!game().underWindowManager()) {
    GTEST_SKIP() << "only a window manager maximizes";
  }
  for (const StateChange& change :
       {StateChange{"maximized", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
        StateChange{"fullscreen", "_NET_WM_STATE_FULLSCREEN", ""}}) {
    SCOPED_TRACE(change.what);
    game().x().changeState(game().window(), true, change.state, change.secondState);
    EXPECT_TRUE(waitForWhole(game(), titleAtStart_, enlarged));
    game().x().changeState(game().window(), false, change.state, change.secondState);
    EXPECT_TRUE(waitForWhole(game(), titleAtStart_, firstSize));
  }
}

// Waits until the window manager has the window in that ICCCM state.
bool reachesState(ProgramOnScreen& game, long state) {
  const auto deadline = std::chrono::steady_clock::now() + settleTimeout;
  while (game.x().wmState(game.window()) != state) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
  return true;
}

TEST_F(GameOnScreen, MinimizedAndRestoredTheTitleScreenComesBackWhole) {
  if (!game().underWindowManager()) {
    GTEST_SKIP() << "only a window manager minimizes";
  }
  game().x().minimize(game().window());
  ASSERT_TRUE(reachesState(game(), IconicState)) << windowManagerToUse() << " did not minimize";
  EXPECT_FALSE(game().capture()) << "still on screen";
  game().x().activate(game().window());
  ASSERT_TRUE(reachesState(game(), NormalState)) << windowManagerToUse() << " did not restore";
  EXPECT_TRUE(waitForWhole(game(), titleAtStart_, firstSize));
  EXPECT_TRUE(game().process().running());
}

// Given any size, the window shows the playfield whole and centred. (Its
// size hints keep a window manager's drag from making it smaller.)
TEST_F(GameOnScreen, ResizedTheWindowShowsThePlayfieldWholeAndCentred) {
  // All of it on the screen, where it can be read back.
  game().x().move(game().window(), 0, 0);
  game().x().resize(game().window(), 1010, 720);
  EXPECT_TRUE(waitForWhole(game(), titleAtStart_, [](const Frame& frame) {
    return frame.width == 1010 && frame.height == 720;
  })) << "not whole at 1010 x 720, twice the size between black bars";
  game().x().resize(game().window(), 800, 500);
  EXPECT_TRUE(waitForWhole(game(), titleAtStart_, [](const Frame& frame) {
    return frame.width == 800 && frame.height == 500;
  })) << "not whole at 800 x 500, 1:1 between black bars";
}

TEST_F(GameOnScreen, F11AndAltEnterToggleFullscreenAndNeverStartAGame) {
  for (const auto& [key, modifier] : {std::pair<KeySym, KeySym>{XK_F11, NoSymbol},
                                      std::pair<KeySym, KeySym>{XK_Return, XK_Alt_L}}) {
    SCOPED_TRACE(modifier == NoSymbol ? "F11" : "Alt+Enter");
    // Without a window manager the window covers the screen itself.
    game().typeKey(key, modifier);
    EXPECT_TRUE(waitForWhole(game(), titleAtStart_, fullScreen));
    game().typeKey(key, modifier);
    EXPECT_TRUE(waitForWhole(game(), titleAtStart_, firstSize));
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_EQ(game().capture(), titleAtStart_) << "a window key started a game";
  }
}

// Once the game has painted the window at its new size, the taxi stands on
// its floor line in every whole frame. (Until then the window may show what
// it held before, and a window manager's own popups may cover it for a moment.)
// The taxi flies right along the top floor and waits at its right wall,
// empty, its top on the floor line. A cab may come by there
// before a loaded machine has seen every size: a game over starts the next
// game, whose taxi takes the same floor, and the watch goes on. A cab drawn
// over part of the taxi moves where its colours seem to stand, so only a taxi
// seen whole, as many of its pixels as when it settled, is held to the line.
int taxiPixels(const Frame& playfield) {
  int pixels = 0;
  for (const Rgb worn : {colour::taxiBody, colour::taxiTrim, colour::taxiLamp}) {
    pixels += countColour(playfield, worn, 0, 0, playfield.width - 1, playfield.height - 1);
  }
  return pixels;
}

void expectTaxiOnFloorLine(ProgramOnScreen& game, const std::function<bool(const Frame&)>& size) {
  const auto deadline = std::chrono::steady_clock::now() + settleTimeout;
  bool settled = false;
  int whole = 0;
  int seen = 0;
  int gamesOver = 0;
  std::optional<TaxiSighting> wrong;
  while (seen < 20 && !wrong && std::chrono::steady_clock::now() < deadline) {
    bool gameOver = false;
    game.waitForFrame(
        [&](const Frame& frame) {
          const std::optional<Frame> playfield = playfieldIn(frame);
          if (!playfield || !size(frame)) {
            return false;
          }
          if (showsTheBox(*playfield)) {
            gameOver = true;
            return true;
          }
          // None between games, on the title screen.
          const std::optional<TaxiSighting> taxi = findTaxi(*playfield);
          if (!taxi) {
            return false;
          }
          if (taxi->y != floorLine(0)) {
            if (settled && taxiPixels(*playfield) == whole) {
              wrong = taxi;
            }
            return wrong.has_value();
          }
          if (!settled) {
            settled = true;
            whole = taxiPixels(*playfield);
          }
          return ++seen == 20;
        },
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()));
    if (gameOver) {
      ++gamesOver;
      game.typeKey(XK_Return);
      game.typeKey(XK_space);
      game.typeKey(XK_Right);
    }
  }
  EXPECT_FALSE(wrong) << "taxi seen at " << wrong->x << "," << wrong->y;
  EXPECT_EQ(seen, 20) << (settled ? "" : "the taxi never stood on its floor line; ") << gamesOver
                      << " games over meanwhile";
}

TEST_F(GameOnScreen, InPlayMaximizedOrFullscreenTheTaxiStaysOnItsFloorLine) {
  if (!game().underWindowManager()) {
    GTEST_SKIP() << "only a window manager maximizes";
  }
#ifdef NOVAFERRY_SANITIZED
  // The waiting taxi is watched through four window sizes; at the sanitized
  // build's pace a cab comes by and ends the game first.
  GTEST_SKIP() << "too slow under the sanitizers to finish before a cab comes by";
#endif
  game().typeKey(XK_space);
  game().typeKey(XK_Right);
  game().x().changeState(game().window(), true, "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ");
  expectTaxiOnFloorLine(game(), enlarged);
  game().x().changeState(game().window(), false, "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ");
  expectTaxiOnFloorLine(game(), firstSize);
  game().typeKey(XK_Return, XK_Alt_L);
  expectTaxiOnFloorLine(game(), fullScreen);
  game().typeKey(XK_Return, XK_Alt_L);
  expectTaxiOnFloorLine(game(), firstSize);
}

TEST(StartSize, At192DotsPerInchTheWindowOpensTwiceAsLargeOnA4kScreen) {
  ProgramOnScreen game(NOVAFERRY_BINARY, gameCaption, Desktop{3840, 2160, "Xft.dpi:\t192\n"});
  const std::optional<WindowGeometry> where = game.x().geometry(game.window());
  ASSERT_TRUE(where);
  EXPECT_EQ(where->width, 2 * clientWidth);
  EXPECT_EQ(where->height, 2 * clientHeight);
  const int slack = game.underWindowManager() ? 50 : 0;
  EXPECT_NEAR(where->x, (3840 - 2 * clientWidth) / 2, slack);
  EXPECT_NEAR(where->y, (2160 - 2 * clientHeight) / 2, slack);
  const std::optional<Frame> title = game.waitForFrame(
      [](const Frame& frame) {
        const std::optional<Frame> playfield = playfieldIn(frame);
        return playfield && showsTitleScreen(*playfield);
      },
      startTimeout);
  EXPECT_TRUE(title) << "no whole title screen at twice its size";
}

// On a small HiDPI screen, 1366 x 768 at 192 dpi with a 40-pixel panel at
// the bottom, the window opens twice as large in the middle of what the panel
// leaves, frame and all, rather than behind the panel.
TEST(StartSize, OnASmallHiDpiScreenTheWindowOpensInTheMiddleOfTheUsableArea) {
  // Where a window manager places it, it may go by its own rules: fluxbox
  // keeps the frame's top where the window asked, openbox keeps the work area
  // as it is for this panel.
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "the placement is the window manager's";
  }
  Desktop desktop{1366, 768, "Xft.dpi:\t192\n"};
  desktop.panelHeight = 40;
  constexpr int usableHeight = 768 - 40;
  ProgramOnScreen game(NOVAFERRY_BINARY, gameCaption, desktop);
  const std::optional<WindowGeometry> client = game.x().geometry(game.window());
  const std::optional<WindowGeometry> frame = game.x().frameGeometry(game.window());
  ASSERT_TRUE(client && frame);
  EXPECT_EQ(client->width, 2 * clientWidth);
  EXPECT_EQ(client->height, 2 * clientHeight);
  EXPECT_GE(frame->y, 0);
  EXPECT_LE(frame->y + frame->height, usableHeight) << "the window reaches behind the panel";
  // Centred, within a pixel of rounding.
  EXPECT_NEAR(frame->y, usableHeight - (frame->y + frame->height), 1);
  EXPECT_NEAR(frame->x, 1366 - (frame->x + frame->width), 1);
}

}  // namespace
}  // namespace novaferry::e2e
