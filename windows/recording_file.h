#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/session_recorder.h"
#include "core/watched_game.h"

namespace novaferry {

// The file a session is recorded into (--record). Each event is one
// WriteFile of whole lines, with nothing held back in the program, so a
// killed game loses at most the event being written; a game over and the
// close flush the file's buffers to the disk. A file that fails to take a
// write (a full disk) is said once on standard error; the game plays on
// unrecorded.
class RecordingFile : public RecordingSink {
 public:
  // Creates `path` (UTF-8), or, when `force`, writes over what is there.
  // Throws RecordingRefused when it cannot.
  RecordingFile(const std::string& path, bool force);
  ~RecordingFile() override;
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  void write(std::string_view lines) override;
  void keep() override;

 private:
  std::string path_;
  HANDLE file_;
};

// Reads a recording whole for --watch and checks it (core's checkRecording).
// Throws RecordingUnreadable, whose text names the line, when it cannot.
std::vector<RecordedLine> readRecordingFile(const std::string& path);

// A name as Windows takes it, from UTF-8, and back.
std::wstring wideOf(const std::string& text);
std::string utf8Of(const std::wstring& text);

}  // namespace novaferry
