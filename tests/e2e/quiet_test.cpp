// A normal run writes nothing to standard error: not the game, and not the
// libraries it loads, on X and on Wayland alike.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "harness/program_on_screen.h"
#include "harness/weston_on_screen.h"
#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

// A file of its own for a program's standard error, read back and removed
// with the object.
class ErrorFile {
 public:
  ErrorFile() : path_((std::filesystem::temp_directory_path() / "novaferry-said-XXXXXX").string()) {
    const int fd = ::mkstemp(path_.data());
    EXPECT_GE(fd, 0);
    ::close(fd);
  }
  ~ErrorFile() { std::filesystem::remove(path_); }
  ErrorFile(const ErrorFile&) = delete;
  ErrorFile& operator=(const ErrorFile&) = delete;

  const std::string& path() const { return path_; }
  std::string text() const { return readFile(path_); }

 private:
  std::string path_;
};

void expectCleanExit(ChildProcess& game) {
  const std::optional<ChildExit> ended = game.waitFor(milliseconds(30000));
  ASSERT_TRUE(ended) << "still running 30 s later";
  ASSERT_TRUE(WIFEXITED(ended->status)) << "ended by signal " << WTERMSIG(ended->status);
  EXPECT_EQ(WEXITSTATUS(ended->status), 0);
}

// Start, a game, fullscreen and back, and the close button.
TEST(NormalRun, OnXTheGameWritesNothingToStandardError) {
  const ErrorFile said;
  {
    Desktop desktop;
    desktop.stderrPath = said.path();
    ProgramOnScreen game(NOVAFERRY_BINARY, gameCaption, desktop);
    ASSERT_TRUE(game.waitForFrame(showsTitleScreen, startTimeout));
    game.typeKey(XK_space);
    ASSERT_TRUE(game.waitForFrame([](const Frame& frame) { return findTaxi(frame).has_value(); },
                                  milliseconds(30000)));
    for (int toggle = 0; toggle < 2; ++toggle) {
      game.typeKey(XK_F11);
      std::this_thread::sleep_for(milliseconds(500));
    }
    game.x().sendDeleteWindow(game.window());
    expectCleanExit(game.process());
  }
  EXPECT_EQ(said.text(), "");
}

// Start, a game, fullscreen, and a quit signal, as a session ends it.
TEST(NormalRun, OnWaylandTheGameWritesNothingToStandardError) {
  if (!windowManagerToUse().empty()) {
    GTEST_SKIP() << "weston manages its windows itself";
  }
#ifdef NOVAFERRY_SANITIZED
  GTEST_SKIP() << "SDL's Wayland back end and its decoration plugin leave memory behind at the "
                  "end, which LeakSanitizer would report of the game";
#endif
  const ErrorFile said;
  {
    ProgramOnWeston weston(NOVAFERRY_BINARY, {{"SDL_VIDEODRIVER", std::nullopt}}, said.path());
    ASSERT_TRUE(weston.waitForFrame(showsTitleScreen, startTimeout));
    weston.typeKey(XK_space);
    ASSERT_TRUE(weston.waitForFrame([](const Frame& frame) { return findTaxi(frame).has_value(); },
                                    milliseconds(30000)));
    weston.typeKey(XK_F11);
    std::this_thread::sleep_for(milliseconds(500));
    weston.process().signal(SIGTERM);
    expectCleanExit(weston.process());
  }
  EXPECT_EQ(said.text(), "");
}

}  // namespace
}  // namespace novaferry::e2e
