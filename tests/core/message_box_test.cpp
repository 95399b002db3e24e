// The game-over box as the game draws it, and the session that routes the
// player's keys and clicks to it while it is open.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/session.h"
#include "scene_fixture.h"

namespace novaferry {
namespace {

// The colour counted to find the box's title bar in the frame.
constexpr std::uint32_t titleBarColour = 0x000080;

class MessageBoxTest : public SceneTest {
 protected:
  // Presents the title screen first, so that later present() calls report only what changed.
  MessageBoxTest() {
    session.game().Form_Load();
    form.present();
  }
  // Starts a game and flies until the taxi has left the title screen behind.
  void play() {
    session.keyDown(32, 0);
    session.game().Timer1_Timer();
    form.present();
  }
  // Counts the pixels of one colour inside a rect, with its right and bottom edges excluded.
  int count(const Pixels& p, std::uint32_t colour, const Rect& in) const {
    int n = 0;
    for (int y = in.y; y < in.y + in.h; ++y) {
      for (int x = in.x; x < in.x + in.w; ++x) {
        n += p.at(x, y) == colour;
      }
    }
    return n;
  }

  Session session{form};
};

TEST_F(MessageBoxTest, OpensCentredOverTheMomentOfTheHitAndHoldsItUntilDismissed) {
  play();
  const Pixels hit = presented();
  form.messageBox("SCORE 3", "GAME OVER");
  // What the rules do once the call returns does not show behind the box.
  form.setTimerInterval(TimerId::Timer1, 0);
  form.setTitleVisible(true);
  session.game().Form_Load();
  const FrameChanges changes = form.present();
  ASSERT_FALSE(changes.all);
  ASSERT_EQ(changes.rects.size(), 1u);
  const Rect box = form.box().area();
  EXPECT_EQ(changes.rects[0], box);
  // Twice the margin plus the width equals the client width, so the box is centred; the same holds
  // vertically.
  EXPECT_EQ(box.x * 2 + box.w, clientWidth);
  EXPECT_EQ(box.y * 2 + box.h, clientHeight);
  const Pixels shown = pixelsOf(form.frame());
  int outside = 0;
  for (int y = 0; y < clientHeight; ++y) {
    for (int x = 0; x < clientWidth; ++x) {
      const bool inBox = x >= box.x && y >= box.y && x < box.x + box.w && y < box.y + box.h;
      outside += !inBox && shown.at(x, y) != hit.at(x, y);
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(count(shown, titleBarColour, box), 1000);
  EXPECT_TRUE(form.present().empty()) << "nothing more shows while the box is open";

  // Enter closes the box and the whole frame is presented again, now matching what the rules drew.
  session.keyDown(13, 0);
  EXPECT_FALSE(form.boxOpen());
  EXPECT_TRUE(form.present().all);
  EXPECT_EQ(differences(pixelsOf(form.frame()), frame()), 0);
  EXPECT_EQ(form.missingCharacters(), 0);
}

TEST_F(MessageBoxTest, EnterSpaceAndEscapeCloseItAndNoOtherKeyReachesTheGame) {
  // Codes 13, 32 and 27 close the box; the others, the arrows, 65 and Alt's 18 among them, are
  // swallowed while it is open and start no game.
  for (const std::uint16_t closing : {13, 32, 27}) {
    form.messageBox("SCORE 0", "GAME OVER");
    for (const std::uint16_t other : {37, 38, 39, 40, 65, 18, 122}) {
      session.keyDown(other, 0);
    }
    EXPECT_TRUE(form.boxOpen());
    EXPECT_EQ(session.game().state().started, 0) << "a key behind the box started a game";
    session.keyDown(closing, 0);
    EXPECT_FALSE(form.boxOpen()) << closing;
    EXPECT_EQ(session.game().state().started, 0) << "the key that closed the box started a game";
  }
}

TEST_F(MessageBoxTest, AClickClosesItOnlyWhenPressedAndReleasedOnTheButton) {
  form.messageBox("SCORE 0", "GAME OVER");
  const Rect button = form.box().button();
  const int x = button.x + button.w / 2;
  const int y = button.y + button.h / 2;
  session.pointerDown(x, y);
  session.pointerUp(button.x - 5, y);
  EXPECT_TRUE(form.boxOpen()) << "released beside the button";
  session.pointerDown(button.x - 5, y);
  session.pointerUp(x, y);
  EXPECT_TRUE(form.boxOpen()) << "pressed beside the button";
  session.pointerDown(x, y);
  // Pressed on the button's centre and released on its last pixel, which still counts as on the
  // button.
  session.pointerUp(button.x + button.w - 1, button.y + button.h - 1);
  EXPECT_FALSE(form.boxOpen());
}

TEST_F(MessageBoxTest, NoTimerTicksWhileItIsOpen) {
  play();
  const int x = session.game().state().jikiX;
  form.messageBox("SCORE 0", "GAME OVER");
  // A runDue one period past Timer1's deadline moves nothing while the box is open, and moves the
  // taxi once it is closed.
  session.runDue(form.timers().timer(TimerId::Timer1).deadline() + tickPeriod);
  EXPECT_EQ(session.game().state().jikiX, x);
  session.keyDown(13, 0);
  session.runDue(form.timers().timer(TimerId::Timer1).deadline() + tickPeriod);
  EXPECT_NE(session.game().state().jikiX, x);
}

TEST_F(MessageBoxTest, GrowsToHoldALongScoreAndStaysInsideThePlayfield) {
  form.messageBox("SCORE 0", "GAME OVER");
  const Rect small = form.box().area();
  form.closeBox();
  // The largest int score widens the box, which still fits in clientArea and finds every character
  // it prints.
  form.messageBox("SCORE 2147483647", "GAME OVER");
  const Rect large = form.box().area();
  EXPECT_GE(large.w, small.w);
  EXPECT_TRUE(contains(clientArea, large));
  EXPECT_EQ(form.missingCharacters(), 0);
}

}  // namespace
}  // namespace novaferry
