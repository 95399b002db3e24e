#include "screen/message_box.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "screen/display_loss.h"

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

void showModalBoxOverLiveWindow(EventInbox& inbox, SDL_Window* parent, std::string_view prompt,
                                std::string_view title, const std::function<void()>& repaint) {
  static const Uint32 boxClosed = SDL_RegisterEvents(1);
  // The box waits on a thread of its own (on X11 it runs in a child process)
  // while this one looks after the window.
  std::thread box([&] {
    showNativeMessageBox(parent, prompt, title);
    SDL_Event closed{};
    closed.type = boxClosed;
    SDL_PushEvent(&closed);
  });
  // Whatever else the window had meanwhile (a gamepad plugged in, say) is
  // left for the loop after the box, which knows what to make of it.
  std::vector<SDL_Event> leftOver;
  for (;;) {
    inbox.collect(-1);
    if (inbox.quitRequested()) {
      // Nothing is kept, and the box goes with the process.
      std::_Exit(0);
    }
    if (inbox.windowLost()) {
      loseTheDisplay("the window was destroyed");
    }
    bool dismissed = false;
    for (const SDL_Event& event : inbox.others()) {
      if (event.type == boxClosed) {
        dismissed = true;
      } else if (event.type == SDL_WINDOWEVENT &&
                 (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                  event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        repaint();
      } else {
        leftOver.push_back(event);
      }
    }
    if (dismissed) {
      box.join();
      // Keys the display still held from while the box was open go too.
      inbox.collect(0);
      leftOver.insert(leftOver.end(), inbox.others().begin(), inbox.others().end());
      inbox.putBack(leftOver);
      return;
    }
  }
}

void discardKeysTypedMeanwhile() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
}

}  // namespace novaferry
