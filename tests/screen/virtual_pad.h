/*
 * Wraps an SDL virtual joystick shaped as a game controller, so tests can press buttons and tilt
 * axes as a player would. The constructor attaches and opens it; the destructor calls unplug,
 * which closes and detaches it. Copying is deleted so only one object ever closes a given handle.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

namespace novaferry {

// A controller of SDL's own, plugged in for the life of the object. Its
// buttons and axes are numbered as the game-controller API numbers them.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Sizing axes and buttons by SDL's game-controller enum counts makes every
    // SDL_GameControllerAxis and Button value a valid index.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    // On a failed attach the open yields null; EXPECT_NE reports it without stopping the test, and
    // unplug then does nothing.
    joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
    EXPECT_NE(joystick_, nullptr) << SDL_GetError();
  }
  ~VirtualPad() { unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void press(SDL_GameControllerButton button) { set(button, SDL_PRESSED); }
  void release(SDL_GameControllerButton button) { set(button, SDL_RELEASED); }
  void tilt(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
  }
  // Returns at once when already unplugged, so calling it before the destructor is harmless.
  void unplug() {
    if (joystick_ == nullptr) {
      return;
    }
    // The instance id is read before the close, while the handle is still open.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    // Detaching takes a device index, so each device is searched for the remembered instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) {
        SDL_JoystickDetachVirtual(i);
      }
    }
  }

 private:
  void set(SDL_GameControllerButton button, Uint8 state) {
    SDL_JoystickSetVirtualButton(joystick_, button, state);
  }

  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace novaferry
