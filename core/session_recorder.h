#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace novaferry {

// Where a recording goes: each call hands over whole lines, to be written at
// once, so that a recording cut short ends with a whole event.
class RecordingSink {
 public:
  virtual ~RecordingSink() = default;
  virtual void write(std::string_view lines) = 0;
  // Makes what was written outlast the system (a game over, the close).
  virtual void keep() {}
};

// Writes a session as the replay driver's script, as it is played: a comment
// line naming the game, then every key that reached the rules, the timer
// firings between them and, before the event that drew them, the random
// numbers the rules drew. A run of firings that drew nothing is one `tick N`
// line, written when something else comes, at `flush` or once it is a second
// long.
class SessionRecorder {
 public:
  explicit SessionRecorder(RecordingSink& sink);

  void drew(float r);
  void keyDown(std::uint16_t keyCode, std::uint16_t shift);
  void ticked();
  // Writes the firings not yet written.
  void flush();
  // Writes everything and has the sink keep it: a game over or the close.
  void keep();

 private:
  // The firings not yet written, then the numbers drawn since.
  void takePending(std::string& lines);

  RecordingSink& sink_;
  long long pendingTicks_ = 0;
  std::string drawn_;
};

// Why a recording cannot be made, in one line.
struct RecordingRefused {
  std::string why;
};
RecordingRefused recordingExists(const std::string& path);
RecordingRefused recordingNotCreated(const std::string& path, const std::string& reason);

// A random number as a script line writes it: enough digits that the replay
// reads back the very same single-precision number.
std::string randomText(float r);

}  // namespace novaferry
