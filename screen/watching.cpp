#include "screen/watching.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "assets/carried_glyphs.h"
#include "core/key_codes.h"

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
  long badLine = 0;
  try {
    std::vector<RecordedLine> lines = readRecording(text, badLine);
    // The whole game on a window with no pictures: a recording the rules
    // cannot play (a number missing) is refused before it starts.
    static const PicturePixels noPictures{};
    Form1 form(noPictures, carriedGlyphs());
    Session session(form);
    session.game().Form_Load();
    Playback dryRun(session, lines, steadyNow());
    try {
      dryRun.runAll();
    } catch (const ScriptError&) {
      badLine = dryRun.lineNumber();
      throw;
    }
    return lines;
  } catch (const ScriptError& e) {
    throw RecordingUnreadable{"cannot watch '" + path + "': line " + std::to_string(badLine) +
                              ": " + e.message};
  }
}

Watching::Watching(Desktop& desktop, std::vector<RecordedLine> lines)
    : desktop_(desktop), playback_(desktop.session, std::move(lines), steadyNow()) {
  showWhereItStands();
}

void Watching::keyDown(std::uint16_t keyCode) {
  if (keyCode == spaceKey && !playback_.ended()) {
    playback_.setPaused(!playback_.paused(), steadyNow());
  } else if ((keyCode == enterKey || keyCode == escapeKey) && playback_.ended()) {
    playback_.leave();
    active_ = false;
  }
  showWhereItStands();
}

void Watching::runDue(TickTime now) {
  playback_.runDue(now);
  showWhereItStands();
}

// The title bar names the line the recording stands at while paused, so that
// a frame can be matched to the game it shows.
void Watching::showWhereItStands() {
  std::string title = form1Caption;
  if (!active_) {
    // Live play again: the game's own caption.
  } else if (playback_.ended()) {
    title += " (watched: end)";
  } else if (playback_.paused()) {
    const PlaybackPosition at = playback_.position();
    title += " (watching: paused at line " + std::to_string(at.line);
    if (at.ticks > 0) {
      title += " tick " + std::to_string(at.ticks);
    }
    title += ")";
  } else {
    title += " (watching)";
  }
  if (title != shownTitle_) {
    shownTitle_ = title;
    SDL_SetWindowTitle(desktop_.window.window(), title.c_str());
  }
}

}  // namespace novaferry
