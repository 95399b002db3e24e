// A session written as a replay script while it is played, and that script
// read and played again through the same core.
#include "core/session_recorder.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "assets/carried_glyphs.h"
#include "core/playback.h"
#include "core/script_numbers.h"
#include "core/session.h"
#include "core/watched_game.h"

namespace novaferry {
namespace {

// A clock the test moves by hand: the timers run when it says so.
TickTime fakeNow{std::chrono::seconds(1000)};
TickTime fakeClock() {
  return fakeNow;
}

const PicturePixels noPictures{};

struct Written : RecordingSink {
  void write(std::string_view lines) override {
    text += lines;
    ++writes;
  }
  std::string text;
  int writes = 0;
};

// A window with no screen whose game draws numbers from a fixed seed.
struct Played {
  Played() {
    session.game().Form_Load();
    std::mt19937 seeded(26);
    form.feedRandoms(true);
    for (int i = 0; i < 400000; ++i) {
      form.fedRandoms().push_back(RandomSource::toUnit(static_cast<std::uint32_t>(seeded())));
    }
  }
  // One firing of the running timer, at its time.
  void tick() {
    for (const TimerId id : {TimerId::Timer1, TimerId::Timer2}) {
      if (form.timers().running(id)) {
        fakeNow = form.timers().timer(id).deadline();
        session.runDue(fakeNow);
        return;
      }
    }
  }
  // Fires until the box opens; false when it never did.
  bool tickUntilGameOver() {
    for (int i = 0; i < 200000 && !form.boxOpen(); ++i) {
      tick();
    }
    return form.boxOpen();
  }

  Form1 form{noPictures, carriedGlyphs(), &fakeClock};
  Session session{form};
};

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

TEST(RandomText, ReadsBackAsTheSameNumber) {
  std::mt19937 seeded(7);
  std::vector<float> values{
      0.0f, RandomSource::toUnit(0x100), RandomSource::toUnit(0xFFFFFFFF), 0.1f, 0.5f, 1.0f / 3.0f};
  for (int i = 0; i < 10000; ++i) {
    values.push_back(RandomSource::toUnit(static_cast<std::uint32_t>(seeded())));
  }
  for (const float r : values) {
    EXPECT_EQ(parseRandom(randomText(r)), r) << randomText(r);
  }
}

TEST(SessionRecorder, WritesTheGameFirstThenKeysWithTheirModifiersAndTheNumbersBeforeTheirTick) {
  Written file;
  Played played;
  SessionRecorder recorder(file);
  played.session.record(&recorder);
  played.session.keyDown(32, 0);
  played.session.keyDown(39, 1);
  played.tick();
  const std::vector<std::string> lines = linesOf(file.text);
  ASSERT_EQ(lines.size(), 5u) << file.text;
  EXPECT_EQ(lines[0], "# NOVAFERRY ver1.00");
  // The key that starts the game is written as pressed, though the rules
  // spend it on starting.
  EXPECT_EQ(lines[1], "key 32");
  EXPECT_EQ(lines[2], "key 39 1");
  EXPECT_TRUE(lines[3].starts_with("rand ")) << lines[3];
  EXPECT_EQ(lines[4], "tick 1");
  // Each event is one write, so that a kill never splits one.
  EXPECT_EQ(file.writes, 4);
}

TEST(SessionRecorder, KeysWhileTheBoxIsOpenAreNotWrittenAndTheGameOverIsWrittenAtOnce) {
  Written file;
  Played played;
  SessionRecorder recorder(file);
  played.session.record(&recorder);
  played.session.keyDown(32, 0);
  ASSERT_TRUE(played.tickUntilGameOver());
  const std::string atGameOver = file.text;
  EXPECT_TRUE(atGameOver.ends_with("tick 1\n"));
  played.session.keyDown(37, 0);
  played.session.keyDown(13, 0);
  EXPECT_FALSE(played.form.boxOpen());
  EXPECT_EQ(file.text, atGameOver) << "a key at the box was written";
  played.session.keyDown(38, 0);
  EXPECT_EQ(file.text, atGameOver + "key 38\n");
}

TEST(SessionRecorder, FiringsThatDrawNothingAreOneLineWrittenWhenSomethingElseComes) {
  Written file;
  SessionRecorder recorder(file);
  for (int i = 0; i < 3; ++i) {
    recorder.ticked();
  }
  EXPECT_EQ(file.text, "# NOVAFERRY ver1.00\n");
  recorder.keyDown(40, 0);
  for (int i = 0; i < 2; ++i) {
    recorder.ticked();
  }
  recorder.drew(0.25f);
  recorder.ticked();
  recorder.ticked();
  recorder.flush();
  recorder.flush();
  EXPECT_EQ(file.text, "# NOVAFERRY ver1.00\ntick 3\nkey 40\ntick 2\nrand 0.25\ntick 1\ntick 1\n");
}

TEST(SessionRecorder, ALongRunOfFiringsIsWrittenEverySecond) {
  Written file;
  SessionRecorder recorder(file);
  for (int i = 0; i < 64 * 3 + 5; ++i) {
    recorder.ticked();
  }
  EXPECT_EQ(file.text, "# NOVAFERRY ver1.00\ntick 64\ntick 64\ntick 64\n");
}

// Two whole games, the box closed between them, played again from what was
// written: the same state after each game and at the end.
TEST(SessionRecorder, TheRecordingPlaysTheSameGamesAgain) {
  Written file;
  Played played;
  SessionRecorder recorder(file);
  played.session.record(&recorder);
  std::vector<int> scores;
  for (int game = 0; game < 2; ++game) {
    played.session.keyDown(32, 0);
    for (int i = 0; i < 40; ++i) {
      played.tick();
    }
    played.session.keyDown(39, 0);
    ASSERT_TRUE(played.tickUntilGameOver());
    played.session.keyDown(27, 0);
  }
  played.session.keyDown(65, 0);
  for (int i = 0; i < 30; ++i) {
    played.tick();
  }
  played.session.keyDown(40, 4);
  played.tick();
  recorder.flush();

  long badLine = 0;
  Form1 form{noPictures, carriedGlyphs(), &fakeClock};
  Session again(form);
  again.game().Form_Load();
  Playback playback(again, readRecording(file.text, badLine), fakeNow);
  playback.runAll();
  EXPECT_TRUE(playback.ended());
  const GameState& was = played.session.game().state();
  const GameState& is = again.game().state();
  EXPECT_EQ(is.score, was.score);
  EXPECT_EQ(is.jikiX, was.jikiX);
  EXPECT_EQ(is.jikiY, was.jikiY);
  EXPECT_EQ(is.tekiX, was.tekiX);
  EXPECT_EQ(is.tekiY, was.tekiY);
  EXPECT_EQ(is.hitoWaiting, was.hitoWaiting);
  EXPECT_EQ(form.fedRandoms().size(), 0u);
}

struct BadRecording {
  const char* name;
  const char* text;
  long line;
  const char* message;
};

class ReadRecording : public ::testing::TestWithParam<BadRecording> {};

// The replay driver's messages, with the line; a last line without its line
// break was cut short while it was written.
TEST_P(ReadRecording, NamesTheLineItCannotRead) {
  long badLine = 0;
  try {
    readRecording(GetParam().text, badLine);
    FAIL() << "read";
  } catch (const ScriptError& e) {
    EXPECT_EQ(badLine, GetParam().line);
    EXPECT_EQ(e.message, GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRecording,
    ::testing::Values(
        BadRecording{"UnknownCommand", "# NOVAFERRY ver1.00\nkey 32\nfly 3\n", 3,
                     "unknown command 'fly'"},
        BadRecording{"RandomOutOfRange", "key 32\ntick 1\nrand 0.5 1.5\n", 3,
                     "random value 1.5 out of range 0 <= V < 1"},
        BadRecording{"MissingKeyCode", "key\n", 1, "key: missing argument"},
        BadRecording{"TickCutShort", "key 32\nrand 0.5 0.2\ntick", 3,
                     "the line is not whole (the recording stopped while writing it)"},
        BadRecording{"RandCutShort", "key 32\nrand 0.5 0.2", 2,
                     "the line is not whole (the recording stopped while writing it)"}),
    [](const ::testing::TestParamInfo<BadRecording>& bad) { return std::string(bad.param.name); });

TEST(Playback, ARecordingShortOfNumbersStopsAtTheLineThatDrawsThem) {
  long badLine = 0;
  Form1 form{noPictures, carriedGlyphs(), &fakeClock};
  Session session(form);
  session.game().Form_Load();
  Playback playback(session, readRecording("key 32\nrand 0.5 0.5\n\ntick 1\n", badLine), fakeNow);
  try {
    playback.runAll();
    FAIL() << "played";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.message, "random queue empty");
    EXPECT_EQ(playback.lineNumber(), 4);
  }
}

// What every binding shows of a recording: a file refused before anything
// plays, naming the line that draws a number it lacks, and the title's marks.
TEST(WatchedGame, RefusesARecordingShortOfNumbersNamingTheLine) {
  try {
    checkRecording("key 32\nrand 0.5 0.5\n\ntick 1\n", "short.txt", carriedGlyphs());
    FAIL() << "accepted";
  } catch (const RecordingUnreadable& e) {
    EXPECT_EQ(e.why, "cannot watch 'short.txt': line 4: random queue empty");
  }
}

TEST(WatchedGame, MarksTheTitleWhilePausedAndAtTheEndAndLeavesForLivePlay) {
  Played recorded;
  Written file;
  SessionRecorder recorder(file);
  recorded.session.record(&recorder);
  recorded.session.keyDown(32, 0);
  for (int i = 0; i < 3; ++i) {
    recorded.tick();
  }
  recorder.flush();
  const std::string caption = form1Caption;
  Form1 form{noPictures, carriedGlyphs(), &fakeClock};
  Session session(form);
  session.game().Form_Load();
  WatchedGame watched(session, checkRecording(file.text, "game.txt", carriedGlyphs()), fakeNow);
  EXPECT_EQ(watched.title(), caption + " (watching)");
  watched.keyDown(13, fakeNow);
  EXPECT_TRUE(watched.active()) << "Enter left a recording still playing";
  watched.keyDown(32, fakeNow);
  EXPECT_TRUE(watched.title().starts_with(caption + " (watching: paused at line "))
      << watched.title();
  watched.keyDown(32, fakeNow);
  for (int i = 0; i < 1000 && watched.millisecondsToWait(fakeNow) >= 0; ++i) {
    fakeNow += std::chrono::milliseconds(std::max(watched.millisecondsToWait(fakeNow), 1));
    watched.runDue(fakeNow);
  }
  EXPECT_EQ(watched.title(), caption + " (watched: end)");
  watched.keyDown(27, fakeNow);
  EXPECT_FALSE(watched.active());
  EXPECT_EQ(watched.title(), caption);
}

}  // namespace
}  // namespace novaferry
