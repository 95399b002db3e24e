#include "core/session_recorder.h"

#include <cstdio>

#include "core/form1_design.h"
#include "core/game_timers.h"

namespace novaferry {
namespace {

// A second of firings with nothing drawn, as long as a killed recording may lose.
constexpr long long ticksHeldBack = std::chrono::seconds(1) / tickPeriod;

}  // namespace

std::string randomText(float r) {
  // The float is exactly a double, which 17 digits give back exactly: the
  // replay rounds toward zero, so fewer digits could come back one step low.
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%.17g", static_cast<double>(r));
  return std::string(text, static_cast<std::size_t>(n));
}

RecordingRefused recordingExists(const std::string& path) {
  return {"the recording '" + path + "' exists; --force writes over it"};
}

RecordingRefused recordingNotCreated(const std::string& path, const std::string& reason) {
  std::string why = "cannot create the recording '";
  why.append(path).append("': ").append(reason);
  return {why};
}

SessionRecorder::SessionRecorder(RecordingSink& sink) : sink_(sink) {
  sink_.write(std::string("# ") + form1Caption + "\n");
}

void SessionRecorder::drew(float r) {
  drawn_ += drawn_.empty() ? "rand " : " ";
  drawn_ += randomText(r);
}

void SessionRecorder::takePending(std::string& lines) {
  if (pendingTicks_ > 0) {
    lines.append("tick ").append(std::to_string(pendingTicks_)).append("\n");
    pendingTicks_ = 0;
  }
  if (!drawn_.empty()) {
    lines += drawn_ + "\n";
    drawn_.clear();
  }
}

void SessionRecorder::keyDown(std::uint16_t keyCode, std::uint16_t shift) {
  std::string lines;
  takePending(lines);
  lines.append("key ").append(std::to_string(keyCode));
  if (shift != 0) {
    lines.append(" ").append(std::to_string(shift));
  }
  lines += "\n";
  sink_.write(lines);
}

void SessionRecorder::ticked() {
  if (drawn_.empty()) {
    if (++pendingTicks_ == ticksHeldBack) {
      flush();
    }
    return;
  }
  std::string lines;
  takePending(lines);
  lines += "tick 1\n";
  sink_.write(lines);
}

void SessionRecorder::flush() {
  std::string lines;
  takePending(lines);
  if (!lines.empty()) {
    sink_.write(lines);
  }
}

void SessionRecorder::keep() {
  flush();
  sink_.keep();
}

}  // namespace novaferry
