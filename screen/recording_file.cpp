/*
 * Writes a session's recording through one raw file descriptor: the constructor creates the file
 * (or truncates it when forced), write pushes each event's lines out whole, and the destructor
 * closes whatever is still open. A failed write closes the descriptor and sets it to -1, so every
 * later write does nothing.
 */
#include "screen/recording_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace novaferry {

RecordingFile::RecordingFile(const std::string& path, bool force) : path_(path) {
  // Never over a recording kept from before unless asked: a game lost that
  // way cannot be played again.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (force ? O_TRUNC : O_EXCL);
  fd_ = ::open(path.c_str(), flags, 0666);
  if (fd_ < 0) {
    const int error = errno;
    if (error == EEXIST) {
      throw recordingExists(path);
    }
    throw recordingNotCreated(path, std::strerror(error));
  }
}

RecordingFile::~RecordingFile() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

void RecordingFile::write(std::string_view lines) {
  while (fd_ >= 0 && !lines.empty()) {
    const ssize_t n = ::write(fd_, lines.data(), lines.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      // A write that takes no bytes yet reports no error is told as a full disk.
      const int error = n < 0 ? errno : ENOSPC;
      std::fprintf(stderr, "novaferry: stopped recording into '%s': %s\n", path_.c_str(),
                   std::strerror(error));
      ::close(fd_);
      fd_ = -1;
      return;
    }
    // A short write, say 10 bytes taken of 25, drops those 10 and goes round again for the other
    // 15.
    lines.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace novaferry
