#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/command_line.h"
#include "tools/replay/descriptor_calls.h"
#include "tools/replay/descriptor_stream.h"
#include "tools/replay/replay.h"

// novaferry-replay [SCRIPT|-]: plays a script through the game rules headless.
int main(int argc, char** argv) {
  using novaferry::DescriptorBuffer;
#ifdef _WIN32
  for (FILE* stream : {stdin, stdout, stderr}) {
    _setmode(_fileno(stream), _O_BINARY);
  }
#else
  // A reader that goes away and a file grown to the size limit are outputs
  // that cannot be written: said so, with status 1, as for a full disk,
  // rather than the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  DescriptorBuffer output(STDOUT_FILENO, DescriptorBuffer::Direction::write);
  std::ostream out(&output);
  const std::vector<std::string> arguments = novaferry::argumentBytes(argc, argv);
  if (const auto answered = novaferry::answerReplayOptions(arguments, out)) {
    return *answered;
  }
  if (arguments.size() > 1) {
    std::cerr << "usage: novaferry-replay [SCRIPT|-]\n";
    return 2;
  }
  const bool fromStandardInput = arguments.empty() || arguments[0] == "-";
  const int fd = fromStandardInput ? STDIN_FILENO : novaferry::openForReading(arguments[0]);
  const int openError = errno;
  DescriptorBuffer input(fd, DescriptorBuffer::Direction::read);
  std::istream script(&input);
  if (fromStandardInput) {
    script.tie(&out);
  } else if (fd < 0) {
    script.setstate(std::ios::badbit);
    errno = openError;
  }
  return novaferry::runReplay(script, fromStandardInput ? "standard input" : arguments[0], out,
                              std::cerr);
}
