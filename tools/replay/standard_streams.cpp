#include "tools/replay/standard_streams.h"

#ifdef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#endif

namespace novaferry {

#ifdef __EMSCRIPTEN__

namespace {

// Node puts /dev/null, opened for reading and writing, on a standard
// descriptor that was closed when it started; a shell redirection opens it
// for one or the other. Read through the real files, as Node's process.
bool putThereByNode(int fd) {
  const std::string number = std::to_string(fd);
  char target[16] = {};
  const ssize_t length = ::readlink(("/proc/self/fd/" + number).c_str(), target, sizeof target - 1);
  if (length < 0 || std::string(target, static_cast<std::size_t>(length)) != "/dev/null") {
    return false;
  }
  const int info = ::open(("/proc/self/fdinfo/" + number).c_str(), O_RDONLY);
  if (info < 0) {
    return false;
  }
  char text[256] = {};
  const ssize_t got = ::read(info, text, sizeof text - 1);
  ::close(info);
  const std::string fields(text, got > 0 ? static_cast<std::size_t>(got) : 0);
  const std::size_t flags = fields.find("flags:");
  return flags != std::string::npos &&
         (std::strtoul(fields.c_str() + flags + 6, nullptr, 8) & 3) == 2;
}

}  // namespace

int standardDescriptor(int fd) {
  return putThereByNode(fd) ? -1 : fd;
}

#else

int standardDescriptor(int fd) {
  return fd;
}

#endif

}  // namespace novaferry
