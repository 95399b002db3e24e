#pragma once

#include <csignal>
#include <mutex>
#include <thread>

namespace novaferry {

// Ends the program promptly, with status 0, on SIGINT or SIGTERM. While the
// event loop listens, a signal becomes its quit event and the program closes
// as after the window was closed; at any other time (starting, inside the
// modal box, closing down) the process ends at once, and so does the box.
class QuitSignals {
 public:
  // Must be made before any other thread starts, so that every thread leaves
  // the two signals to the watcher.
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  void listen(bool listening);

  // The loop listens for the life of the object.
  class Listening {
   public:
    explicit Listening(QuitSignals& signals) : signals_(signals) { signals_.listen(true); }
    ~Listening() { signals_.listen(false); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

   private:
    QuitSignals& signals_;
  };

 private:
  void watch();

  sigset_t signals_;
  std::mutex mutex_;
  bool listening_ = false;
  bool stopping_ = false;
  std::thread watcher_;
};

}  // namespace novaferry
