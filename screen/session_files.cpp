/*
 * Reads and writes the desktop side of the core's session files. A recording is written through a
 * raw descriptor: it is created exclusively unless forced, partial writes are retried, and it is
 * closed and set to -1 at the first failure. After that, both write and keep do nothing. A
 * recording to be played back is read whole and then checked by the core against the carried
 * glyphs.
 */
#include "core/session_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "assets/carried_glyphs.h"

namespace novaferry {

RecordingFile::RecordingFile(const std::string& path, bool force) : path_(path) {
  // Never over a recording kept from before unless asked: a game lost that
  // way cannot be played again.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (force ? O_TRUNC : O_EXCL);
  file_ = ::open(path.c_str(), flags, 0666);
  if (file_ < 0) {
    const int error = errno;
    if (error == EEXIST) {
      throw recordingExists(path);
    }
    throw recordingNotCreated(path, std::strerror(error));
  }
}

RecordingFile::~RecordingFile() {
  if (file_ >= 0) {
    ::close(static_cast<int>(file_));
  }
}

void RecordingFile::write(std::string_view lines) {
  const int fd = static_cast<int>(file_);
  while (file_ >= 0 && !lines.empty()) {
    const ssize_t n = ::write(fd, lines.data(), lines.size());
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      std::fprintf(stderr, "novaferry: stopped recording into '%s': %s\n", path_.c_str(),
                   std::strerror(error));
      ::close(fd);
      file_ = -1;
      return;
    }
    lines.remove_prefix(static_cast<std::size_t>(n));
  }
}

// fdatasync asks the kernel to put the written data on the disk, so what was recorded outlives a
// crash of the machine, not only of the program.
void RecordingFile::keep() {
  if (file_ >= 0) {
    ::fdatasync(static_cast<int>(file_));
  }
}

std::vector<RecordedLine> readRecordingFile(const std::string& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // got starts at -1 when the open failed, so the open's errno is reported below. Otherwise the
  // loop leaves it at 0 at end of file, or below 0 on a read error.
  ssize_t got = fd < 0 ? -1 : 0;
  char chunk[65536];
  while (fd >= 0 && ((got = ::read(fd, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))) {
    // An interrupted read leaves got at -1; the max turns that into an empty append instead of a
    // huge length.
    text.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
  }
  // errno is saved before close, which may change it.
  const int error = errno;
  if (fd >= 0) {
    ::close(fd);
  }
  if (got < 0) {
    throw RecordingUnreadable{"cannot read the recording '" + path + "': " + std::strerror(error)};
  }
  return checkRecording(text, path, carriedGlyphs());
}

}  // namespace novaferry
