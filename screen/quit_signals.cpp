/*
 * Blocks the quit signals before any thread starts. A watcher thread then takes one with sigwait
 * and turns it into an SDL quit event. The destructor stops the watcher.
 */
#include "screen/quit_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace novaferry {
namespace {

sigset_t quitSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

}  // namespace

void blockQuitSignals() {
  const sigset_t signals = quitSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

QuitSignals::QuitSignals() : signals_(quitSignals()) {
  blockQuitSignals();
}

void QuitSignals::startWatching() {
  try {
    watcher_ = std::thread([this] { watch(); });
  } catch (const std::system_error& error) {
    throw std::runtime_error(std::string("cannot start a thread (") + error.what() + ")");
  }
}

QuitSignals::~QuitSignals() {
  if (!watcher_.joinable()) {
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  closed_.notify_all();
  // Because stopping_ is set first, the watcher returns without pushing a quit, whether this
  // signal wakes it or it is already waiting out its grace.
  pthread_kill(watcher_.native_handle(), SIGTERM);
  watcher_.join();
}

void QuitSignals::watch() {
  int signal = 0;
  sigwait(&signals_, &signal);
  std::unique_lock lock(mutex_);
  if (stopping_) {
    return;
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // If the destructor does not set stopping_ within grace, the process exits at once with status
  // 0.
  if (!closed_.wait_for(lock, grace, [this] { return stopping_; })) {
    std::_Exit(0);
  }
}

}  // namespace novaferry
