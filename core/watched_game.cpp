#include "core/watched_game.h"

#include "core/form1.h"
#include "core/key_codes.h"

namespace novaferry {

std::vector<RecordedLine> checkRecording(std::string_view text, const std::string& name,
                                         GlyphTable glyphs) {
  long badLine = 0;
  try {
    std::vector<RecordedLine> lines = readRecording(text, badLine);
    // The whole game on a window with no pictures: a recording the rules
    // cannot play (a number missing) is refused before it starts.
    static const PicturePixels noPictures{};
    Form1 form(noPictures, glyphs);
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
    throw RecordingUnreadable{"cannot watch '" + name + "': line " + std::to_string(badLine) +
                              ": " + e.message};
  }
}

WatchedGame::WatchedGame(Session& session, std::vector<RecordedLine> lines, TickTime now)
    : playback_(session, std::move(lines), now) {}

void WatchedGame::keyDown(std::uint16_t keyCode, TickTime now) {
  if (!active_) {
    return;
  }
  if (keyCode == spaceKey && !playback_.ended()) {
    playback_.setPaused(!playback_.paused(), now);
  } else if ((keyCode == enterKey || keyCode == escapeKey) && playback_.ended()) {
    playback_.leave();
    active_ = false;
  }
}

// While paused the title names the line the recording stands at, so that a
// frame can be matched to the game it shows.
std::string WatchedGame::title() const {
  std::string title = form1Caption;
  if (!active_) {
    return title;
  }
  if (playback_.ended()) {
    return title + " (watched: end)";
  }
  if (!playback_.paused()) {
    return title + " (watching)";
  }
  const PlaybackPosition at = playback_.position();
  title += " (watching: paused at line " + std::to_string(at.line);
  if (at.ticks > 0) {
    title += " tick " + std::to_string(at.ticks);
  }
  return title + ")";
}

}  // namespace novaferry
