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
// The core's input gives it the keys and the time.
class Watching {
 public:
  Watching(Desktop& desktop, std::vector<RecordedLine> lines);

  WatchedGame& game() { return game_; }
  // Puts where the recording stands in the window's title.
  void showTitle();

 private:
  Desktop& desktop_;
  WatchedGame game_;
  std::string shownTitle_;
};

}  // namespace novaferry
