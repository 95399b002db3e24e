#include <malloc.h>

#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "core/session_files.h"
#include "screen/command_line.h"
#include "screen/desktop.h"
#include "screen/display_loss.h"
#include "screen/event_inbox.h"
#include "screen/event_loop.h"
#include "screen/quit_signals.h"
#include "screen/resource_shortage.h"
#include "screen/sdl_session.h"
#include "screen/watching.h"

namespace {

// The first code of the program's own, before the libraries' constructors
// and main: from here on a quit signal waits to be taken up as a quit.
[[gnu::section(".preinit_array"),
  gnu::used]] void (*const blockQuitSignalsFirst)() = novaferry::blockQuitSignals;

int fail(const std::string& why, int status = 1) {
  std::fprintf(stderr, "novaferry: %s\n", why.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace novaferry;
  GameOptions options;
  if (const std::optional<int> answered = answerCommandLine(argc, argv, options)) {
    return *answered;
  }
  SessionFiles files;
  if (const std::optional<FilesRefused> refused = openSessionFiles(options, files)) {
    return fail(refused->why, refused->status);
  }
  // Large room (the title box's canvas) comes straight from the system and
  // goes back to it when freed, never reused dirty: a canvas made black anew
  // then takes memory only where something is drawn on it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  try {
    QuitSignals signals;
    watchTheDisplay();
    const SdlSession sdl;
    signals.startWatching();
    Desktop desktop;
    SDL_Window* window = desktop.window.window();
    watchTheWindow(window);
    const LeavingTheDisplay leaving;
    EventInbox events(window);
    std::optional<WatchedGame> watched;
    beginSession(desktop.session, desktop.input, files, watched);
    std::optional<Watching> watching;
    if (watched) {
      desktop.watching = &watching.emplace(desktop, *watched);
    }
    desktop.window.show();
    // Once the title screen is up: probing for gamepads takes a while.
    sdl.startGamepads();
    runEvents(desktop, events);
    return 0;
  } catch (const std::bad_alloc&) {
    return fail(resourceShortage().value_or("out of memory"));
  } catch (const std::exception& error) {
    return fail(resourceShortage().value_or(error.what()));
  }
}
