#include <cstdio>
#include <exception>

#include "core/title_screen.h"
#include "rules/game.h"
#include "screen/event_loop.h"
#include "screen/font_book.h"
#include "screen/font_lookup.h"
#include "screen/form1.h"
#include "screen/message_box.h"
#include "screen/quit_signals.h"
#include "screen/sdl_session.h"

int main() {
  using namespace novaferry;
  try {
    QuitSignals signals;
    const SdlSession sdl;
    FontBook fonts(lookUpFonts(titleScreenText()));
    Form1 form(fonts,
               [&signals](SDL_Window* parent, std::string_view prompt, std::string_view title) {
                 signals.listen(false);
                 showNativeMessageBox(parent, prompt, title);
                 signals.listen(true);
               });
    Game game(form);
    game.Form_Load();
    form.show();
    const QuitSignals::Listening listening(signals);
    runEvents(form, game);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "novaferry: %s\n", error.what());
    return 1;
  }
}
