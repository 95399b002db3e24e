/*
 * Routes the driver's argument reading, opening, reading and writing to Node helpers in the
 * Emscripten build and to the POSIX calls elsewhere. The Node helpers report a count or a negated
 * errno. counted turns that into the system-call convention of -1 with errno set, so callers
 * handle both builds alike.
 */
#include "tools/replay/descriptor_calls.h"

#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <cerrno>

#ifdef __EMSCRIPTEN__
// From node_descriptors.js: a count, or a negated errno.
extern "C" {
int novaferry_node_argument_size(int index);
void novaferry_node_argument(int index, char* buffer);
int novaferry_node_open(const char* path, std::size_t length);
int novaferry_node_read(int fd, char* buffer, std::size_t size);
int novaferry_node_write(int fd, const char* buffer, std::size_t size);
}
#endif

namespace novaferry {

#ifdef __EMSCRIPTEN__

namespace {

// For example, a result of -9 sets errno to 9 and returns -1. Zero and positive counts pass
// through unchanged.
long counted(int result) {
  if (result < 0) {
    errno = -result;
    return -1;
  }
  return result;
}

}  // namespace

std::vector<std::string> argumentBytes(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    // The helper indexes only the arguments after the program's name, so argv[i] is its entry i-1.
    // A negative size falls back to the bytes argv already holds.
    const int size = novaferry_node_argument_size(i - 1);
    if (size < 0) {
      arguments.emplace_back(argv[i]);
      continue;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    novaferry_node_argument(i - 1, bytes.data());
    arguments.push_back(std::move(bytes));
  }
  return arguments;
}

int openForReading(const std::string& path) {
  return static_cast<int>(counted(novaferry_node_open(path.data(), path.size())));
}

long readSome(int fd, char* buffer, std::size_t size) {
  return counted(novaferry_node_read(fd, buffer, size));
}

long writeSome(int fd, const char* buffer, std::size_t size) {
  return counted(novaferry_node_write(fd, buffer, size));
}

#else

std::vector<std::string> argumentBytes(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

int openForReading(const std::string& path) {
  // The same bytes on every platform: no \r added before \n, and no Ctrl+Z
  // taken for the end of a script.
#ifdef _WIN32
  return ::open(path.c_str(), O_RDONLY | O_BINARY);
#else
  // O_CLOEXEC keeps the descriptor from passing to any program this process starts.
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

long readSome(int fd, char* buffer, std::size_t size) {
  long got = 0;
  // A call cut short by a signal (EINTR) is tried again, so only real failures reach the caller. A
  // short count is returned as it is.
  do {
    got = ::read(fd, buffer, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

long writeSome(int fd, const char* buffer, std::size_t size) {
  long put = 0;
  do {
    put = ::write(fd, buffer, size);
  } while (put < 0 && errno == EINTR);
  return put;
}

#endif

}  // namespace novaferry
