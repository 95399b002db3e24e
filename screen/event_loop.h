#pragma once

#include "rules/game.h"
#include "screen/form1.h"

namespace novaferry {

// Delivers the window's events to the game one at a time, the key-downs, the
// gamepads' presses as key-downs and the timer ticks, until the window is
// closed or the program is told to quit. Sleeps whenever nothing is due.
void runEvents(Form1& form, Game& game);

}  // namespace novaferry
