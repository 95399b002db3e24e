#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "core/title_screen.h"
#include "rules/game.h"
#include "screen/command_line.h"
#include "screen/display_loss.h"
#include "screen/event_inbox.h"
#include "screen/event_loop.h"
#include "screen/font_book.h"
#include "screen/font_lookup.h"
#include "screen/form1.h"
#include "screen/message_box.h"
#include "screen/quit_signals.h"
#include "screen/resource_shortage.h"
#include "screen/sdl_session.h"

namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "novaferry: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace novaferry;
  if (const std::optional<int> answered = answerCommandLine(argc, argv)) {
    return *answered;
  }
  try {
    QuitSignals signals;
    watchTheDisplay();
    const SdlSession sdl;
    signals.startWatching();
    FontBook fonts(lookUpFonts(titleScreenText()));
    EventInbox* inbox = nullptr;
    Form1 form(fonts, [&](SDL_Window* parent, std::string_view prompt, std::string_view title) {
      showModalBoxOverLiveWindow(*inbox, parent, prompt, title, [&form] {
        form.invalidate();
        form.present();
      });
    });
    SDL_Window* window = form.window();
    watchTheWindow(window);
    const LeavingTheDisplay leaving;
    EventInbox events(window);
    inbox = &events;
    Game game(form);
    game.Form_Load();
    form.show();
    // Once the title screen is up: probing for gamepads takes a while.
    sdl.startGamepads();
    runEvents(form, game, events);
    return 0;
  } catch (const std::bad_alloc&) {
    return fail(resourceShortage().value_or("out of memory"));
  } catch (const std::exception& error) {
    return fail(resourceShortage().value_or(error.what()));
  }
}
