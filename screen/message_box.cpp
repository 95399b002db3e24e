#include "screen/message_box.h"

#include <string>

namespace novaferry {

void showNativeMessageBox(SDL_Window* parent, std::string_view prompt, std::string_view title) {
  const std::string promptText(prompt);
  const std::string titleText(title);
  // A box that cannot be shown counts as dismissed: the game goes on to its title screen.
  SDL_ShowSimpleMessageBox(0, titleText.c_str(), promptText.c_str(), parent);
}

void discardKeysTypedMeanwhile() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
}

}  // namespace novaferry
