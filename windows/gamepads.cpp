#include "windows/gamepads.h"

#include <algorithm>
#include <cstdint>

namespace novaferry {
namespace {

constexpr std::uint16_t enterKey = VK_RETURN;
constexpr std::array<WORD, 4> dpadButtons{XINPUT_GAMEPAD_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_UP,
                                          XINPUT_GAMEPAD_DPAD_RIGHT, XINPUT_GAMEPAD_DPAD_DOWN};
constexpr WORD enterButtons = XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B | XINPUT_GAMEPAD_X |
                              XINPUT_GAMEPAD_Y | XINPUT_GAMEPAD_START;

// How often the pads plugged in are read: well within a tick.
constexpr int readEveryMilliseconds = 4;

// The arrows the left stick holds, from what it held. XInput's stick points
// up for positive y.
Arrows stickOf(Arrows held, const XINPUT_GAMEPAD& reading) {
  return stickArrows(held, reading.sThumbLX / 32768.0, -(reading.sThumbLY / 32768.0));
}

// Each pad's d-pad and stick are two controls of their own.
int dpadControl(DWORD slot) {
  return static_cast<int>(2 * slot);
}
int stickControl(DWORD slot) {
  return static_cast<int>(2 * slot + 1);
}

Arrows dpadOf(WORD buttons) {
  Arrows held;
  for (std::size_t arrow = 0; arrow < dpadButtons.size(); ++arrow) {
    held[arrow] = (buttons & dpadButtons[arrow]) != 0;
  }
  return held;
}

}  // namespace

Gamepads::Gamepads() {
  // Windows 8 and later ship 1.4; Vista and 7 ship 9.1.0.
  for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
    library_ = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (library_ != nullptr) {
      getState_ = reinterpret_cast<GetState>(
          reinterpret_cast<void*>(GetProcAddress(library_, "XInputGetState")));
      return;
    }
  }
}

Gamepads::~Gamepads() {
  if (library_ != nullptr) {
    FreeLibrary(library_);
  }
}

void Gamepads::setActive(bool active) {
  active_ = active;
  if (!active) {
    arrows_.stopRepeating();
  }
}

int Gamepads::runDue(Session& session, TickTime now, int wait) {
  if (getState_ == nullptr) {
    return wait;
  }
  for (DWORD slot = 0; slot < pads_.size(); ++slot) {
    // Asking for a pad that is not there is slow: free slots only when told.
    if (pads_[slot].connected || lookAgain_) {
      read(slot, session, now);
    }
  }
  lookAgain_ = false;
  if (const auto keyCode = arrows_.takeDue(now)) {
    session.keyDown(*keyCode, 0);
  }
  int until = arrows_.millisecondsToWait(now);
  if (anyConnected()) {
    until = until < 0 ? readEveryMilliseconds : std::min(until, readEveryMilliseconds);
  }
  if (until < 0) {
    return wait;
  }
  return wait < 0 ? until : std::min(wait, until);
}

void Gamepads::read(DWORD slot, Session& session, TickTime now) {
  Pad& pad = pads_[slot];
  XINPUT_STATE state{};
  if (getState_(slot, &state) != ERROR_SUCCESS) {
    pullOut(slot);
    return;
  }
  if (pad.connected && state.dwPacketNumber == pad.packet) {
    return;
  }
  const bool pluggedIn = !pad.connected;
  pad.connected = true;
  pad.packet = state.dwPacketNumber;
  const XINPUT_GAMEPAD& reading = state.Gamepad;
  const WORD pressed = static_cast<WORD>(reading.wButtons & ~pad.buttons);
  pad.buttons = reading.wButtons;
  pad.stick = stickOf(pad.stick, reading);
  // What a pad holds as it is plugged in, or while the window is in the
  // background, is taken as it is, pressing nothing.
  if (pluggedIn || !active_) {
    arrows_.find(dpadControl(slot), dpadOf(reading.wButtons));
    arrows_.find(stickControl(slot), pad.stick);
    return;
  }
  const Arrows taken = arrows_.hold(dpadControl(slot), dpadOf(reading.wButtons), now) |
                       arrows_.hold(stickControl(slot), pad.stick, now);
  for (std::size_t arrow = 0; arrow < taken.size(); ++arrow) {
    if (taken[arrow]) {
      session.keyDown(arrowKeyCode(arrow), 0);
    }
  }
  // Enter: on the title screen any key starts a game; in play the rules
  // ignore it; it closes the game-over box.
  if ((pressed & enterButtons) != 0) {
    session.keyDown(enterKey, 0);
  }
}

void Gamepads::pullOut(DWORD slot) {
  if (pads_[slot].connected) {
    pads_[slot] = Pad{};
    arrows_.find(dpadControl(slot), {});
    arrows_.find(stickControl(slot), {});
  }
}

bool Gamepads::anyConnected() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const Pad& pad) { return pad.connected; });
}

}  // namespace novaferry
