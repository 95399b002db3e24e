// Shows the desktop's message box with a given title and prompt, as the game
// shows its game-over box, for the end-to-end tests to compare the game's box
// with one whose prompt they know.
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: e2e_reference_box TITLE PROMPT\n");
    return 2;
  }
  if (SDL_ShowSimpleMessageBox(0, argv[1], argv[2], nullptr) != 0) {
    std::fprintf(stderr, "e2e_reference_box: %s\n", SDL_GetError());
    return 1;
  }
  return 0;
}
