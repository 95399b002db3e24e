#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/game_timers.h"
#include "core/held_alt.h"
#include "core/held_arrows.h"
#include "core/session.h"
#include "core/watched_game.h"

namespace novaferry {

// What the binding does with a key once the core has taken it.
struct KeyAnswer {
  // F11 or Alt+Enter: the binding makes its window fullscreen, or not.
  bool toggleFullscreen = false;
  // The host's own use of the key is to be kept from it: a page would scroll
  // under the game, or take Alt+Enter for itself.
  bool keepFromHost = false;
};

// A pad's buttons as the game plays them, each binding's table in this
// order: the d-pad's arrows, then the buttons that act as Enter.
enum class PadButton { left, up, right, down, a, b, x, y, start };
inline constexpr std::size_t padButtons = 9;
inline constexpr std::size_t firstEnterButton = 4;

// A pad as it is now: its buttons down (bit i is `PadButton` i) and its left
// stick's push along each axis, -1 (left, up) to 1 (right, down).
struct PadReading {
  std::bitset<padButtons> buttons;
  double x = 0;
  double y = 0;
};

// What the page's touch button does now, which its label says.
enum class ButtonRole { start, ok, none };

// The one way in for what the player does and for the passing time: each
// binding hands in its events, read once at its edge, and carries out what
// comes back. Here an Alt is held back until it is known not to start
// Alt+Enter, the window's keys are told from the game's, the pads and the
// touch pad become key-downs with their repeats, a tap on the title screen
// starts a game, a watched recording takes the keys, and nothing ticks while
// the window cannot be seen.
class Input {
 public:
  // `hostTogglesOnF11`: the host makes its window fullscreen on F11 by itself
  // (a browser), so the game leaves that key alone.
  explicit Input(Session& session, bool hostTogglesOnF11 = false)
      : session_(session), hostTogglesOnF11_(hostTogglesOnF11) {}

  // A key went down.
  KeyAnswer keyDown(const Key& key);
  // A key came up: only Alt's release matters.
  void keyUp(const Key& key);
  // The pointer's main button went down or up at (x, y) of the playfield
  // (anywhere else: outside 0..499 x 0..349), by a finger or not.
  void pointer(bool down, int x, int y, bool touch);
  // Pad `pad` reads `reading` now: the arrows it takes up and the Enter
  // buttons it presses go down. The first reading of a pad that was found
  // rather than touched (plugged in with buttons held) goes to `padFound`.
  // Returns whether it changed anything.
  bool pad(int pad, const PadReading& reading, TickTime now);
  // Pad `pad` holds `reading`, pressing nothing: as it is plugged in.
  void padFound(int pad, const PadReading& reading);
  // Pad `pad` went: whatever it held is let go. Returns whether it held anything.
  bool padGone(int pad);
  // A finger on the touch pad holds `arrows` now, none once it lifts.
  void touchPad(int finger, Arrows arrows, TickTime now);
  // The touch button was pressed: Enter.
  void touchButton();
  // The window has the keyboard or not. Without it the arrows stop repeating,
  // as a keyboard's do, and the pads press nothing.
  void focus(bool has);
  // The window can be seen or not (minimized, a hidden page): a game nobody
  // can see waits, and goes on with one tick once shown again.
  void shown(bool shown) { shown_ = shown; }

  // Runs what is due at `now`: the timers, an arrow's repeat, the recording.
  void runDue(TickTime now);
  // Milliseconds until something is due, -1 when only an event can wake the game.
  int millisecondsToWait(TickTime now) const;

  // What the page's touch button does now: nothing while a recording is watched.
  ButtonRole buttonRole() const;

  // While `watched` is active it has the window: only the window's own keys
  // and its keys reach it, and nothing else the player does. Null gives the
  // window back.
  void watch(WatchedGame* watched);

 private:
  struct Pad {
    int id;
    std::bitset<padButtons> buttons;
    Arrows stick;
  };

  WatchedGame* watching() const;
  void deliver(const Key& key, KeyAnswer& answer);
  // Control `control` holds `held`: the arrows it takes up go down.
  void hold(int control, Arrows held, TickTime now);
  Pad& padOf(int id);

  Session& session_;
  bool hostTogglesOnF11_;
  HeldAlt heldAlt_;
  HeldArrows arrows_;
  std::vector<Pad> pads_;
  WatchedGame* watched_ = nullptr;
  bool focused_ = true;
  bool shown_ = true;
};

}  // namespace novaferry
