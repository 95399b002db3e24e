#pragma once

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace novaferry {

// Blocks SIGINT, SIGTERM and SIGHUP in the calling thread and every thread it
// starts from then on: one that arrives waits for the watcher.
void blockQuitSignals();

// Ends the program promptly, with status 0, on SIGINT, SIGTERM or SIGHUP (the
// terminal closing). A signal becomes a quit event, and the program closes as
// after the window was closed; where the event loop cannot take it up within
// `grace` (starting, busy taking in a flood of keys, closing down) the process
// ends at once.
class QuitSignals {
 public:
  static constexpr std::chrono::milliseconds grace{25};

  // Must be made before any other thread starts, so that every thread leaves
  // the signals to the watcher. Until it watches, they wait.
  QuitSignals();
  // Starts the watcher. Not before the display is open: while a second thread
  // runs, reading a file a character at a time, as Xlib reads its keyboard
  // tables, costs a lock each.
  void startWatching();
  // The program has closed: the watcher stops.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void watch();

  sigset_t signals_;
  std::mutex mutex_;
  std::condition_variable closed_;
  bool stopping_ = false;
  std::thread watcher_;
};

}  // namespace novaferry
