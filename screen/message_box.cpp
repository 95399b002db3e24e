#include "screen/message_box.h"

#include <cstdio>
#include <string>

namespace novaferry {

void showNativeMessageBox(SDL_Window* parent, std::string_view prompt, std::string_view title) {
  const std::string promptText(prompt);
  const std::string titleText(title);
  // A box that cannot be shown counts as dismissed: the game goes on to its
  // title screen, and the player still learns the score from the terminal.
  if (SDL_ShowSimpleMessageBox(0, titleText.c_str(), promptText.c_str(), parent) != 0) {
    std::fprintf(stderr, "novaferry: %s, %s (the message box could not be shown: %s)\n",
                 titleText.c_str(), promptText.c_str(), SDL_GetError());
  }
}

void discardKeysTypedMeanwhile() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
}

}  // namespace novaferry
