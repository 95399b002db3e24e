#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/input.h"
#include "core/playback.h"
#include "screen/desktop.h"

namespace novaferry {

// Reads a recording whole for --watch and plays it through on a screenless
// window, so that nothing of a file that cannot be watched is shown. Throws
// RecordingUnreadable, whose text names the line, when it cannot.
std::vector<RecordedLine> readRecordingFile(const std::string& path);

struct RecordingUnreadable {
  std::string why;
};

// A recording shown in the window. Only the window's own keys and Space,
// which pauses, reach it while it plays; at its end the window's title says
// so, and Escape or Enter takes the game back to its title screen for live
// play. The title bar is the mark because it stands outside the playfield,
// whose pictures stay exactly those of the game.
class Watching final : public Watched {
 public:
  Watching(Desktop& desktop, std::vector<RecordedLine> lines);

  // Whether the recording still has the window.
  bool active() const override { return active_; }
  void keyDown(std::uint16_t keyCode) override;
  void runDue(TickTime now) override;
  int millisecondsToWait(TickTime now) const override { return playback_.millisecondsToWait(now); }

 private:
  void showWhereItStands();

  Desktop& desktop_;
  Playback playback_;
  bool active_ = true;
  std::string shownTitle_;
};

}  // namespace novaferry
