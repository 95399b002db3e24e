#include "windows/gamepads.h"

#include <algorithm>
#include <cstdint>

namespace novaferry {
namespace {

// The desktop key codes of Left, Up, Right and Down, and of Enter.
constexpr std::array<std::uint16_t, 4> arrowKeys{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
constexpr std::uint16_t enterKey = VK_RETURN;
constexpr std::array<WORD, 4> dpadButtons{XINPUT_GAMEPAD_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_UP,
                                          XINPUT_GAMEPAD_DPAD_RIGHT, XINPUT_GAMEPAD_DPAD_DOWN};
constexpr WORD enterButtons = XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B | XINPUT_GAMEPAD_X |
                              XINPUT_GAMEPAD_Y | XINPUT_GAMEPAD_START;
constexpr std::size_t left = 0;
constexpr std::size_t up = 1;
constexpr std::size_t right = 2;
constexpr std::size_t down = 3;

// As on Linux: the stick takes hold of an arrow once pushed past half way and
// lets go only back inside a quarter of the way from the centre, so that a
// stick resting near the line does not flood the game with key-downs.
constexpr int stickTakesHold = 16384;
constexpr int stickDeadZone = 8192;

// How often the pads plugged in are read: well within a tick.
constexpr int readEveryMilliseconds = 4;

bool stickHolds(bool held, int push) {
  return push >= (held ? stickDeadZone : stickTakesHold);
}

// XInput's stick points up for positive y.
std::bitset<4> stickAfter(std::bitset<4> held, int x, int y) {
  held[left] = stickHolds(held[left], -x);
  held[right] = stickHolds(held[right], x);
  held[up] = stickHolds(held[up], y);
  held[down] = stickHolds(held[down], -y);
  return held;
}

std::bitset<4> dpadOf(WORD buttons) {
  std::bitset<4> held;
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
    repeat_.stop();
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
  if (const auto keyCode = repeat_.takeDue(now)) {
    session.keyDown(*keyCode, 0);
  }
  int until = repeat_.millisecondsToWait(now);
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
    pullOut(pad);
    return;
  }
  if (pad.connected && state.dwPacketNumber == pad.packet) {
    return;
  }
  const bool pluggedIn = !pad.connected;
  pad.connected = true;
  pad.packet = state.dwPacketNumber;
  const XINPUT_GAMEPAD& reading = state.Gamepad;
  // What a pad holds as it is plugged in, or while the window is in the
  // background, is taken as it is, pressing nothing.
  if (pluggedIn || !active_) {
    pad.buttons = reading.wButtons;
    pad.dpad = dpadOf(reading.wButtons);
    pad.stick = stickAfter(pad.stick, reading.sThumbLX, reading.sThumbLY);
    return;
  }
  const WORD pressed = static_cast<WORD>(reading.wButtons & ~pad.buttons);
  pad.buttons = reading.wButtons;
  hold(pad.dpad, dpadOf(reading.wButtons), session, now);
  hold(pad.stick, stickAfter(pad.stick, reading.sThumbLX, reading.sThumbLY), session, now);
  // Enter: on the title screen any key starts a game; in play the rules
  // ignore it; it closes the game-over box.
  if ((pressed & enterButtons) != 0) {
    session.keyDown(enterKey, 0);
  }
}

void Gamepads::pullOut(Pad& pad) {
  if (!pad.connected) {
    return;
  }
  const Arrows held = pad.dpad | pad.stick;
  pad = Pad{};
  for (std::size_t arrow = 0; arrow < held.size(); ++arrow) {
    if (held[arrow] && !anyHolds(arrow)) {
      repeat_.release(arrowKeys[arrow]);
    }
  }
}

void Gamepads::hold(Arrows& held, Arrows after, Session& session, TickTime now) {
  const Arrows before = held;
  held = after;
  for (std::size_t arrow = 0; arrow < held.size(); ++arrow) {
    if (before[arrow] && !after[arrow] && !anyHolds(arrow)) {
      repeat_.release(arrowKeys[arrow]);
    }
  }
  for (std::size_t arrow = 0; arrow < held.size(); ++arrow) {
    if (!before[arrow] && after[arrow]) {
      repeat_.press(arrowKeys[arrow], now);
      session.keyDown(arrowKeys[arrow], 0);
    }
  }
}

bool Gamepads::anyHolds(std::size_t arrow) const {
  return std::any_of(pads_.begin(), pads_.end(),
                     [arrow](const Pad& pad) { return pad.dpad[arrow] || pad.stick[arrow]; });
}

bool Gamepads::anyConnected() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const Pad& pad) { return pad.connected; });
}

}  // namespace novaferry
