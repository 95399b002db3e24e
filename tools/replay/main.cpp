#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "tools/replay/command_line.h"
#include "tools/replay/descriptor_stream.h"
#include "tools/replay/replay.h"
#include "tools/replay/standard_streams.h"

namespace {

// The same bytes on every platform: no \r added before \n, and no Ctrl+Z taken
// for the end of a script.
#ifdef _WIN32
constexpr int openFlags = O_RDONLY | O_BINARY;
#else
constexpr int openFlags = O_RDONLY | O_CLOEXEC;
#endif

}  // namespace

// novaferry-replay [SCRIPT|-]: plays a script through the game rules headless.
int main(int argc, char** argv) {
  using novaferry::DescriptorBuffer;
  using novaferry::standardDescriptor;
#ifdef _WIN32
  for (FILE* stream : {stdin, stdout, stderr}) {
    _setmode(_fileno(stream), _O_BINARY);
  }
#else
  // A reader that goes away is an output that cannot be written: said so,
  // with status 1, rather than the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  if (const auto answered = novaferry::answerReplayOptions(argc, argv)) {
    return *answered;
  }
  if (argc > 2) {
    std::cerr << "usage: novaferry-replay [SCRIPT|-]\n";
    return 2;
  }
  DescriptorBuffer output(standardDescriptor(STDOUT_FILENO), DescriptorBuffer::Direction::write);
  std::ostream out(&output);
  const bool fromStandardInput = argc < 2 || std::strcmp(argv[1], "-") == 0;
  const int fd = fromStandardInput ? standardDescriptor(STDIN_FILENO) : ::open(argv[1], openFlags);
  const int openError = errno;
  DescriptorBuffer input(fd, DescriptorBuffer::Direction::read);
  std::istream script(&input);
  if (fromStandardInput) {
    script.tie(&out);
  } else if (fd < 0) {
    script.setstate(std::ios::badbit);
    errno = openError;
  }
  return novaferry::runReplay(script, fromStandardInput ? "standard input" : argv[1], out,
                              std::cerr);
}
