#include <windows.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "windows/windows_game.h"

namespace {

// A game started from the Start menu has no console: the reason goes to a box
// as well as to standard error.
int fail(const std::string& why) {
  std::fprintf(stderr, "novaferry: %s\n", why.c_str());
  const std::wstring text(why.begin(), why.end());
  MessageBoxW(nullptr, text.c_str(), L"NOVAFERRY", MB_OK | MB_ICONERROR);
  return 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  using namespace novaferry;
  try {
    WindowsGame game(instance);
    game.session.game().Form_Load();
    game.present();
    game.window.show(show);
    return runEvents(game);
  } catch (const std::bad_alloc&) {
    return fail("out of memory");
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}
