#include "screen/message_box.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "screen/display_loss.h"
#include "screen/gamepads.h"

namespace novaferry {
namespace {

// Shows the desktop's box and returns once it is gone. A box that cannot be
// shown counts as dismissed: the game goes on to its title screen, and the
// player still learns the score from the terminal. One that was `closed`
// counts as dismissed with OK.
void showNativeMessageBox(SDL_Window* parent, const std::string& prompt, const std::string& title,
                          const std::atomic<bool>& closed) {
  if (SDL_ShowSimpleMessageBox(0, title.c_str(), prompt.c_str(), parent) != 0 && !closed) {
    std::fprintf(stderr, "novaferry: %s, %s (the message box could not be shown: %s)\n",
                 title.c_str(), prompt.c_str(), SDL_GetError());
  }
}

// SDL has no call that closes a box it shows, but it shows it in a child
// process of the thread that asks for it: on X11 a copy of this program draws
// it, on Wayland zenity does. Ending the child closes the box and SDL returns.
// It takes SIGKILL: both keep the quit signals blocked, as this program does,
// and would hold a SIGTERM forever. Returns whether there was a child.
bool endChildrenOf(pid_t thread) {
  std::ifstream children("/proc/self/task/" + std::to_string(thread) + "/children");
  bool found = false;
  pid_t child = 0;
  while (children >> child) {
    found = kill(child, SIGKILL) == 0 || found;
  }
  return found;
}

// SDL drops what the controllers press while another window has the
// keyboard, and the box takes it; the presses that answer the box must come.
class PadsHeardBehindTheBox {
 public:
  PadsHeardBehindTheBox() {
    SDL_SetHintWithPriority(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", SDL_HINT_OVERRIDE);
  }
  ~PadsHeardBehindTheBox() { SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS); }
  PadsHeardBehindTheBox(const PadsHeardBehindTheBox&) = delete;
  PadsHeardBehindTheBox& operator=(const PadsHeardBehindTheBox&) = delete;
};

}  // namespace

void showModalBoxOverLiveWindow(EventInbox& inbox, SDL_Window* parent, std::string_view prompt,
                                std::string_view title, const std::function<void()>& repaint) {
  static const Uint32 boxClosed = SDL_RegisterEvents(1);
  const std::string promptText(prompt);
  const std::string titleText(title);
  std::atomic<pid_t> boxThread = 0;
  std::atomic<bool> closedByPad = false;
  // The box waits on a thread of its own while this one looks after the
  // window.
  std::thread box([&] {
    boxThread = gettid();
    showNativeMessageBox(parent, promptText, titleText, closedByPad);
    SDL_Event closed{};
    closed.type = boxClosed;
    SDL_PushEvent(&closed);
    // SDL keeps its error text per thread, and frees it by itself only for
    // the threads it starts.
    SDL_TLSCleanup();
  });
  // Whatever else the window had meanwhile (a gamepad plugged in, say) is
  // left for the loop after the box, which knows what to make of it.
  std::vector<SDL_Event> leftOver;
  const PadsHeardBehindTheBox pads;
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
      } else if (pressesEnter(event) && !closedByPad) {
        // As Enter would at the box, once it is up. Noted ahead, for the
        // box's thread to read once SDL returns. The press itself goes no
        // further: what the controllers did behind the box is dropped after it.
        closedByPad = true;
        closedByPad = endChildrenOf(boxThread);
        leftOver.push_back(event);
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
