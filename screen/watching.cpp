#include "screen/watching.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "assets/carried_glyphs.h"

namespace novaferry {

std::vector<RecordedLine> readRecordingFile(const std::string& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ssize_t got = fd < 0 ? -1 : 0;
  char chunk[65536];
  while (fd >= 0 && ((got = ::read(fd, chunk, sizeof chunk)) > 0 || (got < 0 && errno == EINTR))) {
    text.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
  }
  const int error = errno;
  if (fd >= 0) {
    ::close(fd);
  }
  if (got < 0) {
    throw RecordingUnreadable{"cannot read the recording '" + path + "': " + std::strerror(error)};
  }
  return checkRecording(text, path, carriedGlyphs());
}

Watching::Watching(Desktop& desktop, std::vector<RecordedLine> lines)
    : desktop_(desktop), game_(desktop.session, std::move(lines), steadyNow()) {
  showTitle();
}

void Watching::showTitle() {
  const std::string title = game_.title();
  if (title != shownTitle_) {
    shownTitle_ = title;
    SDL_SetWindowTitle(desktop_.window.window(), title.c_str());
  }
}

}  // namespace novaferry
