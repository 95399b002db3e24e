#include <malloc.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "screen/command_line.h"
#include "screen/desktop.h"
#include "screen/display_loss.h"
#include "screen/event_inbox.h"
#include "screen/event_loop.h"
#include "screen/quit_signals.h"
#include "screen/recording_file.h"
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
  // A recording that cannot be made or watched is said before any window opens.
  std::unique_ptr<FileRecording<RecordingFile>> recording;
  std::vector<RecordedLine> recorded;
  try {
    if (options.record) {
      recording = std::make_unique<FileRecording<RecordingFile>>(*options.record, options.force);
    }
    if (options.watch) {
      recorded = readRecordingFile(*options.watch);
    }
  } catch (const RecordingRefused& refused) {
    return fail(refused.why, 2);
  } catch (const RecordingUnreadable& unreadable) {
    return fail(unreadable.why, 2);
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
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
    desktop.session.game().Form_Load();
    if (recording) {
      desktop.session.record(&recording->recorder);
    }
    std::unique_ptr<Watching> watching;
    if (options.watch) {
      watching = std::make_unique<Watching>(desktop, std::move(recorded));
      desktop.input.watch(&watching->game());
      desktop.watching = watching.get();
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
