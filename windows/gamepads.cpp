#include "windows/gamepads.h"

#include <algorithm>

namespace novaferry {
namespace {

// XInput's buttons in the order of the core's `PadButton`.
constexpr std::array<WORD, padButtons> buttons{
    XINPUT_GAMEPAD_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_UP, XINPUT_GAMEPAD_DPAD_RIGHT,
    XINPUT_GAMEPAD_DPAD_DOWN, XINPUT_GAMEPAD_A,       XINPUT_GAMEPAD_B,
    XINPUT_GAMEPAD_X,         XINPUT_GAMEPAD_Y,       XINPUT_GAMEPAD_START};

// How often the pads plugged in are read: well within a tick.
constexpr int readEveryMilliseconds = 4;

// XInput's stick points up for positive y.
PadReading readingOf(const XINPUT_GAMEPAD& pad) {
  PadReading reading;
  for (std::size_t b = 0; b < buttons.size(); ++b) {
    reading.buttons[b] = (pad.wButtons & buttons[b]) != 0;
  }
  reading.x = pad.sThumbLX / 32768.0;
  reading.y = -(pad.sThumbLY / 32768.0);
  return reading;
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

int Gamepads::read(Input& input, TickTime now) {
  if (getState_ == nullptr) {
    return -1;
  }
  for (DWORD slot = 0; slot < pads_.size(); ++slot) {
    // Asking for a pad that is not there is slow: free slots only when told.
    if (pads_[slot].connected || lookAgain_) {
      read(slot, input, now);
    }
  }
  lookAgain_ = false;
  return anyConnected() ? readEveryMilliseconds : -1;
}

void Gamepads::read(DWORD slot, Input& input, TickTime now) {
  Pad& pad = pads_[slot];
  const int id = static_cast<int>(slot);
  XINPUT_STATE state{};
  if (getState_(slot, &state) != ERROR_SUCCESS) {
    if (pad.connected) {
      pad = Pad{};
      input.padGone(id);
    }
    return;
  }
  if (pad.connected && state.dwPacketNumber == pad.packet) {
    return;
  }
  const bool pluggedIn = !pad.connected;
  pad.connected = true;
  pad.packet = state.dwPacketNumber;
  // What a pad holds as it is plugged in is taken as it is, pressing nothing.
  if (pluggedIn) {
    input.padFound(id, readingOf(state.Gamepad));
  } else {
    input.pad(id, readingOf(state.Gamepad), now);
  }
}

bool Gamepads::anyConnected() const {
  return std::any_of(pads_.begin(), pads_.end(), [](const Pad& pad) { return pad.connected; });
}

}  // namespace novaferry
