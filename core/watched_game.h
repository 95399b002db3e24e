#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/glyphs.h"
#include "core/playback.h"

namespace novaferry {

// Why a recording cannot be watched, in one line that names it and the line.
struct RecordingUnreadable {
  std::string why;
};

// Reads a recording's text whole and plays it through once on a screenless
// window, so that nothing of a recording that cannot be watched is shown.
// Throws RecordingUnreadable ("cannot watch 'NAME': line N: ...") when it
// cannot be read or the rules draw a number it lacks.
std::vector<RecordedLine> checkRecording(std::string_view text, const std::string& name,
                                         GlyphTable glyphs);

// A recording shown in a binding's window. Only Space, which pauses, reaches
// it while it plays (the binding keeps its window's own keys); at its end
// Escape or Enter takes the game back to its title screen for live play.
// Its state is a mark on the window's title, which stands outside the
// playfield, whose pictures stay exactly those of the game.
class WatchedGame {
 public:
  WatchedGame(Session& session, std::vector<RecordedLine> lines, TickTime now);

  // Whether the recording still has the window.
  bool active() const { return active_; }
  void keyDown(std::uint16_t keyCode, TickTime now);
  void runDue(TickTime now) { playback_.runDue(now); }
  int millisecondsToWait(TickTime now) const { return playback_.millisecondsToWait(now); }
  // The window's title: the game's caption, marked while watching.
  std::string title() const;

 private:
  Playback playback_;
  bool active_ = true;
};

}  // namespace novaferry
