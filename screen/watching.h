#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/watched_game.h"
#include "screen/desktop.h"

namespace novaferry {

// Reads a recording whole for --watch and checks it (core's checkRecording).
// Throws RecordingUnreadable, whose text names the line, when it cannot.
std::vector<RecordedLine> readRecordingFile(const std::string& path);

// The core's watched game in the desktop's window, its mark in the title.
class Watching {
 public:
  Watching(Desktop& desktop, std::vector<RecordedLine> lines);

  // Whether the recording still has the window.
  bool active() const { return game_.active(); }
  void keyDown(std::uint16_t keyCode);
  void runDue(TickTime now);
  int millisecondsToWait(TickTime now) const { return game_.millisecondsToWait(now); }

 private:
  void showTitle();

  Desktop& desktop_;
  WatchedGame game_;
  std::string shownTitle_;
};

}  // namespace novaferry
