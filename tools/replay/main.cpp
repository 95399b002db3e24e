#include <cstring>
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "tools/replay/replay.h"

// novaferry-replay [SCRIPT|-]: plays a script through the game rules headless.
int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes on every platform: no \r added before \n, and no Ctrl+Z
  // taken for the end of a script.
  for (FILE* stream : {stdin, stdout, stderr}) {
    _setmode(_fileno(stream), _O_BINARY);
  }
#endif
  std::ios::sync_with_stdio(false);
  if (argc > 2) {
    std::cerr << "usage: novaferry-replay [SCRIPT|-]\n";
    return 2;
  }
  if (argc < 2 || std::strcmp(argv[1], "-") == 0) {
    return novaferry::runReplay(std::cin, "standard input", std::cout, std::cerr);
  }
  std::ifstream script(argv[1], std::ios::binary);
  return novaferry::runReplay(script, argv[1], std::cout, std::cerr);
}
