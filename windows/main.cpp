#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/session_files.h"
#include "windows/wide_text.h"
#include "windows/windows_game.h"

namespace {

// A game started from the Start menu has no console: the reason goes to a box
// as well as to standard error.
int fail(const std::string& why) {
  std::fprintf(stderr, "novaferry: %s\n", why.c_str());
  const std::wstring text(why.begin(), why.end());
  MessageBoxW(nullptr, text.c_str(), L"NOVAFERRY", MB_OK | MB_ICONERROR);
  return 1;
}

// Written straight to the standard handle, with the line breaks of the Linux
// game (the C runtime's text mode would make them CR LF). False when it did
// not all get there.
bool say(DWORD handle, const std::string& text) {
  const HANDLE to = GetStdHandle(handle);
  DWORD written = 0;
  return to != nullptr && to != INVALID_HANDLE_VALUE &&
         WriteFile(to, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

// What the command line is answered with: only someone at a console gives one.
int refuse(const std::string& why) {
  say(STD_ERROR_HANDLE, "novaferry: " + why + "\n");
  return 2;
}

int answer(const std::string& text) {
  if (!say(STD_OUTPUT_HANDLE, text)) {
    say(STD_ERROR_HANDLE, "novaferry: cannot write to standard output\n");
    return 1;
  }
  return 0;
}

// The C runtime splits the command line as every Windows program does
// (-municode gives the wide words).
std::vector<std::string> arguments() {
  std::vector<std::string> words;
  for (int i = 1; i < __argc; ++i) {
    words.push_back(novaferry::utf8Of(__wargv[i]));
  }
  return words;
}

// At a logoff the program exits from the window procedure, and only what
// lives for the whole program is closed then.
novaferry::SessionFiles files;

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  using namespace novaferry;
  GameOptions options;
  if (const std::optional<CommandLineAnswer> answered = readCommandLine(arguments(), options)) {
    switch (answered->kind) {
      case CommandLineAnswer::Kind::help:
        return answer(
            helpText("game-over box. An XInput gamepad's d-pad and left stick steer too, and A,\n"
                     "B, X, Y and Start start a game and close the box.\n",
                     "Exit status: 0 when the window is closed; 1 when the game cannot start;\n"
                     "2 for an unknown option or an argument, a recording that cannot be created\n"
                     "or one that cannot be read or played.\n"));
      case CommandLineAnswer::Kind::version:
        return answer(versionText());
      case CommandLineAnswer::Kind::refused:
        return refuse(answered->why + " (try 'novaferry --help')");
    }
  }
  if (const std::optional<FilesRefused> refused = openSessionFiles(options, files)) {
    return refused->status == 2 ? refuse(refused->why) : fail(refused->why);
  }
  try {
    WindowsGame game(instance);
    std::optional<WatchedGame> watched;
    beginSession(game.session, game.input, files, watched);
    if (watched) {
      game.watched = &*watched;
    }
    game.present();
    game.window.show(show);
    const int status = runEvents(game);
    files.recording.reset();
    return status;
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}
