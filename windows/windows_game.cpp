#include "windows/windows_game.h"

#include <windowsx.h>

#include <chrono>
#include <cstdlib>

namespace novaferry {
namespace {

// A game nobody can see waits (the core's input runs no tick then).
bool minimized(WindowsGame& game) {
  return IsIconic(game.window.handle()) != FALSE;
}

WindowsGame* gameOf(HWND window) {
  return reinterpret_cast<WindowsGame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A click, in the window's pixels: a point off the playfield is one the
// playfield never holds.
void pointer(WindowsGame& game, UINT message, LPARAM at) {
  int x = -1;
  int y = -1;
  if (!game.window.playfieldAt(GET_X_LPARAM(at), GET_Y_LPARAM(at), x, y)) {
    x = -1;
    y = -1;
  }
  if (message == WM_LBUTTONDOWN) {
    SetCapture(game.window.handle());
  } else {
    ReleaseCapture();
  }
  game.input.pointer(message == WM_LBUTTONDOWN, x, y, false);
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(l);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  WindowsGame* game = gameOf(window);
  // Messages that come while the window is made, before it is the game's.
  if (game == nullptr || game->window.handle() != window) {
    return DefWindowProcW(window, message, w, l);
  }
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (game->input.keyDown(keyOf(w, l)).toggleFullscreen) {
        game->window.toggleFullscreen();
      }
      // Alt+F4 closes the window, as everywhere.
      if (message == WM_SYSKEYDOWN && w == VK_F4) {
        break;
      }
      return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      game->input.keyUp(keyOf(w, l));
      // Alt alone would open the window menu and hold the game up.
      return 0;
    case WM_SYSCHAR:
      // Alt with a letter is a key for the game, not a menu's: no beep.
      // Alt+Space still opens the window menu.
      if (w != ' ') {
        return 0;
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      pointer(*game, message, l);
      return 0;
    case WM_PAINT:
      game->window.paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      game->window.resized();
      return 0;
    case WM_GETMINMAXINFO:
      game->window.limitSize(*reinterpret_cast<MINMAXINFO*>(l));
      return 0;
    case WM_DPICHANGED:
      game->window.dpiChanged(HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    case WM_ACTIVATE:
      game->input.focus(LOWORD(w) != WA_INACTIVE);
      break;
    case WM_DEVICECHANGE:
      game->gamepads.lookAgain();
      break;
    case WM_ENDSESSION:
      // Logging off: nothing is kept between runs, so the game simply ends.
      if (w != FALSE) {
        std::exit(0);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

// Asks Windows to wake the game within a millisecond of a deadline, for as
// long as it runs.
class FineTimer {
 public:
  FineTimer() { timeBeginPeriod(1); }
  ~FineTimer() { timeEndPeriod(1); }
  FineTimer(const FineTimer&) = delete;
  FineTimer& operator=(const FineTimer&) = delete;
};

}  // namespace

WindowsGame::WindowsGame(HINSTANCE instance) : window(instance, form.frame(), &procedure, this) {}

void WindowsGame::present() {
  window.present(form.present());
  const std::wstring title = wideOf(watched != nullptr ? watched->title() : form1Caption);
  if (title != shownTitle_) {
    shownTitle_ = title;
    SetWindowTextW(window.handle(), title.c_str());
  }
}

int runEvents(WindowsGame& game) {
  const FineTimer fine;
  for (;;) {
    game.present();
    const TickTime now = std::chrono::steady_clock::now();
    const int wait =
        earlierWait(game.gamepads.read(game.input, now), game.input.millisecondsToWait(now));
    MsgWaitForMultipleObjectsEx(0, nullptr, wait < 0 ? INFINITE : static_cast<DWORD>(wait),
                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        return static_cast<int>(message.wParam);
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    game.input.shown(!minimized(game));
    game.input.runDue(std::chrono::steady_clock::now());
  }
}

}  // namespace novaferry
