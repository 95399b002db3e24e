#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "windows/recording_file.h"
#include "windows/windows_game.h"

namespace {

constexpr const char* help =
    "Usage: novaferry [OPTION]\n"
    "Fly a taxi through a building at night: a small arcade game in a window.\n"
    "\n"
    "      --record FILE  play as usual and write every game into FILE\n"
    "      --force        let --record write over a FILE that exists\n"
    "      --watch FILE   show the games recorded in FILE; Space pauses them,\n"
    "                     Escape or Enter at the end goes back to playing\n"
    "      --help         display this help and exit\n"
    "      --version      output version information and exit\n"
    "\n"
    "Any key starts a game; Up, Down, Left and Right steer; F11 or Alt+Enter\n"
    "toggles fullscreen. Enter, Space, Escape or a click on OK closes the\n"
    "game-over box. An XInput gamepad's d-pad and left stick steer too, and A,\n"
    "B, X, Y and Start start a game and close the box.\n"
    "\n"
    "Exit status: 0 when the window is closed; 1 when the game cannot start;\n"
    "2 for an unknown option or an argument, a recording that cannot be created\n"
    "or one that cannot be read or played.\n";

constexpr const char* version =
    "novaferry " NOVAFERRY_VERSION
    "\n"
    "Copyright (c) 2026 The NOVAFERRY developers\n"
    "MIT License: you may use, copy, change and share it; it comes with no warranty.\n";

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

int answer(const char* text) {
  if (!say(STD_OUTPUT_HANDLE, text)) {
    say(STD_ERROR_HANDLE, "novaferry: cannot write to standard output\n");
    return 1;
  }
  return 0;
}

std::vector<std::string> argumentsOf(PWSTR commandLine) {
  std::vector<std::string> arguments;
  int count = 0;
  // An empty command line would give the program's own path as the argument.
  wchar_t** words = commandLine[0] == L'\0' ? nullptr : CommandLineToArgvW(commandLine, &count);
  for (int i = 0; i < count; ++i) {
    arguments.push_back(novaferry::utf8Of(words[i]));
  }
  LocalFree(words);
  return arguments;
}

// The session written into a file as it is played (--record); what is still
// held back is written and flushed when the game closes, however it closes:
// at a logoff the program exits from the window procedure, and only what
// lives for the whole program is closed then.
struct Recording {
  Recording(const std::string& path, bool force) : file(path, force) {}
  ~Recording() { recorder.keep(); }

  novaferry::RecordingFile file;
  novaferry::SessionRecorder recorder{file};
};
std::unique_ptr<Recording> recording;

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
  using namespace novaferry;
  GameOptions options;
  if (const std::optional<CommandLineAnswer> answered =
          readCommandLine(argumentsOf(commandLine), options)) {
    switch (answered->kind) {
      case CommandLineAnswer::Kind::help:
        return answer(help);
      case CommandLineAnswer::Kind::version:
        return answer(version);
      case CommandLineAnswer::Kind::refused:
        return refuse(answered->why + " (try 'novaferry --help')");
    }
  }
  // A recording that cannot be made or watched is said before any window opens.
  std::vector<RecordedLine> recorded;
  try {
    if (options.record) {
      recording = std::make_unique<Recording>(*options.record, options.force);
    }
    if (options.watch) {
      recorded = readRecordingFile(*options.watch);
    }
  } catch (const RecordingRefused& refused) {
    return refuse(refused.why);
  } catch (const RecordingUnreadable& unreadable) {
    return refuse(unreadable.why);
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  }
  try {
    WindowsGame game(instance);
    game.session.game().Form_Load();
    if (recording) {
      game.session.record(&recording->recorder);
    }
    std::optional<WatchedGame> watched;
    if (options.watch) {
      watched.emplace(game.session, std::move(recorded), steadyNow());
      game.watched = &*watched;
      game.input.watch(&*watched);
    }
    game.present();
    game.window.show(show);
    const int status = runEvents(game);
    recording.reset();
    return status;
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}
