#pragma once

#include <string>
#include <string_view>

#include "core/session_recorder.h"

namespace novaferry {

// The file a session is recorded into. Each event is one write(2) of whole
// lines, with nothing held back in the program, so a kill, even SIGKILL,
// loses at most the event being written. A file that fails to take a write
// (a full disk) is said once on standard error; the game plays on unrecorded.
class RecordingFile : public RecordingSink {
 public:
  // Creates `path`, or, when `force`, writes over what is there. Throws
  // RecordingRefused when it cannot.
  RecordingFile(const std::string& path, bool force);
  ~RecordingFile() override;
  RecordingFile(const RecordingFile&) = delete;
  RecordingFile& operator=(const RecordingFile&) = delete;

  void write(std::string_view lines) override;

 private:
  std::string path_;
  int fd_;
};

}  // namespace novaferry
