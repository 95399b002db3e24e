#pragma once

#include "screen/desktop.h"
#include "screen/event_inbox.h"

namespace novaferry {

// Delivers the window's events to the game one at a time, the key-downs, the
// gamepads' presses as key-downs, the clicks and the timer ticks, until the
// window is closed or the program is told to quit. Each pass takes in
// everything that has come, then draws once; a quit request goes ahead of any
// key still waiting. Sleeps whenever nothing is due. Throws
// std::runtime_error when the window is destroyed from outside.
void runEvents(Desktop& desktop, EventInbox& inbox);

// One pass of that loop after drawing: waits up to `milliseconds` (-1: no
// limit) for something to come, delivers all that has come and runs the
// timers that are due. False when the program is to quit.
bool runPass(Desktop& desktop, EventInbox& inbox, int milliseconds);

}  // namespace novaferry
