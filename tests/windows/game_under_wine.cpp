/*
 * Builds the command that starts the Windows game under Wine from environment variables, and a
 * fixture that launches that command with its standard error sent to a log in the Wine prefix,
 * then waits for the title screen. A missing or empty variable stops the setup with
 * std::runtime_error.
 */
#include "tests/windows/game_under_wine.h"

#include <cstdlib>
#include <stdexcept>

#include "harness/child_process.h"
#include "tests/e2e/game_fixture.h"

namespace novaferry::e2e {
namespace {

// An unset variable and one set to the empty string are both refused, so no command is built with
// an empty program path.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    throw std::runtime_error(std::string(name) + " is not set");
  }
  return value;
}

}  // namespace

std::string wineLoader() {
  return variable("NOVAFERRY_WINE");
}

// The desktop process that Wine starts along with the first window outlives
// the game, and keeps what it inherited open: not the test's output.
std::vector<std::string> windowsGameCommand(const std::vector<std::string>& arguments) {
  // The shell execs the loader as "$0" with the game and the caller's arguments as "$@"; only
  // standard output goes to /dev/null, so standard error still reaches the desktop's stderrPath.
  std::vector<std::string> command{"/bin/sh", "-c", "exec \"$0\" \"$@\" > /dev/null", wineLoader(),
                                   variable("NOVAFERRY_WINDOWS_GAME")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

std::string windowsPath(const std::string& path) {
  // A Linux path such as /tmp/x becomes Z:/tmp/x, with its forward slashes kept.
  return "Z:" + path;
}

std::string windowsGameErrors() {
  return variable("WINEPREFIX") + "/novaferry-stderr.log";
}

void GameUnderWine::SetUp() {
  Desktop desktop;
  desktop.stderrPath = windowsGameErrors();
  game_ = std::make_unique<ProgramOnScreen>(windowsGameCommand(), gameCaption, desktop);
  // The error log is read only when the title screen fails to come up, to explain the failure.
  ASSERT_TRUE(game_->waitForFrame(showsTitleScreen, startTimeout))
      << "the title screen did not come up; the game said: " << readFile(windowsGameErrors());
}

}  // namespace novaferry::e2e
