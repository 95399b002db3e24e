#include "screen/resource_shortage.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

namespace novaferry {
namespace {

// About what the game needs on top of what it has when it starts.
constexpr std::size_t memoryToRun = 64u << 20;

// About what the game opens at most while it runs: the display's
// connections, the fonts, the game-over box, a few gamepads and what SDL
// keeps for itself.
constexpr int descriptorsToRun = 16;

std::string outOfFileDescriptors(int error) {
  return "out of file descriptors (" + std::string(std::strerror(error)) +
         "); close other programs or raise the limit (ulimit -n)";
}

}  // namespace

void throwIfShortOf(int error) {
  if (error == ENOMEM) {
    throw std::bad_alloc();
  }
  if (error == EMFILE || error == ENFILE) {
    throw std::runtime_error(outOfFileDescriptors(error));
  }
}

void requireFileDescriptors() {
  std::vector<int> opened;
  int error = 0;
  while (static_cast<int>(opened.size()) < descriptorsToRun) {
    const int file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (file < 0) {
      error = errno;
      break;
    }
    opened.push_back(file);
  }
  for (const int file : opened) {
    ::close(file);
  }
  if (error == EMFILE || error == ENFILE) {
    throw std::runtime_error(outOfFileDescriptors(error));
  }
}

std::optional<std::string> resourceShortage() {
  const int file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (file < 0 && (errno == EMFILE || errno == ENFILE)) {
    return outOfFileDescriptors(errno);
  }
  if (file >= 0) {
    ::close(file);
  }
  if (!memoryToSpare(memoryToRun)) {
    return std::string("out of memory; close other programs or raise the limit (ulimit -v)");
  }
  return std::nullopt;
}

bool memoryToSpare(std::size_t bytes) {
  void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    return false;
  }
  ::munmap(memory, bytes);
  return true;
}

}  // namespace novaferry
