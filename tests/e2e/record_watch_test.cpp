// A game recorded as it is played in the window, the recording played
// again by the replay driver and watched in the window, and a game that
// nobody can see waiting for its window.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/playback.h"
#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;
namespace fs = std::filesystem;

// A folder of the test's own, gone when it ends.
struct Scratch {
  Scratch() {
    std::string name = (fs::temp_directory_path() / "novaferry-record-XXXXXX").string();
    path = mkdtemp(name.data());
  }
  ~Scratch() { fs::remove_all(path); }
  std::string file(const char* name) const { return (fs::path(path) / name).string(); }
  std::string path;
};

// The recording played through the core with the game's pictures, to
// `until` (its end when none), drawn as the window would show it.
struct PlayedAgain {
  PlayedAgain(const std::string& recording, PlaybackPosition until = {}) {
    session.game().Form_Load();
    long badLine = 0;
    Playback playback(session, readRecording(recording, badLine), steadyNow());
    playback.runAll(until);
  }
  Frame frame() {
    form.present();
    return playfieldOf(form);
  }
  // The sprite as the replay driver's JSON line writes its place.
  std::string place(const char* name, SpriteArray array, int index) const {
    const SpriteSlot& slot = form.sprites().at(array, index);
    return "\"" + std::string(name) + "\":[" + std::to_string(slot.area.x) + "," +
           std::to_string(slot.area.y) + ",";
  }

  PictureStore pictures;
  Form1 form{pictures.pixels(), carriedGlyphs()};
  Session session{form};
};

// What a command printed on standard output and its exit status.
std::string run(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char chunk[4096];
  for (std::size_t n; pipe != nullptr && (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
    out.append(chunk, n);
  }
  const int waited = pipe == nullptr ? -1 : pclose(pipe);
  status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
  return out;
}

std::string lastLine(const std::string& text) {
  const std::size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) {
    return {};
  }
  const std::size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// The window once two looks in a row agree: a frame not caught mid-draw.
std::optional<Frame> steadyPlayfield(ProgramOnScreen& game) {
  std::optional<Frame> last;
  for (int i = 0; i < 200; ++i) {
    const std::optional<Frame> now = game.capture();
    const std::optional<Frame> shown = now ? playfieldIn(*now) : std::nullopt;
    if (shown && last && *shown == *last) {
      return shown;
    }
    last = shown;
    std::this_thread::sleep_for(milliseconds(50));
  }
  return std::nullopt;
}

// The window's name once `wanted` takes it, polling for up to a minute.
std::optional<std::string> waitForName(ProgramOnScreen& game,
                                       const std::function<bool(const std::string&)>& wanted,
                                       milliseconds timeout = milliseconds(60000)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string name;
  while (std::chrono::steady_clock::now() < deadline) {
    name = game.x().name(game.window());
    if (wanted(name)) {
      return name;
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
  ADD_FAILURE() << "the window stayed named \"" << name << "\"";
  return std::nullopt;
}

class Recorded : public GameOnScreen {
 protected:
  void SetUp() override {
    game_ = std::make_unique<ProgramOnScreen>(
        std::vector<std::string>{NOVAFERRY_BINARY, "--record", recording()}, gameCaption, desktop_);
    const std::optional<Frame> title = game_->waitForFrame(showsTitleScreen, startTimeout);
    ASSERT_TRUE(title) << "the title screen did not come up";
    titleAtStart_ = *title;
  }
  std::string recording() const { return scratch_.file("game.replay"); }

  // Plays the taxi to the left wall, where it collects floor 0's passenger,
  // and across to the right wall, where it sets the passenger down.
  void pickUpAndDeliver() {
    game().typeKey(XK_space);
    const auto picked = watchTaxi([](const TaxiSighting& t) { return t.x == 60 && t.carrying; },
                                  milliseconds(20000));
    ASSERT_TRUE(!picked.empty() && picked.back().carrying) << "no passenger was collected";
    game().typeKey(XK_Right);
    const auto delivered = watchTaxi(
        [](const TaxiSighting& t) { return t.x == 404 && !t.carrying; }, milliseconds(20000));
    ASSERT_TRUE(!delivered.empty() && delivered.back().x == 404)
        << "the passenger was not set down";
    game().typeKey(XK_Left);
    watchTaxi([](const TaxiSighting& t) { return t.x < 300; }, milliseconds(20000));
  }

  // Takes the taxi where a cab hits it (starting a game first on the title
  // screen), and waits for the box; a cab that hits it on the way will do,
  // and so will one that hit it already (on its way back from a delivery):
  // the Space that starts a game would close that box.
  void hit() {
    if (const std::optional<Frame> now = game().capture(); now && showsTheBox(*now)) {
      return;
    }
    const std::string failure = flyToTheFootOfTheLeftShaft(
        [this] { return game().capture(); }, [this](KeySym key) { game().typeKey(key); });
    ASSERT_TRUE(game().waitForFrame(showsTheBox, milliseconds(60000)))
        << "no cab hit the taxi; "
        << (failure.empty() ? "it stood at the foot of the left shaft" : failure);
  }

  // Watches the first game and the start of the second in the window,
  // pausing it now and then to compare the frame with the core's at the
  // line the window's name gives; at the end Escape brings back the title
  // screen, and a key starts a live game.
  void watch(const std::string& recorded) {
    std::size_t cut = recorded.find("\nkey 32\n", recorded.find("\nkey 32\n") + 1);
    ASSERT_NE(cut, std::string::npos) << "no second game";
    for (int line = 0; line < 160 && cut != std::string::npos; ++line) {
      cut = recorded.find('\n', cut + 1);
    }
    const std::string part = recorded.substr(0, cut == std::string::npos ? cut : cut + 1);
    const std::string path = scratch_.file("part.replay");
    {
      std::FILE* file = std::fopen(path.c_str(), "w");
      ASSERT_TRUE(file);
      std::fwrite(part.data(), 1, part.size(), file);
      std::fclose(file);
    }
    ProgramOnScreen watcher({NOVAFERRY_BINARY, "--watch", path}, gameCaption, desktop_);
    const auto paused = [](const std::string& name) {
      return name.find("paused at line") != std::string::npos || name.ends_with("(watched: end)");
    };
    int compared = 0;
    for (int sample = 0; sample < 4; ++sample) {
      std::this_thread::sleep_for(milliseconds(1000));
      watcher.typeKey(XK_space);
      const std::optional<std::string> name = waitForName(watcher, paused);
      ASSERT_TRUE(name);
      if (name->ends_with("(watched: end)")) {
        break;
      }
      PlaybackPosition at;
      std::sscanf(name->c_str() + name->find("line"), "line %ld tick %lld", &at.line, &at.ticks);
      const std::optional<Frame> shown = steadyPlayfield(watcher);
      ASSERT_TRUE(shown);
      PlayedAgain again(part, at);
      // Where the box was closed and the title screen waits for the next key.
      if (again.form.boxOpen() && !showsTheBox(*shown)) {
        again.form.closeBox();
      }
      EXPECT_EQ(differingPixels(again.frame(), *shown), 0) << "paused as " << *name;
      ++compared;
      watcher.typeKey(XK_space);
      ASSERT_TRUE(waitForName(watcher, [](const std::string& n) {
        return !n.ends_with("paused") && n.find("paused") == std::string::npos;
      }));
    }
    EXPECT_GE(compared, 2);
    ASSERT_TRUE(waitForName(
        watcher, [](const std::string& n) { return n.ends_with("(watched: end)"); },
        milliseconds(180000)));
    const std::optional<Frame> end = steadyPlayfield(watcher);
    ASSERT_TRUE(end);
    PlayedAgain again(part);
    EXPECT_EQ(differingPixels(again.frame(), *end), 0) << "the watched game ends elsewhere";
    watcher.typeKey(XK_Escape);
    EXPECT_TRUE(watcher.waitForFrame([this](const Frame& f) { return f == titleAtStart_; },
                                     milliseconds(10000)))
        << "Escape did not bring back the title screen";
    EXPECT_TRUE(waitForName(watcher, [](const std::string& n) { return n == gameCaption; }));
    watcher.typeKey(XK_space);
    EXPECT_TRUE(watcher.waitForFrame([](const Frame& f) { return findTaxi(f).has_value(); },
                                     milliseconds(10000)))
        << "no live game after watching";
  }

  Scratch scratch_;
};

// A pickup, a delivery, a hit, the box closed (keys typed at it first), a
// second game to its hit: the recording ends on the window's last frame, the
// replay driver on the same score and places, and watched in the window it
// shows the same frames at the same lines.
TEST_F(Recorded, ARealGamePlaysTheSameInTheReplayDriverAndWhenWatched) {
  if (game().underWindowManager()) {
    GTEST_SKIP() << "the bare server is enough for two whole games";
  }
  ASSERT_NO_FATAL_FAILURE(pickUpAndDeliver());
  ASSERT_NO_FATAL_FAILURE(hit());
  game().typeKey(XK_a);
  game().typeKey(XK_b);
  game().typeKey(XK_Return);
  ASSERT_TRUE(game().waitForFrame(showsTitleScreen, milliseconds(10000)));
  ASSERT_NO_FATAL_FAILURE(hit());
  const std::optional<Frame> last = steadyPlayfield(game());
  ASSERT_TRUE(last);

  // Written at the game over, before the window closes.
  const std::string recorded = readFile(recording());
  EXPECT_TRUE(recorded.starts_with("# NOVAFERRY ver1.00\nkey 32\n")) << recorded.substr(0, 80);
  EXPECT_EQ(recorded.find("key 65"), std::string::npos) << "a key typed at the box was recorded";
  EXPECT_EQ(recorded.find("key 66"), std::string::npos) << "a key typed at the box was recorded";
  PlayedAgain again(recorded);
  EXPECT_EQ(differingPixels(again.frame(), *last), 0) << "the recording ends elsewhere";
  EXPECT_GE(again.session.game().state().score, 0);

  int status = -1;
  const std::string replayed =
      run(std::string(NOVAFERRY_REPLAY_BINARY) + " " + recording(), status);
  EXPECT_EQ(status, 0);
  const std::string end = lastLine(replayed);
  EXPECT_NE(end.find("\"score\":" + std::to_string(again.session.game().state().score) + ","),
            std::string::npos)
      << end;
  for (const auto& [name, array, index] :
       {std::tuple{"jiki0", SpriteArray::jiki, 0}, std::tuple{"teki0", SpriteArray::teki, 0},
        std::tuple{"teki1", SpriteArray::teki, 1}}) {
    EXPECT_NE(end.find(again.place(name, array, index)), std::string::npos) << name << ": " << end;
  }
  // Two games, each to its box.
  std::size_t boxes = 0;
  for (std::size_t at = 0; (at = replayed.find("[\"GAME OVER\"", at)) != std::string::npos; ++at) {
    ++boxes;
  }
  EXPECT_EQ(boxes, 2u);
  // The first game's delivery scored.
  EXPECT_NE(replayed.find("[[\"GAME OVER\",\"SCORE 1\"]]"), std::string::npos);

  game().process().signal(SIGTERM);
  const std::optional<ChildExit> ended = game().process().waitFor(milliseconds(20000));
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->status, 0);
  EXPECT_TRUE(readFile(recording()).starts_with(recorded));

  ASSERT_NO_FATAL_FAILURE(watch(recorded));
}

// The recording that the Windows build and the page watch too, and the last
// frame it shows, which they compare with theirs: here it is checked to be the
// desktop's own and the core's.
TEST(WatchedRecording, EndsOnTheCommittedFrameAsTheCoreDrawsIt) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "the bare server is enough";
  }
  const std::string recording = std::string(NOVAFERRY_RECORDINGS) + "/game_over.replay";
  ProgramOnScreen watcher({NOVAFERRY_BINARY, "--watch", recording}, gameCaption, {});
  ASSERT_TRUE(
      waitForName(watcher, [](const std::string& n) { return n.ends_with("(watched: end)"); }));
  const std::optional<Frame> end = steadyPlayfield(watcher);
  ASSERT_TRUE(end);
  PlayedAgain again(readFile(recording));
  EXPECT_EQ(differingPixels(again.frame(), *end), 0) << "the core ends elsewhere";
  EXPECT_EQ(
      differingPixels(loadPng(std::string(NOVAFERRY_RECORDINGS) + "/game_over_end.png"), *end), 0)
      << "the committed frame is not the desktop's";
}

// Killed outright at any moment while it records, the game leaves a file
// that plays up to its last whole line: the replay driver plays it all, and
// a line cut short is named, not played.
TEST(RecordingKilled, EveryFilePlaysUpToItsLastWholeLine) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "the bare server is enough";
  }
  Scratch scratch;
  std::mt19937 moments(std::random_device{}());
  for (int attempt = 0; attempt < 20; ++attempt) {
    const std::string path = scratch.file(("killed" + std::to_string(attempt)).c_str());
    const milliseconds after(std::uniform_int_distribution<int>(0, 2500)(moments));
    SCOPED_TRACE("killed " + std::to_string(after.count()) + " ms into play");
    {
      ProgramOnScreen game({NOVAFERRY_BINARY, "--record", path}, gameCaption, {});
      ASSERT_TRUE(game.waitForFrame(showsTitleScreen, startTimeout));
      game.typeKey(XK_space);
      std::this_thread::sleep_for(after);
      game.typeKey(XK_Down);
      game.process().signal(SIGKILL);
      ASSERT_TRUE(game.process().waitFor(milliseconds(20000)));
    }
    const std::string kept = readFile(path);
    ASSERT_TRUE(kept.starts_with("# NOVAFERRY ver1.00\n")) << kept.substr(0, 40);
    long badLine = 0;
    std::size_t events = 1;
    try {
      for (const RecordedLine& line : readRecording(kept, badLine)) {
        events += line.line.kind == ScriptLine::Kind::key    ? 1
                  : line.line.kind == ScriptLine::Kind::tick ? line.line.ticks
                                                             : 0;
      }
    } catch (const ScriptError& e) {
      ADD_FAILURE() << "line " << badLine << ": " << e.message;
    }
    int status = -1;
    const std::string replayed = run(std::string(NOVAFERRY_REPLAY_BINARY) + " " + path, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(static_cast<std::size_t>(std::count(replayed.begin(), replayed.end(), '\n')), events);
    // The same file cut inside its last line: the line is named.
    if (kept.size() > 30) {
      const std::string cut = scratch.file("cut");
      std::FILE* file = std::fopen(cut.c_str(), "w");
      ASSERT_TRUE(file);
      std::fwrite(kept.data(), 1, kept.size() - 3, file);
      std::fclose(file);
      const std::string said =
          run(std::string(NOVAFERRY_BINARY) + " --watch " + cut + " 2>&1", status);
      EXPECT_EQ(status, 2);
      EXPECT_EQ(said, "novaferry: cannot watch '" + cut + "': line " +
                          std::to_string(std::count(kept.begin(), kept.end(), '\n')) +
                          ": the line is not whole (the recording stopped while writing it)\n");
    }
  }
}

// Minimized, the game stands still: no tick runs, so nothing is recorded
// and no cab moves; shown again it plays on from where it stood.
TEST_F(Recorded, MinimizedNoTickRunsAndShownAgainItPlaysOn) {
  if (!game().underWindowManager()) {
    GTEST_SKIP() << "only a window manager minimizes";
  }
  game().typeKey(XK_space);
  ASSERT_FALSE(watchTaxi([](const TaxiSighting&) { return true; }, milliseconds(10000)).empty());
  game().x().minimize(game().window());
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(20000);
  while (game().x().wmState(game().window()) != IconicState) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the window manager did not minimize";
    std::this_thread::sleep_for(milliseconds(20));
  }
  // A tick already under way when the window went may still be written.
  std::this_thread::sleep_for(milliseconds(300));
  const std::string before = readFile(recording());
  std::this_thread::sleep_for(milliseconds(5000));
  const std::string after = readFile(recording());
  EXPECT_EQ(after, before) << "ticks ran while the window was minimized";
  game().x().activate(game().window());
  const std::optional<Frame> shown = game().waitForFrame(
      [](const Frame& f) { return findTaxi(f).has_value(); }, milliseconds(20000));
  ASSERT_TRUE(shown) << "the game did not come back";
  EXPECT_FALSE(showsTheBox(*shown)) << "a game over happened";
  // It plays on: ticks are recorded again.
  const auto again = std::chrono::steady_clock::now() + milliseconds(20000);
  while (readFile(recording()) == before) {
    ASSERT_LT(std::chrono::steady_clock::now(), again) << "no tick ran after the window came back";
    std::this_thread::sleep_for(milliseconds(50));
  }
}

}  // namespace
}  // namespace novaferry::e2e
