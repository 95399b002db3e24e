#include <cstring>
#include <fstream>
#include <iostream>

#include "tools/replay/command_line.h"
#include "tools/replay/replay.h"

// novaferry-replay [SCRIPT|-]: plays a script through the game rules headless.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (const auto answered = novaferry::answerReplayOptions(argc, argv)) {
    return *answered;
  }
  if (argc > 2) {
    std::cerr << "usage: novaferry-replay [SCRIPT|-]\n";
    return 2;
  }
  if (argc < 2 || std::strcmp(argv[1], "-") == 0) {
    return novaferry::runReplay(std::cin, "standard input", std::cout, std::cerr);
  }
  std::ifstream script(argv[1]);
  return novaferry::runReplay(script, argv[1], std::cout, std::cerr);
}
