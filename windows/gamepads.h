#pragma once

#include <windows.h>
#include <xinput.h>

#include <array>

#include "core/game_timers.h"
#include "core/input.h"

namespace novaferry {

// The XInput gamepads, read as the core's pads. XInput sends no events: the
// pads plugged in are read at every pass of the event loop, and the free
// slots are looked at again when Windows says a device came or went.
// Without XInput (a Windows that lacks it) there are no gamepads.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // A device came or went: every slot is read at the next pass.
  void lookAgain() { lookAgain_ = true; }

  // Reads the pads into `input`. Returns the milliseconds until they are to
  // be read again, -1 when no pad is plugged in.
  int read(Input& input, TickTime now);

 private:
  using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
  struct Pad {
    bool connected = false;
    DWORD packet = 0;
  };

  void read(DWORD slot, Input& input, TickTime now);
  bool anyConnected() const;

  HMODULE library_ = nullptr;
  GetState getState_ = nullptr;
  std::array<Pad, XUSER_MAX_COUNT> pads_{};
  bool lookAgain_ = true;
};

}  // namespace novaferry
