// The one way in for what the player does: sequences of a binding's events,
// read in the game's terms, against what reaches the rules and what the
// binding is told to do.
#include "core/input.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/key_codes.h"
#include "core/session_recorder.h"
#include "harness/null_platform.h"

namespace novaferry {
namespace {

using std::chrono::milliseconds;

// The keys that reached the rules, as a recording writes them.
struct KeysReached : RecordingSink {
  // Splits the written text at newlines and keeps what follows "key " on each line, so a line "key
  // 39" adds "39".
  void write(std::string_view lines) override {
    for (std::size_t at = 0; at < lines.size();) {
      const std::size_t end = lines.find('\n', at);
      const std::string_view line = lines.substr(at, end - at);
      if (line.starts_with("key ")) {
        keys.emplace_back(line.substr(4));
      }
      at = end + 1;
    }
  }
  std::vector<std::string> keys;
};

// Each test starts from the title screen with a recorder attached, so reached() lists every key
// the rules received from then on.
class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    session.game().Form_Load();
    session.record(&recorder);
  }
  std::vector<std::string> reached() {
    recorder.flush();
    return sink.keys;
  }
  // As a hit ends a game: the box, the title screen behind it.
  void gameOver() {
    // The qualified call runs Form1's own messageBox on the NullPlatform; stopping Timer1 and
    // reloading the form leave the title screen behind the open box.
    form.Form1::messageBox("SCORE 0", "GAME OVER");
    form.setTimerInterval(TimerId::Timer1, 0);
    session.game().Form_Load();
  }

  // Members initialise in declaration order, and this order relies on it: session needs form,
  // recorder needs sink, input needs session.
  NullPlatform form;
  Session session{form};
  KeysReached sink;
  SessionRecorder recorder{sink};
  Input input{session};
  const TickTime now = std::chrono::steady_clock::now();
};

// A key-down, or with `up` Alt's release.
struct Typed {
  std::uint16_t code;
  std::uint16_t shift = 0;
  bool repeat = false;
  bool up = false;
};
constexpr Typed altDown{altKey, altState};
constexpr Typed altRepeat{altKey, altState, true};
constexpr Typed altUp{altKey, 0, false, true};

TEST_F(InputTest, KeysReachTheRulesUnlessTheyAreTheWindowsAndAnAltWaitsForWhatFollows) {
  struct Case {
    const char* what;
    std::vector<Typed> typed;
    std::vector<std::string> reached;
    int toggles;
  };
  // A held Alt waits for what follows. Alt+Enter swallows it and toggles, while Alt's release or
  // any other key, F11 included, sends "18 4" first, and each repeat of Alt alone adds another. A
  // window key toggles once however long it is held.
  const Case cases[] = {
      {"Enter alone", {{enterKey}}, {"13"}, 0},
      {"Alt+Enter", {altDown, {enterKey, altState}}, {}, 1},
      {"Alt held long, then Enter", {altDown, altRepeat, {enterKey, altState}, altUp}, {}, 1},
      {"Alt+Enter twice, Alt held throughout",
       {altDown, {enterKey, altState}, {enterKey, altState}, altUp},
       {},
       2},
      {"Alt+Enter held", {altDown, {enterKey, altState}, {enterKey, altState, true}}, {}, 1},
      {"Alt alone", {altDown, altUp}, {"18 4"}, 0},
      {"Alt alone, repeating", {altDown, altRepeat, altUp}, {"18 4", "18 4"}, 0},
      {"Alt+Right", {altDown, {39, altState}}, {"18 4", "39 4"}, 0},
      {"Alt+F11", {altDown, {f11Key, altState}}, {"18 4"}, 1},
      {"Alt still held", {altDown}, {}, 0},
      {"Enter after Alt went up unseen", {altDown, {enterKey}}, {"18 4", "13"}, 0},
      {"Alt released with nothing held", {altUp}, {}, 0},
      {"F11, held", {{f11Key}, {f11Key, 0, true}, {f11Key, 0, true}}, {}, 1},
      {"Shift+F11", {{f11Key, 1}}, {}, 1},
      {"a key of no code, repeating", {{0}, {0, 0, true}}, {"0", "0"}, 0},
  };
  for (const Case& c : cases) {
    // Fresh objects for each case, so an Alt held back in one case cannot reach the next.
    NullPlatform form;
    Session session(form);
    KeysReached sink;
    SessionRecorder recorder(sink);
    session.game().Form_Load();
    session.record(&recorder);
    Input input(session);
    int toggles = 0;
    for (const Typed& t : c.typed) {
      const Key key{t.code, t.shift, t.repeat};
      if (t.up) {
        input.keyUp(key);
      } else {
        toggles += input.keyDown(key).toggleFullscreen ? 1 : 0;
      }
    }
    recorder.flush();
    EXPECT_EQ(sink.keys, c.reached) << c.what;
    EXPECT_EQ(toggles, c.toggles) << c.what;
  }
}

TEST_F(InputTest, AnAltHeldBackIsForgottenOnceTheBoxOpens) {
  input.keyDown({spaceKey});
  input.keyDown({altKey, altState});
  // Space starts a game and Alt is held back; the box opening drops it, so its release sends
  // nothing and Enter only closes the box.
  gameOver();
  input.keyUp({altKey});
  input.keyDown({enterKey});
  EXPECT_FALSE(form.boxOpen());
  EXPECT_EQ(reached(), std::vector<std::string>{"32"});
}

TEST(InputHost, ABrowserTogglesOnF11ItselfAndThePageKeepsOnlyItsScrollingKeysAndAltEnter) {
  NullPlatform form;
  Session session(form);
  session.game().Form_Load();
  // With true as the second argument, Input gives the browser answers checked below; the desktop
  // Input at the end toggles on F11 instead.
  Input input(session, true);
  struct Case {
    Key key;
    bool toggle;
    bool keepFromHost;
  };
  // keepFromHost marks the keys the page keeps from its host: Space, code 36 and downKey, and
  // Alt+Enter, which the page toggles itself; F11 is left to the host.
  for (const Case& c : {
           Case{{f11Key}, false, false},
           Case{{enterKey, altState}, true, true},
           Case{{spaceKey}, false, true},
           Case{{36}, false, true},
           Case{{downKey}, false, true},
           Case{{65}, false, false},
           Case{{enterKey}, false, false},
           Case{{altKey, altState}, false, false},
       }) {
    const KeyAnswer answer = input.keyDown(c.key);
    EXPECT_EQ(answer.toggleFullscreen, c.toggle) << c.key.code;
    EXPECT_EQ(answer.keepFromHost, c.keepFromHost) << c.key.code;
  }
  Input desktop(session);
  EXPECT_TRUE(desktop.keyDown({f11Key}).toggleFullscreen);
}

TEST_F(InputTest, ATapOnTheTitleScreenStartsAGameAndAClickOnlyClosesTheBox) {
  // The last argument tells a tap from a click: a click on the title screen starts nothing, while
  // a tap sends Enter and leaves no button role.
  input.pointer(true, 250, 175, false);
  input.pointer(false, 250, 175, false);
  EXPECT_TRUE(reached().empty()) << "a click started a game";
  EXPECT_EQ(input.buttonRole(), ButtonRole::start);
  input.pointer(true, 250, 175, true);
  input.pointer(false, 250, 175, true);
  EXPECT_EQ(reached(), std::vector<std::string>{"13"});
  EXPECT_EQ(input.buttonRole(), ButtonRole::none);
  gameOver();
  EXPECT_EQ(input.buttonRole(), ButtonRole::ok);
  const Rect button = form.box().button();
  // A tap with the box open is a click: it starts nothing, and off the button
  // it closes nothing; down on the button and up beside the playfield neither.
  input.pointer(true, 0, 0, true);
  input.pointer(false, 0, 0, true);
  input.pointer(true, button.x + 1, button.y + 1, false);
  input.pointer(false, -1, -1, false);
  EXPECT_TRUE(form.boxOpen());
  input.pointer(true, button.x + 1, button.y + 1, true);
  input.pointer(false, button.x + 2, button.y + 2, true);
  EXPECT_FALSE(form.boxOpen());
  EXPECT_EQ(reached(), std::vector<std::string>{"13"});
}

// Builds a pad reading with the listed buttons set in its bitset and the stick at (x, y).
PadReading holding(std::initializer_list<PadButton> buttons, double x = 0, double y = 0) {
  PadReading reading{{}, x, y};
  for (const PadButton b : buttons) {
    reading.buttons.set(static_cast<std::size_t>(b));
  }
  return reading;
}

TEST_F(InputTest, APadsArrowsAndEnterButtonsGoDownAsTheyAreTakenUpAndTheArrowRepeats) {
  // pad answers true when the reading pressed something: Start goes down once, and A taken up
  // while Start is held presses Enter again.
  EXPECT_TRUE(input.pad(0, holding({PadButton::start}), now));
  EXPECT_FALSE(input.pad(0, holding({PadButton::start}), now));
  EXPECT_TRUE(input.pad(0, holding({PadButton::start, PadButton::a}), now));
  EXPECT_TRUE(input.pad(0, holding({PadButton::right}, 0.6, 0.0), now));
  // The d-pad and the stick are two controls: each that takes Right up presses it.
  EXPECT_EQ(reached(), (std::vector<std::string>{"13", "13", "39", "39"}));
  // With Timer1 stopped, only the arrow repeat is left to wait for, with its 500 ms delay.
  form.setTimerInterval(TimerId::Timer1, 0);
  EXPECT_EQ(input.millisecondsToWait(now), 500);
  input.runDue(now + milliseconds(500));
  EXPECT_EQ(reached().back(), "39");
  input.pad(0, holding({}, 0.6, 0.0), now);
  EXPECT_GE(input.millisecondsToWait(now), 0) << "the stick still holds Right";
  // At 0.2 the stick is within a quarter of the centre, so Right is let go and nothing repeats.
  input.pad(0, holding({}, 0.2, 0.0), now);
  EXPECT_EQ(input.millisecondsToWait(now), -1);
  // A second pad, and a stick's Down taken up.
  input.pad(1, holding({}, 0.0, 0.9), now);
  EXPECT_EQ(reached().back(), "40");
  EXPECT_TRUE(input.padGone(1));
  EXPECT_EQ(input.millisecondsToWait(now), -1);
  EXPECT_FALSE(input.padGone(1));
}

TEST_F(InputTest, APadFoundHoldingOrMovedWithoutTheFocusPressesNothing) {
  // Buttons already held when the pad is found, or held while the window lacks focus, press
  // nothing until they are taken up again; touchPad still presses Right (0b0100) without focus.
  input.padFound(0, holding({PadButton::left, PadButton::a}));
  input.pad(0, holding({PadButton::left, PadButton::a}), now);
  EXPECT_TRUE(reached().empty());
  input.focus(false);
  input.pad(0, holding({PadButton::up, PadButton::b}), now);
  input.touchPad(0, Arrows{0b0100}, now);
  EXPECT_EQ(reached(), std::vector<std::string>{"39"}) << "a finger on the page is the page's";
  input.focus(true);
  input.pad(0, holding({PadButton::up, PadButton::b}), now);
  EXPECT_EQ(reached(), std::vector<std::string>{"39"});
  input.pad(0, holding({PadButton::down}), now);
  EXPECT_EQ(reached().back(), "40");
}

TEST_F(InputTest, LosingTheFocusStopsTheRepeatsUntilAnArrowIsTakenUpAgain) {
  input.touchPad(0, Arrows{0b0001}, now);
  input.touchPad(1, Arrows{0b0010}, now);
  ASSERT_GE(input.millisecondsToWait(now), 0);
  form.setTimerInterval(TimerId::Timer1, 0);
  input.focus(false);
  EXPECT_EQ(input.millisecondsToWait(now), -1);
  input.focus(true);
  // Left and Up stopped repeating when focus was lost; 0b1010 adds Down, which goes down and
  // restarts the 500 ms delay.
  input.touchPad(1, Arrows{0b1010}, now);
  EXPECT_EQ(input.millisecondsToWait(now), 500);
  EXPECT_EQ(reached(), (std::vector<std::string>{"37", "38", "40"}));
}

TEST_F(InputTest, TheTouchButtonIsEnter) {
  // The touch button presses Enter, and with the box open it closes the box.
  input.touchButton();
  EXPECT_EQ(reached(), std::vector<std::string>{"13"});
  gameOver();
  input.touchButton();
  EXPECT_FALSE(form.boxOpen());
}

TEST_F(InputTest, AGameNobodyCanSeeWaitsAndGoesOnWithOneTick) {
  input.keyDown({spaceKey});
  ASSERT_GE(input.millisecondsToWait(now), 0);
  const int x = session.game().state().jikiX;
  // Hidden, the game asks for no wait and a five-second runDue moves nothing; shown again, the
  // same stall moves the taxi by only one step of 5.
  input.shown(false);
  EXPECT_EQ(input.millisecondsToWait(now), -1);
  input.runDue(now + std::chrono::seconds(5));
  EXPECT_EQ(session.game().state().jikiX, x);
  input.shown(true);
  EXPECT_GE(input.millisecondsToWait(now), 0);
  input.runDue(now + std::chrono::seconds(5));
  EXPECT_EQ(session.game().state().jikiX, x - 5);
}

// A recording in the window: it takes the keys and the time; the window's
// keys stay the window's, and nothing else the player does reaches the game.
TEST_F(InputTest, AWatchedRecordingTakesTheKeysAndTheTimeAndNothingElseSteers) {
  long badLine = 0;
  // While a recording is watched, the wait is the recording's own and is above zero before its
  // first key.
  WatchedGame watched(session, readRecording("key 32\ntick 5\n", badLine), now);
  input.watch(&watched);
  EXPECT_EQ(input.millisecondsToWait(now), watched.millisecondsToWait(now));
  EXPECT_GT(input.millisecondsToWait(now), 0) << "the title screen shows before the first key";
  // Only the window key still works: Right, a tap, a pad and a touch reach nothing, and the button
  // role is none.
  EXPECT_TRUE(input.keyDown({f11Key}).toggleFullscreen);
  input.keyDown({39, 1});
  input.pointer(true, 250, 175, true);
  input.pad(0, holding({PadButton::a, PadButton::left}), now);
  input.touchPad(0, Arrows{0b0001}, now);
  EXPECT_TRUE(reached().empty());
  EXPECT_EQ(input.buttonRole(), ButtonRole::none);
  // Space pauses it, and so does the touch button: nothing is due.
  input.keyDown({spaceKey});
  // Space and the touch button each toggle the pause shown in the watched title; while paused,
  // nothing is due.
  EXPECT_NE(watched.title().find("paused"), std::string::npos) << watched.title();
  EXPECT_EQ(input.millisecondsToWait(now), -1);
  input.touchButton();
  EXPECT_EQ(watched.title().find("paused"), std::string::npos) << watched.title();
  EXPECT_TRUE(reached().empty());
  input.watch(nullptr);
  input.keyDown({spaceKey});
  EXPECT_EQ(reached(), std::vector<std::string>{"32"});
}

TEST_F(InputTest, AtTheEndOfAWatchedRecordingEnterGivesTheGameBack) {
  long badLine = 0;
  WatchedGame watched(session, readRecording("# nothing played\n", badLine), now);
  input.watch(&watched);
  input.keyDown({spaceKey});
  // With the recording played out, Enter ends the watching without reaching the game, and the next
  // space does reach it.
  input.keyDown({enterKey});
  EXPECT_FALSE(watched.active());
  EXPECT_TRUE(reached().empty());
  input.keyDown({spaceKey});
  EXPECT_EQ(reached(), std::vector<std::string>{"32"});
}

TEST(EarlierWait, TheEarlierOfTwoWaitsWithMinusOneForNone) {
  // -1 means no wait; any real wait, zero included, wins over it, and otherwise the smaller of the
  // two wins.
  const int cases[][3] = {{-1, -1, -1}, {-1, 5, 5}, {5, -1, 5}, {3, 5, 3}, {5, 3, 3}, {0, -1, 0}};
  for (const auto& [a, b, earlier] : cases) {
    EXPECT_EQ(earlierWait(a, b), earlier) << a << ", " << b;
  }
}

}  // namespace
}  // namespace novaferry
