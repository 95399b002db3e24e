#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "tools/replay/command_line.h"
#include "tools/replay/descriptor_stream.h"
#include "tools/replay/replay.h"
#include "tools/replay/standard_streams.h"

// novaferry-replay [SCRIPT|-]: plays a script through the game rules headless.
int main(int argc, char** argv) {
  using novaferry::DescriptorBuffer;
  using novaferry::standardDescriptor;
  if (const auto answered = novaferry::answerReplayOptions(argc, argv)) {
    return *answered;
  }
  if (argc > 2) {
    std::cerr << "usage: novaferry-replay [SCRIPT|-]\n";
    return 2;
  }
  // A reader that goes away is an output that cannot be written: said so,
  // with status 1, rather than the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  DescriptorBuffer output(standardDescriptor(STDOUT_FILENO), DescriptorBuffer::Direction::write);
  std::ostream out(&output);
  const bool fromStandardInput = argc < 2 || std::strcmp(argv[1], "-") == 0;
  const int fd =
      fromStandardInput ? standardDescriptor(STDIN_FILENO) : ::open(argv[1], O_RDONLY | O_CLOEXEC);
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
