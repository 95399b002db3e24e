#pragma once

#include <windows.h>
#include <xinput.h>

#include <array>

#include "core/game_timers.h"
#include "core/held_arrows.h"
#include "core/session.h"

namespace novaferry {

// The XInput gamepads, played as keys: the d-pad and the left stick are the
// four arrow keys, repeating while held, and A, B, X, Y and Start are Enter.
// XInput sends no events: the pads plugged in are read at every pass of the
// event loop, and the free slots are looked at again when Windows says a
// device came or went. Without XInput (a Windows that lacks it) there are no
// gamepads.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // A device came or went: every slot is read at the next pass.
  void lookAgain() { lookAgain_ = true; }
  // The window went to the background: repeats stop, and what the pads do
  // meanwhile reaches nobody.
  void setActive(bool active);

  // Reads the pads, sends `session` the key-downs their changes make and the
  // arrow repeat due at `now`, if any. Returns `wait`, in milliseconds with -1
  // for no end, cut short to when the pads are to be read next.
  int runDue(Session& session, TickTime now, int wait);

 private:
  using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
  struct Pad {
    bool connected = false;
    DWORD packet = 0;
    WORD buttons = 0;
    Arrows stick;
  };

  void read(DWORD slot, Session& session, TickTime now);
  void pullOut(DWORD slot);
  bool anyConnected() const;

  HMODULE library_ = nullptr;
  GetState getState_ = nullptr;
  std::array<Pad, XUSER_MAX_COUNT> pads_{};
  HeldArrows arrows_;
  bool lookAgain_ = true;
  bool active_ = true;
};

}  // namespace novaferry
